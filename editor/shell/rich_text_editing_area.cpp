/*
 * Adapts the Arabic window's RichTextArea to the editing-area interface used by the shared
 * commands. Text, lines, selection and font size are forwarded to window_.editor(), while
 * modification and status panels go through the window itself. QColor values are turned into
 * TColor integers before the area stores them.
 */
#include "editor/shell/rich_text_editing_area.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

#include "editor/shell/rich_text_area.h"
#include "editor/shell/scintilla_editing_area.h"
#include "editor/shell/tform105_arabic.h"

namespace tesmir::editor {

// A plain-text document counts one position per character of toPlainText(), line breaks
// included, so offsets of text() are document positions.

QString RichTextEditingArea::text() const {
  return window_.editor()->text();
}

int RichTextEditingArea::line_count() const {
  return window_.editor()->document()->blockCount();
}

// Focus moves to the area even when the line does not exist; a negative or too large line leaves
// the caret where it was.
void RichTextEditingArea::go_to_line(int line) {
  RichTextArea* area = window_.editor();
  area->setFocus();
  const QTextBlock block = area->document()->findBlockByNumber(line);
  if (line < 0 || !block.isValid()) return;
  area->setTextCursor(QTextCursor(block));
  area->ensureCursorVisible();
}

void RichTextEditingArea::select_range(int from, int to) {
  RichTextArea* area = window_.editor();
  area->setFocus();
  // characterCount includes the document's final paragraph separator, so the last valid position
  // is one less; e.g. "ab" counts 3 and end is 2.
  const int end = static_cast<int>(area->document()->characterCount()) - 1;
  QTextCursor cursor(area->document());
  // Out-of-range offsets are clamped, e.g. from = -5 becomes 0 and to = 99 on "ab" becomes 2.
  cursor.setPosition(std::clamp(from, 0, end));
  cursor.setPosition(std::clamp(to, 0, end), QTextCursor::KeepAnchor);
  area->setTextCursor(cursor);
  area->ensureCursorVisible();
}

void RichTextEditingArea::replace_selection(const QString& replacement) {
  // Replaces the current selection, or inserts at the caret when nothing is selected.
  window_.editor()->textCursor().insertText(replacement);
}

void RichTextEditingArea::set_font_size(int size) {
  window_.editor()->set_font_points(size);
}

int RichTextEditingArea::font_size() const {
  return window_.editor()->font_points();
}

void RichTextEditingArea::set_pencil_colour(const QColor& colour) {
  window_.editor()->set_pencil_tcolor(tcolor_from_color(colour));
}

void RichTextEditingArea::set_background_colour(const QColor& colour) {
  window_.editor()->set_background_tcolor(tcolor_from_color(colour));
}

// Goes through the window rather than the document, so the window's own marking and display of the
// modified state take place.
void RichTextEditingArea::set_modified() {
  window_.mark_modified();
}

void RichTextEditingArea::set_status_panel(int panel, const QString& text) {
  window_.set_status_panel(panel, text);
}

}  // namespace tesmir::editor
