#pragma once
// The small dialogs' view of the Arabic editing window: its rich text area holding plain text,
// its status bar and its modified state.

#include "editor/dialogs/editing_area.h"

namespace tesmir::editor {

class TForm105_arabic;

class RichTextEditingArea : public EditingArea {
 public:
  explicit RichTextEditingArea(TForm105_arabic& window) : window_(window) {}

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
  TForm105_arabic& window_;
};

}  // namespace tesmir::editor
