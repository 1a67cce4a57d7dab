#pragma once
// Caption tables: every window is built with its French texts and overwrites them with the
// English or Arabic ones when the interface language is chosen. One table per window, kept
// beside the window; a row names a control by its objectName.

#include <QString>
#include <span>
#include <string_view>

#include "editor/shell/interface_language.h"

class QWidget;

namespace tesmir::editor {

enum class CaptionTarget {
  Text,  // a label's or button's text, a group box's title; the window's title for ""
  Hint,  // tool tip
};

struct CaptionRow {
  std::string_view object;  // objectName of the control; "" is the window itself
  CaptionTarget target;
  Caption3 text;
};

inline QString qt_text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The control a row names: the window itself for "", else its child of that objectName.
QWidget* caption_control(QWidget& window, std::string_view object);

// The text a row sets, as the control shows it now.
QString caption_shown(QWidget& window, const CaptionRow& row);

// Sets every row's text in the language. Rows whose control is missing are skipped (the
// caption walk of the tests finds them).
void apply_captions(QWidget& window, std::span<const CaptionRow> rows, InterfaceLanguage language);

// Arabic windows read right to left.
Qt::LayoutDirection layout_direction(InterfaceLanguage language);

}  // namespace tesmir::editor
