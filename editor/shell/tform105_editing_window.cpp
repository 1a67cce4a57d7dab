/*
 * Adapts TForm105 to the FileWindow interface used by the commands shared with the Arabic window.
 * Each override forwards to the referenced window or to its SynEdit1 area and keeps no state of
 * its own. The methods that load or save text also reset the window's forced_modified_ flag, so
 * neither step leaves a forced modification behind.
 */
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

// Copied into the window's run_controls, replacing whatever was kept before.
void Tform105EditingWindow::keep_run_controls(const RunControls& controls) {
  window_.run_controls = controls;
}

void Tform105EditingWindow::load_text(const QString& text) {
  window_.SynEdit1->load_text(text);
  window_.forced_modified_ = false;
}

// Only stores the path. show_file_name updates the bar separately, so a caller that wants both
// must call both.
void Tform105EditingWindow::set_file_name(const QString& path) {
  window_.CurrentFileName = path;
}

void Tform105EditingWindow::show_file_name(const QString& text) {
  window_.set_file_name_bar(text);
}

void Tform105EditingWindow::set_status(int panel, const QString& text) {
  window_.set_status_panel(panel, text);
}

bool Tform105EditingWindow::text_modified() const {
  return window_.is_modified();
}

void Tform105EditingWindow::mark_text_modified() {
  window_.mark_modified();
}

// Three marks are cleared in turn: the area's modified flag, its per-line saved marks, and the
// window's forced flag.
void Tform105EditingWindow::mark_text_saved() {
  window_.SynEdit1->setModified(false);
  window_.SynEdit1->mark_lines_saved();
  window_.forced_modified_ = false;
}

TextLook Tform105EditingWindow::text_look() const {
  return {window_.SynEdit1->background_tcolor(), window_.SynEdit1->pencil_tcolor(),
          window_.SynEdit1->font_points()};
}

void Tform105EditingWindow::set_background(std::int64_t colour) {
  window_.SynEdit1->set_background_tcolor(colour);
}

void Tform105EditingWindow::set_pencil(std::int64_t colour) {
  window_.SynEdit1->set_pencil_tcolor(colour);
}

void Tform105EditingWindow::set_points(int points) {
  window_.SynEdit1->set_font_points(points);
}

// Printing takes the font and pencil colour that the area holds at the moment of the call.
QFont Tform105EditingWindow::print_font() const {
  return window_.SynEdit1->text_font();
}

QColor Tform105EditingWindow::print_colour() const {
  return window_.SynEdit1->pencil_colour();
}

}  // namespace tesmir::editor
