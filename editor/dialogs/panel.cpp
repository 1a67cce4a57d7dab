/*
 * Creates a framed, centred, word-wrapped plain-text label used as a captioned panel.
 */
#include "editor/dialogs/panel.h"

namespace tesmir::editor {

QLabel* make_panel(QWidget* parent, const char* name, int point_size, bool bold) {
  auto* panel = new QLabel(parent);
  panel->setObjectName(QString::fromLatin1(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setLineWidth(1);
  panel->setAlignment(Qt::AlignCenter);
  panel->setTextFormat(Qt::PlainText);
  panel->setWordWrap(true);
  panel->setMargin(6);
  QFont font = panel->font();
  // Zero or below keeps the inherited size; bold is set either way, so false clears an inherited
  // bold.
  if (point_size > 0) font.setPointSize(point_size);
  font.setBold(bold);
  panel->setFont(font);
  return panel;
}

}  // namespace tesmir::editor
