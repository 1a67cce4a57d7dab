#pragma once
// The Latin editing window seen by the commands shared with the Arabic window.

#include "editor/shell/editing_window.h"

namespace tesmir::editor {

class TForm105;

class Tform105EditingWindow : public EditingWindow {
 public:
  explicit Tform105EditingWindow(TForm105& window) : window_(window) {}

  QWidget* widget() override;
  EditingArea& area() override;
  QString file_name() const override;
  QString untitled() const override;
  void focus_text() override;
  void enable_trace(bool enabled) override;
  void enable_data_buttons(bool results, bool simulation) override;
  void keep_run_controls(const RunControls& controls) override;

 private:
  TForm105& window_;
};

}  // namespace tesmir::editor
