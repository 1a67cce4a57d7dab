/*
 * Implements the small dialogs' EditingArea on the Latin editing window by forwarding each call to
 * its ScintillaArea or to the window. Character offsets coming from the dialogs are turned into
 * QScintilla's line and index pairs. Colours are turned into TColor integers, so the area keeps
 * the values it stores.
 */
#include "editor/shell/scintilla_editing_area.h"

#include "editor/shell/scintilla_area.h"
#include "editor/shell/tform105.h"

namespace tesmir::editor {

namespace {

// Line and character index of a character offset of the text (lines end with one "\n").
std::pair<int, int> line_index_of(const QString& text, int offset) {
  offset = std::clamp(offset, 0, static_cast<int>(text.size()));
  int line = 0;
  int line_start = 0;
  for (int i = 0; i < offset; ++i) {
    if (text.at(i) == QLatin1Char('\n')) {
      ++line;
      line_start = i + 1;
    }
  }
  // QScintilla counts a character outside the basic plane as one, QString as two.
  int index = 0;
  for (int i = line_start; i < offset; ++i) {
    // A surrogate pair is counted once, at its high half.
    if (!text.at(i).isLowSurrogate()) ++index;
  }
  return {line, index};
}

}  // namespace

std::int64_t tcolor_from_color(const QColor& colour) {
  // Red in the low byte, then green, then blue: pure red gives 0x0000FF, pure blue 0xFF0000.
  return static_cast<std::int64_t>(colour.red()) | (colour.green() << 8) | (colour.blue() << 16);
}

QString ScintillaEditingArea::text() const {
  return window_.editor()->text();
}

int ScintillaEditingArea::line_count() const {
  return window_.editor()->lines();
}

void ScintillaEditingArea::go_to_line(int line) {
  ScintillaArea* area = window_.editor();
  // The area takes the focus even when the line is out of range, which then leaves the caret where
  // it was.
  area->setFocus();
  // The line is 0-based here, unlike show_error_line's 1-based number.
  if (line < 0 || line >= area->lines()) return;
  area->setCursorPosition(line, 0);
  area->ensureLineVisible(line);
}

void ScintillaEditingArea::select_range(int from, int to) {
  ScintillaArea* area = window_.editor();
  area->setFocus();
  // Offsets are counted on QScintilla's whole text, whose line ends are single "\n" characters.
  const QString all = area->text();
  auto [line_from, index_from] = line_index_of(all, from);
  auto [line_to, index_to] = line_index_of(all, to);
  area->setSelection(line_from, index_from, line_to, index_to);
}

void ScintillaEditingArea::replace_selection(const QString& replacement) {
  window_.editor()->replaceSelectedText(replacement);
}

void ScintillaEditingArea::set_font_size(int size) {
  window_.editor()->set_font_points(size);
}

int ScintillaEditingArea::font_size() const {
  return window_.editor()->font_points();
}

void ScintillaEditingArea::set_pencil_colour(const QColor& colour) {
  window_.editor()->set_pencil_tcolor(tcolor_from_color(colour));
}

void ScintillaEditingArea::set_background_colour(const QColor& colour) {
  window_.editor()->set_background_tcolor(tcolor_from_color(colour));
}

void ScintillaEditingArea::set_modified() {
  window_.mark_modified();
}

void ScintillaEditingArea::set_status_panel(int panel, const QString& text) {
  window_.set_status_panel(panel, text);
}

}  // namespace tesmir::editor
