/*
 * Declares the adapter through which the shared file commands reach the Latin window, implementing
 * each FileWindow call by forwarding it to a TForm105. TForm105 is only forward-declared, so the
 * header can be included without the window's own.
 */
#pragma once
// The Latin editing window seen by the commands shared with the Arabic window.

#include "editor/shell/file_window.h"

namespace tesmir::editor {

class TForm105;

class Tform105EditingWindow : public FileWindow {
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

  void load_text(const QString& text) override;
  void set_file_name(const QString& path) override;
  void show_file_name(const QString& text) override;
  void set_status(int panel, const QString& text) override;
  bool text_modified() const override;
  void mark_text_modified() override;
  void mark_text_saved() override;
  TextLook text_look() const override;
  void set_background(std::int64_t colour) override;
  void set_pencil(std::int64_t colour) override;
  void set_points(int points) override;
  QFont print_font() const override;
  QColor print_colour() const override;

 private:
  // Borrowed, not owned: the adapter holds the window it was built on, and that window must
  // outlive it.
  TForm105& window_;
};

}  // namespace tesmir::editor
