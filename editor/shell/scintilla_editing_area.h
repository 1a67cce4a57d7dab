#pragma once
// The small dialogs' view of the Latin editing window: its QScintilla area, its status bar and
// its modified state.

#include "editor/dialogs/editing_area.h"

namespace tesmir::editor {

class TForm105;

class ScintillaEditingArea : public EditingArea {
 public:
  explicit ScintillaEditingArea(TForm105& window) : window_(window) {}

  QString text() const override;
  int line_count() const override;
  void go_to_line(int line) override;
  void select_range(int from, int to) override;
  void replace_selection(const QString& replacement) override;
  void set_font_size(int size) override;
  int font_size() const override;
  void set_pencil_colour(const QColor& colour) override;
  void set_background_colour(const QColor& colour) override;
  void set_modified() override;
  void set_status_panel(int panel, const QString& text) override;

 private:
  TForm105& window_;
};

// The TColor integer (0x00BBGGRR) of a colour.
std::int64_t tcolor_from_color(const QColor& colour);

}  // namespace tesmir::editor
