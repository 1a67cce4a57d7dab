#pragma once
// The executer with its windows: the execution screen, the message window and the data input
// window, and the Frontend through which the compiler's reporter and the run reach them.

#include <QElapsedTimer>
#include <QString>

#include "common/frontend.h"
#include "common/ui/message_window.h"
#include "executer/shell/command_line.h"
#include "executer/shell/data_input_window.h"
#include "executer/shell/execution_screen.h"

namespace ormel {

// The three windows, created in the order the program creates them.
struct ExecuterWindows {
  explicit ExecuterWindows(const QString& picture_dir);

  // The work of the execution screen's first activation: captions by language, then
  // compilation, run and reports. Returns the process exit code.
  int activate(const CommandLine& command_line);

  // Stops a run as closing the execution screen does, and closes the modal window in front
  // (a message then answers Cancel, a data entry is refused).
  void request_stop();

  TForm1 screen;
  tesmir::TForm_messagedlg messages;
  TForm4 data_input;
};

class QtFrontend : public tesmir::Frontend {
 public:
  explicit QtFrontend(ExecuterWindows& windows);

  void set_caption(std::string_view caption) override;
  void set_background(std::uint32_t tcolor) override;
  void clear_screen() override;
  void add_screen_line(std::string_view line) override;
  void show_listing(std::span<const std::string> lines) override;
  tesmir::Answer message(std::string_view text, tesmir::MessageKind kind, int button_bits,
                         int picture_variant) override;
  std::optional<std::string> read_entry(std::string_view prompt) override;
  // Shows the screen lines still gathered.
  void flush() override;
  // Lets the windows repaint and react; true once the execution screen was closed.
  bool stop_requested() override;

 private:
  ExecuterWindows& windows_;
  QElapsedTimer since_events_;
};

// The folder of the message pictures: Qv_editeur beside the executer's own folder.
QString executer_picture_dir();

// Runs the executer with its windows: creates the application and the three windows, starts the
// work once the execution screen is shown, returns the exit code. SIGINT, SIGTERM and SIGHUP
// (handlers installed by main) stop it as closing the execution screen does, and close any
// message or data input window. Without a display: one line on standard error, exit code 1.
int run_with_windows(int argc, char** argv, const CommandLine& command_line);

}  // namespace ormel
