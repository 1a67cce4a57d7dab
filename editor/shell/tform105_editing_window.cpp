#include "editor/shell/tform105_editing_window.h"

#include "editor/shell/scintilla_area.h"
#include "editor/shell/tform105.h"

namespace tesmir::editor {

QWidget* Tform105EditingWindow::widget() {
  return &window_;
}

EditingArea& Tform105EditingWindow::area() {
  return window_.editing_area();
}

QString Tform105EditingWindow::file_name() const {
  return window_.current_file_name();
}

QString Tform105EditingWindow::untitled() const {
  return window_.untitled_name();
}

void Tform105EditingWindow::focus_text() {
  window_.editor()->setFocus();
}

void Tform105EditingWindow::enable_trace(bool enabled) {
  window_.set_trace_enabled(enabled);
}

void Tform105EditingWindow::enable_data_buttons(bool results, bool simulation) {
  window_.set_data_buttons_enabled(results, simulation);
}

void Tform105EditingWindow::keep_run_controls(const RunControls& controls) {
  window_.run_controls = controls;
}

}  // namespace tesmir::editor
