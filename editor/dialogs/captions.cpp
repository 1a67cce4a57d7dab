/*
 * Reads and writes the texts named by caption table rows. A row's objectName is looked up among
 * the window's children, or means the window itself when empty. A row sets one of these: the tool
 * tip, the window title, a group box title, the text of a label or button, or else the widget's
 * "text" property. caption_shown reads with the same order of checks that apply_captions uses to
 * write, so the two always address the same text.
 */
#include "editor/dialogs/captions.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QWidget>

namespace tesmir::editor {

// findChild searches the whole tree below the window and returns null when no child has the name.
QWidget* caption_control(QWidget& window, std::string_view object) {
  if (object.empty()) return &window;
  return window.findChild<QWidget*>(qt_text(object));
}

QString caption_shown(QWidget& window, const CaptionRow& row) {
  QWidget* control = caption_control(window, row.object);
  if (control == nullptr) return {};
  // Hint is checked before the window test, so a Hint row with an empty name sets the window's own
  // tool tip.
  if (row.target == CaptionTarget::Hint) return control->toolTip();
  if (control == &window) return window.windowTitle();
  if (auto* group = qobject_cast<QGroupBox*>(control)) return group->title();
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
  // For a control with no "text" property this gives an empty string.
  return control->property("text").toString();
}

void apply_captions(QWidget& window, std::span<const CaptionRow> rows, InterfaceLanguage language) {
  for (const CaptionRow& row : rows) {
    QWidget* control = caption_control(window, row.object);
    // A missing control skips only its own row; the rest are still applied.
    if (control == nullptr) continue;
    const QString text = qt_text(row.text[language]);
    if (row.target == CaptionTarget::Hint)
      control->setToolTip(text);
    else if (control == &window)
      window.setWindowTitle(text);
    else if (auto* group = qobject_cast<QGroupBox*>(control))
      group->setTitle(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
      label->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
      button->setText(text);
    else
      control->setProperty("text", text);
  }
}

Qt::LayoutDirection layout_direction(InterfaceLanguage language) {
  return language == InterfaceLanguage::Arabic ? Qt::RightToLeft : Qt::LeftToRight;
}

}  // namespace tesmir::editor
