#pragma once
// Step-by-step replay of a simulation trace. The trace is read one line at a time, never whole;
// the lines of the step being shown are written to the step file, which the window displays.
// A trace line starts with its source line number in three characters; consecutive lines with
// one number form a step. The trace's closing line is read but never shown.

#include <optional>
#include <string>
#include <string_view>

#include "common/language.h"
#include "common/line_reader.h"

namespace tesmir::conversion {

// What a command asks the window to do.
struct ReplayOutcome {
  std::optional<int> source_line;  // the algorithm line to select (may lie outside the text)
  bool step_file_written = false;  // reload the step file
  bool end_reached = false;        // show the end message
};

class TraceReplay {
 public:
  // Texts searched in trace lines are those of the interface language.
  TraceReplay(std::string trace_path, std::string step_path, Language language);

  // Activation and restart: opens the trace anew, reads its first line and empties the step
  // file. Throws IoError when the trace cannot be read or the step file written.
  void open();

  // Each command, once the end is reached (or after stop), only repeats the end message.
  ReplayOutcome next_step();
  ReplayOutcome leave_loop();
  ReplayOutcome leave_action();
  void stop() { at_end_ = true; }

  bool at_end() const { return at_end_; }
  int step_line() const { return step_line_; }

  // The integer in the first three characters of a trace line (blanks in front); 0 otherwise.
  static int line_field(std::string_view trace_line);
  // The trace line without its line field.
  static std::string_view without_line_field(std::string_view trace_line);

 private:
  enum class Until { LoopExit, ActionExit };
  void read_lookahead();
  bool nothing_left();
  ReplayOutcome leave(Until until);
  bool holds_exit_text(Until until) const;

  std::string trace_path_;
  std::string step_path_;
  Language language_;
  std::optional<LineReader> reader_;
  std::string lookahead_;
  int lookahead_number_ = 0;
  int step_line_ = 0;
  bool at_end_ = true;
};

}  // namespace tesmir::conversion
