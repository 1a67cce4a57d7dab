/*
 * Replays a trace one step at a time, keeping one lookahead line and its parsed line number. open
 * restarts the reader, takes the first line's number as the current step and empties the step
 * file. next_step copies every lookahead line carrying the current number into a fresh step file.
 * leave_loop and leave_action copy lines until one holds an exit text in the interface language,
 * and they include that line. The lookahead is never written once it is the trace's last line.
 * Until open succeeds, each command returns only the end outcome, because reader_ is empty.
 */
#include "editor/conversion/trace_replay.h"

#include <array>

#include "common/utf8.h"
#include "common/whole_file_writer.h"

namespace tesmir::conversion {

namespace {

// The loop-exit and return texts that the run writes into the trace, without their outer blanks.
constexpr std::array<Text3, 2> kLoopExits = {{
    {"+++ Sortie boucle \"POUR\"", "+++ Exit loop \"FOR\"", "+++ خروج حلقة ‹لكل›"},
    {"+++ Sortie boucle \"TANTQUE\"", "+++ Exit loop \"WHILE\"", "+++ خروج حلقة ‹مادام›"},
}};
constexpr Text3 kActionExit = {"<<< Fin module", "<<< End procedure", "‹‹‹ نهاية إجراء"};

// The field is counted in characters, not bytes, so field_size walks it with utf8_char_at.
constexpr std::size_t kFieldCharacters = 3;

// Bytes taken by the first three characters of a line (fewer when the line is shorter).
std::size_t field_size(std::string_view line) {
  std::size_t pos = 0;
  // For "12 x" this takes '1', '2' and ' ', which is 3 bytes. A shorter line stops early at its
  // end.
  for (std::size_t n = 0; n < kFieldCharacters && pos < line.size(); ++n)
    pos += utf8_char_at(line, pos).size;
  return pos;
}

}  // namespace

TraceReplay::TraceReplay(std::string trace_path, std::string step_path, Language language)
    : trace_path_(std::move(trace_path)), step_path_(std::move(step_path)), language_(language) {}

// Only leading blanks are skipped, and any other non-digit yields 0. So " 12" gives 12, while "12
// " and "   " both give 0.
int TraceReplay::line_field(std::string_view trace_line) {
  std::string_view field = trace_line.substr(0, field_size(trace_line));
  while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
  if (field.empty()) return 0;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string_view TraceReplay::without_line_field(std::string_view trace_line) {
  return trace_line.substr(field_size(trace_line));
}

void TraceReplay::read_lookahead() {
  // An empty lookahead parses to line number 0.
  if (!reader_->next(lookahead_)) lookahead_.clear();  // past the end reads as an empty line
  lookahead_number_ = line_field(lookahead_);
}

// The old reader is dropped first. at_end_ stays true until everything succeeds, so a throw leaves
// every command returning the end outcome.
void TraceReplay::open() {
  reader_.reset();
  at_end_ = true;
  reader_.emplace(trace_path_);
  read_lookahead();
  step_line_ = lookahead_number_;
  // Committing a writer with no lines leaves the step file empty.
  WholeFileWriter(step_path_).commit();
  at_end_ = false;
}

bool TraceReplay::nothing_left() {
  // Only the closing line (or nothing) is left: it is never shown, nor its line field selected.
  if (!at_end_ && reader_ && reader_->at_end()) at_end_ = true;
  return at_end_ || !reader_;
}

ReplayOutcome TraceReplay::next_step() {
  if (nothing_left()) return {std::nullopt, false, true};
  // The source line is captured before the loop, so the outcome selects the step being written
  // while step_line_ moves on.
  ReplayOutcome outcome{step_line_, true, false};
  WholeFileWriter step(step_path_);
  // With lines numbered 5, 5, 7 and then a closing line, the first call writes both 5 lines and
  // leaves 7 as the next step.
  while (lookahead_number_ == step_line_ && !reader_->at_end()) {
    step.write_line(without_line_field(lookahead_));
    read_lookahead();
  }
  step.commit();
  at_end_ = reader_->at_end();
  step_line_ = lookahead_number_;
  outcome.end_reached = at_end_;
  return outcome;
}

bool TraceReplay::holds_exit_text(Until until) const {
  if (until == Until::ActionExit)
    return lookahead_.find(kActionExit[language_]) != std::string::npos;
  for (const Text3& text : kLoopExits)
    if (lookahead_.find(text[language_]) != std::string::npos) return true;
  return false;
}

// The current lookahead is written first, and only each newly read line is tested for the exit
// text.
ReplayOutcome TraceReplay::leave(Until until) {
  if (nothing_left()) return {std::nullopt, false, true};
  WholeFileWriter step(step_path_);
  bool found = false;
  while (!reader_->at_end()) {
    step.write_line(without_line_field(lookahead_));
    read_lookahead();
    if (holds_exit_text(until)) {
      found = true;
      break;
    }
  }
  // When the trace ran out without an exit text, every line except the last was written and
  // step_line_ keeps its old value.
  if (found) {
    step.write_line(without_line_field(lookahead_));
    read_lookahead();
    step_line_ = lookahead_number_;
  }
  step.commit();
  at_end_ = reader_->at_end();
  // After a found exit, source_line is the number of the line that follows it.
  ReplayOutcome outcome{step_line_, true, at_end_};
  if (!at_end_) step_line_ = lookahead_number_;
  return outcome;
}

ReplayOutcome TraceReplay::leave_loop() {
  return leave(Until::LoopExit);
}
ReplayOutcome TraceReplay::leave_action() {
  return leave(Until::ActionExit);
}

}  // namespace tesmir::conversion
