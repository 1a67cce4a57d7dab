#pragma once
// What the small dialogs (go to line, search, replace, font size, colours) need of an editing
// area, so that one dialog serves the QScintilla area of the Latin window and the rich text
// area of the Arabic window. Lines and columns are 0-based; columns count characters.

#include <QColor>
#include <QString>

namespace tesmir::editor {

class EditingArea {
 public:
  virtual ~EditingArea() = default;

  virtual QString text() const = 0;  // lines separated by "\n"
  virtual int line_count() const = 0;
  // Focus the area and put the caret at the start of `line`, nothing selected.
  virtual void go_to_line(int line) = 0;
  // Focus the area and select [from, to) of text() (character offsets).
  virtual void select_range(int from, int to) = 0;
  virtual void replace_selection(const QString& replacement) = 0;
  virtual void set_font_size(int size) = 0;
  virtual int font_size() const = 0;
  virtual void set_pencil_colour(const QColor& colour) = 0;
  virtual void set_background_colour(const QColor& colour) = 0;
  virtual void set_modified() = 0;  // also shows the "modified" status panel
  virtual void set_status_panel(int panel, const QString& text) = 0;
};

}  // namespace tesmir::editor
