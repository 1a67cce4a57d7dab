/*
 * Sets a text area's widget direction and its document's default text direction, so every
 * paragraph follows the given order instead of its first letter.
 */
#include "editor/dialogs/reading_direction.h"

#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>

namespace tesmir::editor {

void set_reading_direction(QAbstractScrollArea* area, Qt::LayoutDirection direction,
                           Qt::Alignment alignment) {
  area->setLayoutDirection(direction);
  QTextDocument* document = nullptr;
  if (auto* plain = qobject_cast<QPlainTextEdit*>(area)) {
    document = plain->document();
    // The plain text layout does not mirror a leading alignment: give it the side itself.
    if (alignment == Qt::Alignment{})
      alignment = direction == Qt::RightToLeft ? (Qt::AlignRight | Qt::AlignAbsolute)
                                               : (Qt::AlignLeft | Qt::AlignAbsolute);
  } else if (auto* rich = qobject_cast<QTextEdit*>(area)) {
    document = rich->document();
  }
  // Other scroll areas get only the widget direction.
  if (document == nullptr) return;
  QTextOption option = document->defaultTextOption();
  option.setTextDirection(direction);
  // When no alignment is given, a QTextEdit keeps the document's current alignment.
  if (alignment != Qt::Alignment{}) option.setAlignment(alignment);
  document->setDefaultTextOption(option);
}

}  // namespace tesmir::editor
