#pragma once
// What the commands that start the executer and the outside tools need of an editing window, so
// that the Latin and the Arabic windows run the same commands.

#include <QString>

class QWidget;

namespace tesmir::editor {

class EditingArea;
struct RunControls;

class EditingWindow {
 public:
  virtual ~EditingWindow() = default;

  virtual QWidget* widget() = 0;  // parent of the messages
  virtual EditingArea& area() = 0;
  virtual QString file_name() const = 0;
  virtual QString untitled() const = 0;
  virtual void focus_text() = 0;
  virtual void enable_trace(bool enabled) = 0;
  virtual void enable_data_buttons(bool results, bool simulation) = 0;
  virtual void keep_run_controls(const RunControls& controls) = 0;
  // After the indentation error's message (the Arabic window drops the selection there).
  virtual void after_indentation_error() {}
};

}  // namespace tesmir::editor
