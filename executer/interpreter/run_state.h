#pragma once
// The state of one run and the services that input/output, the file machine and the machines
// use: memory and objects, operands, the trace, the output files, the frontend.
//
// Operand cells: an Operand (memory.h) is resolved once at load; cell(op) finds its cell in the
// current activation zone, the main zone, the constant table or a scratch cell. A constant's
// cell holds its box (flagged constant: writes through store_int/store_text give the cell a
// box of its own), NIL's cell is empty.

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/frontend.h"
#include "common/language.h"
#include "executer/compiler/program.h"
#include "executer/interpreter/file_slots.h"
#include "executer/interpreter/instruction.h"
#include "executer/interpreter/machine_table.h"
#include "executer/interpreter/memory.h"
#include "executer/interpreter/output_files.h"
#include "executer/interpreter/run.h"
#include "executer/interpreter/run_error.h"
#include "executer/machines/display.h"
#include "executer/machines/object_store.h"

namespace ormel {

// Integer or boolean held by a cell: run-time error 12 when the cell is empty, 6 when it holds
// no integer box. Always inlined: the dispatch loop is too large for the compiler to choose it.
[[gnu::always_inline]] inline std::int32_t int_of(const Cell& c, int line) {
  if (c.holds_word()) [[likely]]
    return c.word();
  const Obj* o = c.get();
  if (!o || o->kind != ObjKind::Int) [[unlikely]]
    raise(o ? errors::kTypeMismatch : errors::kNoValue, line);
  return static_cast<const IntBox*>(o)->value;
}

// Text of a character or string cell: 12 when empty, 6 when it holds no text box.
[[gnu::always_inline]] inline std::string_view text_of(const Cell& c, int line) {
  const Obj* o = c.get();
  if (!o || o->kind != ObjKind::Text) [[unlikely]]
    raise(o ? errors::kTypeMismatch : errors::kNoValue, line);
  return static_cast<const TextBox*>(o)->text;
}

class Run {
 public:
  Run(const Program& program, const RunOptions& options, tesmir::Frontend& frontend);
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  // Runs the main algorithm to its end and writes every report of the run (success, run-time
  // error, read failure, unknown operation, interruption). Throws tesmir::IoError when an
  // output file fails.
  void execute();

  // ---- services
  Memory& memory() { return memory_; }
  ObjectStore& objects() { return memory_.objects(); }
  const Program& program() const { return program_; }
  const RunOptions& options() const { return options_; }
  tesmir::Language language() const { return options_.language; }
  tesmir::Frontend& frontend() { return frontend_; }
  files::FileSlots& file_slots() { return file_slots_; }
  std::mt19937& random() { return random_; }
  OutputFiles& output() { return output_; }

  // ---- trace
  bool simulating() const { return options_.simulate; }
  bool trace_on() const { return trace_on_; }
  // One line of simulation.vqd (line field, then the text) when the trace is on.
  void trace(int line, std::string_view text) {
    if (trace_on_) output_.trace_line(line, text);
  }
  void trace(int line, const std::vector<std::string>& lines) {
    if (trace_on_)
      for (const std::string& text : lines) output_.trace_line(line, text);
  }
  // A line written as its values are placed (creation operations): begun with its header,
  // continued value by value, ended once the last is placed; a failure in between leaves the
  // values placed so far in the trace.
  void trace_begin(int line, std::string_view text) {
    if (trace_on_) output_.trace_begin(line, text);
  }
  void trace_more(std::string_view text) {
    if (trace_on_) output_.trace_more(text);
  }
  void trace_end() {
    if (trace_on_) output_.trace_end();
  }

  // ---- operands
  Cell& cell(CellRef r) { return bases_[r.v >> 30][r.index()]; }
  Cell& cell(const Operand& o) { return cell(o.ref); }
  // The reference held (nullptr: no value / NIL; the NIL constant gives nullptr), ready to be
  // shared (an integer held as a word gets its box).
  Obj* value(const Operand& o) { return memory_.share(cell(o)); }
  // Integer or text of an operand (int_of / text_of).
  std::int32_t int_value(const Operand& o, int line) { return int_of(cell(o), line); }
  std::string_view text_value(const Operand& o, int line) { return text_of(cell(o), line); }
  // Copy of an operand into a cell, given the destination type: a constant by the destination
  // type (NIL empties), a variable or temporary by the general assignment.
  void assign(Cell& dst, std::string_view dst_type, const Operand& src, int line);

  // ---- displays
  // A cell's content as the drawings show it for a type letter.
  // The variable box of `var` with its current value, plus the content lines of a structure.
  void show_variable(int line, const Operand& var);
  // The same for any value: a structure ("(") or file ("H", value = header values) adds its
  // content lines.
  void show_variable(int line, std::string_view name, std::string_view type, const Obj* value);

 private:
  // One activation; the callee's zone size and first cell are its call's (resume - 1).
  struct Frame {
    const Step* resume = nullptr;  // caller's step after the call
    Cell* cells = nullptr;
    const Step* code = nullptr;  // steps of the module
  };

  void show_row(int line, std::string_view name, const ShownValue& shown);
  void start();
  void loop();
  void decode();
  void load_constants();
  CellRef truth_cell(const Operand& o) const;
  void name_module(int m);
  Operand resolve(int m, std::int32_t object, std::uint8_t flag) const;
  void decode_module(int m);
  void decode_instr(DecodedModule& d, const Quad& quad, std::int32_t count, Instr& in);
  CallInfo check_call(const Instr& in, std::int32_t arg_count) const;
  void link_calls();
  void make_steps(DecodedModule& module) const;
  void localize_steps(DecodedModule& d) const;
  void fuse_appends();
  void fold_indexes();
  bool int_constant(CellRef r, std::int32_t& v) const;
  void unfold_index(const Instr& in);
  void object_steps(DecodedModule& d) const;
  void fuse_pointer_stores();
  // The value DEPILER or DEFILER takes out, into its receiving operand: an integer as a word
  // when the operand is an integer or boolean (t1), anything else by the general assignment.
  void pop_value(const Step& s, Cell& value) {
    Cell& dst = cell(s.c);
    if (s.t1 && value.holds_int())
      memory_.store_word(dst, value.int_value());
    else
      memory_.assign(dst, s.instr->op3.type, value, s.line);
  }
  void mark_word_zones();
  void fuse_stores();
  std::size_t uses_of(const DecodedModule& own, CellRef r) const;
  bool unread_after_call(const DecodedModule& d, const Operand& arg) const;
  void normal_end();
  void report(const RunError& e);
  void report(const ReadFailure& e);
  void report(const UnknownOperation& e);
  void report(const Interrupted& e);
  void error_report(std::string_view message, int line, bool show_window);
  void poll_stop(int line);
  void loop_enter(const Instr& in);
  void loop_exit(const Instr& in);
  void iteration(const Instr& in);
  const Step* call(const Step& step);
  void call_checks(const Step& step);
  const Step* ret(const Step& step);
  void pass_mixed(const CallInfo& ci, Cell* zone);
  void give_back_mixed(const CallInfo& ci, Cell* cells);

  const Program& program_;
  RunOptions options_;
  tesmir::Frontend& frontend_;
  Memory memory_;
  OutputFiles output_;
  files::FileSlots file_slots_;
  MachineTable machines_;
  std::mt19937 random_;

  std::vector<DecodedModule> modules_;  // index: module number - 1
  std::vector<Cell> constants_;         // numeric constants, string constants, truth values 0 and 1
  // [0]: operands naming no object, [1]: the sink, [kDiscard]: results nothing reads
  static constexpr std::uint32_t kDiscard = 2;
  static constexpr CellRef kDiscardRef = CellRef::make(CellBase::Scratch, kDiscard);
  Cell scratch_[3];

  Cell* bases_[4] = {};        // by CellBase: current zone, main zone, constants, scratch
  std::vector<Frame> frames_;  // frames_[0 .. top_] are live; [0] is the main zone
  Frame* top_ = nullptr;
  Frame* frames_end_ = nullptr;
  std::size_t frame_count() const { return static_cast<std::size_t>(top_ - frames_.data()) + 1; }
  void grow_frames();
  // The callee's zone and frame; its formals are filled next, before it becomes the local one.
  Cell* push_frame(const CallInfo& ci, const Step* resume) {
    if (top_ + 1 == frames_end_) [[unlikely]]
      grow_frames();
    Cell* z = memory_.push_zone(ci.zone_size);
    *++top_ = {resume, z, ci.steps};
    return z;
  }
  const Step* pc_ = nullptr;  // the step being run, when it may end the run

  bool trace_on_ = false;
  std::string row_;       // a variable box's middle line, reused
  bool limited_ = false;  // simulate and not unlimited: loops are counted
  std::int32_t limit_ = 0;
  std::vector<std::int32_t> counters_;  // iteration counter of each loop depth (index = depth)
  int depth_ = 0;

  std::uint32_t poll_countdown_ = 0;
  std::int64_t last_poll_ns_ = 0;
};

}  // namespace ormel
