// The dispatch loop, calls and returns, loop markers and the ends of a run.
#include "executer/interpreter/run.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <limits>

#include "common/outcome_file.h"
#include "executer/compiler/type_strings.h"
#include "executer/interpreter/io.h"
#include "executer/interpreter/run_state.h"
#include "executer/interpreter/runtime_errors.h"
#include "executer/machines/memory_view.h"

namespace ormel {

using tesmir::Language;
using tesmir::Text3;

namespace {

// Each Text3 holds one text per language and is indexed by options_.language. These are the
// markers the trace gets for loops, conditions, calls and returns.
constexpr Text3 kWhileEntry{" +++ Boucle \"TANTQUE\" ", " +++ \"WHILE\" loop ",
                            " +++ حلقة ‹مادام› "};
constexpr Text3 kWhileExit{" +++ Sortie boucle \"TANTQUE\" ", " +++ Exit loop \"WHILE\" ",
                           " +++ خروج حلقة ‹مادام› "};
constexpr Text3 kForEntry{" +++ Boucle \"POUR\" ", " +++ \"FOR\" loop", " +++ حلقة ‹لكل›  "};
constexpr Text3 kForExit{" +++ Sortie boucle \"POUR\" ", " +++ Exit loop \"FOR\" ",
                         " +++ خروج حلقة ‹لكل› "};
constexpr Text3 kIteration{" --- Itération --- ", " --- Iteration --- ", " --- تكرار --- "};
// Written three times, the same in every language, when a loop's trace is suspended.
constexpr std::string_view kSuspension = " .... ";
constexpr Text3 kCondition{" +++ Condition \"Si\" ", " +++ \"If\" Condition ", " +++ الشرط ‹إذا› "};
constexpr Text3 kCall{" >>> Exécution du module ", " >>> Running procedure ",
                      " >>> تشغيل الإجراء "};
constexpr Text3 kReturn{" <<< Fin module ", " <<< End procedure ", " ‹‹‹ نهاية إجراء "};

// Passed with each error message box raised in this file.
constexpr int kErrorPicture = 4;
constexpr std::uint32_t kPollEvery = 256;  // jumps and calls between two clock readings
// Even when the countdown reaches zero often, the frontend is asked about a stop at most once per
// 40 ms of steady_clock time.
constexpr std::int64_t kPollNs = 40'000'000;

// Keeps the low 32 bits of a 64-bit result as a two's-complement int32. For example, 2147483647 +
// 1 computed in int64 gives -2147483648, so integer overflow wraps instead of being undefined.
inline std::int32_t wrap(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

// The array of one dimension that the cell holds, when the algorithm has not released it. Its
// kind and flags are read as one half-word: an array carries no flag but the release.
static_assert(offsetof(Obj, flags) == offsetof(Obj, kind) + 1);
[[gnu::always_inline]] inline ArrayObj* vector_in(const Cell& c) {
  const Obj* o = c.get();
  if (!o) return nullptr;
  std::uint16_t kind_and_flags;
  std::memcpy(&kind_and_flags, &o->kind, sizeof kind_and_flags);
  // The kind byte is the low half of the pair on little-endian machines and the high half on
  // big-endian ones, so kAlone puts Array where kind lies and zero where the flags lie.
  constexpr auto kAlone =
      std::endian::native == std::endian::little
          ? static_cast<std::uint16_t>(ObjKind::Array)
          : static_cast<std::uint16_t>(static_cast<unsigned>(ObjKind::Array) << 8);
  // Any set flag, such as the release, or any other kind makes the pair differ, so this one
  // compare rejects both.
  if (kind_and_flags != kAlone) return nullptr;
  auto* a = static_cast<ArrayObj*>(const_cast<Obj*>(o));
  // Arrays of several dimensions also return null, so the caller takes its slow path.
  return a->dims == 1 ? a : nullptr;
}

// Texts compared on their first 255 bytes, as unsigned bytes, a proper prefix being smaller.
[[gnu::noinline]] int compare_long_texts(std::string_view a, std::string_view b) {
  a = a.substr(0, std::min<std::size_t>(a.size(), 255));
  b = b.substr(0, std::min<std::size_t>(b.size(), 255));
  const int c = a.compare(b);  // char_traits<char>::compare works on unsigned char
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

[[gnu::always_inline]] inline int compare_texts(std::string_view a, std::string_view b) {
  // Characters, and texts that differ from their first byte, most of the time.
  if (!a.empty() && !b.empty()) {
    // The first bytes decide most comparisons: "b" against "abc" gives 1 at once. An empty text,
    // or equal first bytes in longer texts, goes to compare_long_texts.
    const auto x = static_cast<unsigned char>(a[0]), y = static_cast<unsigned char>(b[0]);
    if (x != y) return x < y ? -1 : 1;
    // Two one-byte texts with the same byte are equal without the full comparison.
    if (a.size() == 1 && b.size() == 1) return 0;
  }
  return compare_long_texts(a, b);
}

// The truth of a text comparison whose result is `c` (-1, 0, 1): bit c + 1 of the operator's
// mask (text_truth_mask), without a switch per comparison.
[[gnu::always_inline]] inline bool compared(int c, std::int32_t mask) {
  // Example: a mask with bits 0 and 1 set (less or equal) gives true for c = -1 and 0, and false
  // for 1.
  return ((mask >> (c + 1)) & 1) != 0;
}

// A cell of a list (either kind) that the algorithm has not released.
[[gnu::always_inline]] inline bool live_list_cell(const Obj* o) {
  return o && (o->kind == ObjKind::ListCell || o->kind == ObjKind::BiCell) && !o->released();
}

// The top cell of a stack (or head of a queue) as the stack machine makes it.
[[gnu::always_inline]] inline bool live_stack_cell(const Obj* o) {
  // Unlike live_list_cell, o must not be null, and a BiCell does not count.
  return o->kind == ObjKind::ListCell && !o->released();
}

// Exponentiation by squaring on unsigned values, so overflow wraps modulo 2^32; any b of 0 or
// below gives 1. Example, power(3, 5): e = 5 takes base 3 (result 3) and base becomes 9; e = 2
// skips and base becomes 81; e = 1 takes 81, giving 243.
std::int32_t power(std::int32_t a, std::int32_t b) {
  if (b <= 0) return 1;
  std::uint32_t result = 1, base = static_cast<std::uint32_t>(a);
  for (std::uint32_t e = static_cast<std::uint32_t>(b); e; e >>= 1) {
    if (e & 1) result *= base;
    base *= base;
  }
  return static_cast<std::int32_t>(result);
}

std::int32_t parse_limit(std::string_view text) {
  std::int32_t v = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be a decimal int32, with an optional leading minus: "12" gives 12, while
  // "12a" or an out-of-range number gives 0.
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return v;
}

// steady_clock keeps the stop polling unaffected by changes to the wall clock.
std::int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void run(Program& program, const RunOptions& options, tesmir::Frontend& frontend) {
  // The Run lives only for this one execution; every run starts from a new one.
  Run r(program, options, frontend);
  r.execute();
}

Run::Run(const Program& program, const RunOptions& options, tesmir::Frontend& frontend)
    : program_(program),
      options_(options),
      frontend_(frontend),
      memory_(options.memory_budget),
      machines_(make_machine_table()) {}

Run::~Run() = default;

// ---- services

void Run::assign(Cell& dst, std::string_view dst_type, const Operand& src, int line) {
  memory_.assign(dst, dst_type, cell(src), line);
}

void Run::show_variable(int line, const Operand& var) {
  if (!trace_on_) return;
  const Cell& c = cell(var);
  if (c.holds_word()) {  // read where it is: showing a value makes no box
    // Only the E and B classes are shown with a value; any other class held as a word shows an
    // empty box.
    const char letter = type_class(var.type);
    show_row(line, var.name,
             letter == 'E'   ? ShownValue::of_integer(c.word())
             : letter == 'B' ? ShownValue::of_boolean(c.word() != 0)
                             : ShownValue::empty());
    return;
  }
  show_variable(line, var.name, var.type, c.get());
}

// The common box, written without building its lines.
void Run::show_row(int line, std::string_view name, const ShownValue& shown) {
  // row_ is a member reused for every row, so a traced assignment does not build a new string each
  // time.
  row_.clear();
  append_variable_box_row(row_, name, shown, options_.language);
  // Three trace lines per shown variable: frame, row, frame.
  output_.trace_line(line, variable_box_frame());
  output_.trace_line(line, row_);
  output_.trace_line(line, variable_box_frame());
}

void Run::show_variable(int line, std::string_view name, std::string_view type, const Obj* v) {
  if (!trace_on_) return;
  const Language language = options_.language;
  const char letter = type_class(type);
  // A file shows its header values.
  if (letter == 'H' && v && v->kind == ObjKind::File)
    v = static_cast<const FileObj*>(v)->header.get();
  // Every class except structures ('(') and files ('H') fits in one row.
  if (letter != '(' && letter != 'H') {
    show_row(line, name, shown_value(v, letter));
    return;
  }
  Lines lines;
  variable_box(lines, name, value_text(shown_value(v, letter), language));
  if (letter == '(') {
    block_content(lines, v, field_list(type), language);
  } else if (letter == 'H') {
    // For a file type, the text after '*' lists its header's fields; without a '*' only the box is
    // written.
    const std::size_t star = type.find('*');
    if (star != std::string_view::npos) block_content(lines, v, type.substr(star + 1), language);
  }
  for (const std::string& text : lines) output_.trace_line(line, text);
}

// ---- start and loop

void Run::start() {
  // limit_ bounds the traced iterations of each loop level, and limited_ is true only in a
  // simulation without the unlimited option.
  limit_ = parse_limit(options_.limit);
  limited_ = options_.simulate && !options_.unlimited;
  // counters_[d] counts the iterations of the loop at depth d. Index 0 is never counted, since
  // iteration counts only when depth_ is above 0.
  counters_.assign(11, 0);
  depth_ = 0;
  // Seeded from the wall clock, so two runs draw different numbers.
  random_.seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  // The files are opened before decode, so an error raised by decode or later can be reported in
  // them.
  output_.open(options_.output_dir, options_.simulate, options_.language, options_.trace_limit);
  trace_on_ = options_.simulate;
  decode();
  // With no module, the main zone still gets one cell.
  const std::uint32_t size = modules_.empty() ? 1 : modules_[0].zone_size;
  Cell* main = memory_.push_zone(size);
  // 64 frames to start with; grow_frames doubles the vector when calls go deeper.
  frames_.resize(64);
  frames_[0] = {nullptr, main, modules_.empty() ? nullptr : modules_[0].steps.data()};
  top_ = frames_.data();
  frames_end_ = frames_.data() + frames_.size();
  // Local and Main both start at the main zone; calls move only Local.
  bases_[static_cast<int>(CellBase::Local)] = main;
  bases_[static_cast<int>(CellBase::Main)] = main;
  bases_[static_cast<int>(CellBase::Constant)] = constants_.data();
  bases_[static_cast<int>(CellBase::Scratch)] = scratch_;
  file_slots_.close_all();
  poll_countdown_ = kPollEvery;
  last_poll_ns_ = now_ns();
}

void Run::execute() {
  try {
    // The inner try turns an allocation failure anywhere, start included, into a RunError at the
    // last recorded step's line (0 before any). The outer handlers then report it like any other
    // error.
    try {
      start();
      // A stop requested while compiling (or in the first milliseconds) is not lost.
      if (!modules_.empty() && frontend_.stop_requested())
        throw Interrupted{modules_[0].steps.front().line};
      if (!modules_.empty()) loop();
      normal_end();
    } catch (const std::bad_alloc&) {
      throw RunError{errors::kNoMemory, pc_ ? pc_->line : 0};
    }
  } catch (const RunError& e) {
    report(e);
  } catch (const ReadFailure& e) {
    report(e);
  } catch (const UnknownOperation& e) {
    report(e);
  } catch (const Interrupted& e) {
    report(e);
  }
  // Files opened by the algorithm are closed whatever ended the run.
  file_slots_.close_all();
}

void Run::poll_stop(int line) {
  // The countdown restarts on every call, but the frontend is asked only when kPollNs has passed
  // since its last reading.
  poll_countdown_ = kPollEvery;
  const std::int64_t now = now_ns();
  if (now - last_poll_ns_ < kPollNs) return;
  last_poll_ns_ = now;
  if (frontend_.stop_requested()) throw Interrupted{line};
}

// Threaded dispatch: every step jumps straight to the next one's code.
void Run::loop() {
  static const void* const kLabels[] = {
#define ORMEL_EXEC_LABEL(name) &&op_##name,
      ORMEL_EXEC_LIST(ORMEL_EXEC_LABEL)
#undef ORMEL_EXEC_LABEL
  };
  // Each step jumps straight to the next one's code.
  for (DecodedModule& d : modules_)
    for (Step& s : d.steps) s.handler = kLabels[static_cast<int>(s.exec)];
  const Step* code = modules_[0].steps.data();
  const Step* pc = code;
// Moves to the step after pc; every handler that does not branch ends with it.
#define NEXT()          \
  do {                  \
    ++pc;               \
    goto * pc->handler; \
  } while (0)
// Branch targets t1 and t2 are byte offsets from the start of the current module's steps, not step
// indices.
#define JUMP(target)                                                                    \
  do {                                                                                  \
    pc = reinterpret_cast<const Step*>(reinterpret_cast<const char*>(code) + (target)); \
    goto * pc->handler;                                                                 \
  } while (0)
  // The current zone's cells, read without going through bases_ (most operands are local).
  Cell* local = bases_[static_cast<int>(CellBase::Local)];
// A reference up to kIndexMask indexes the current zone directly; any other reference goes through
// cell().
#define CELL(r) (__builtin_expect((r).v <= CellRef::kIndexMask, 1) ? local[(r).v] : cell(r))
#define INT(r) int_of(CELL(r), pc->line)
  // Operands of the ...L steps: in the current zone, known at load.
#define LCELL(r) local[(r).v]
#define LINT(r) int_of(LCELL(r), pc->line)
#define TEXT(r) text_of(CELL(r), pc->line)

  try {
    goto * pc->handler;

  // pc_ records the last step, so an allocation failure in normal_end still has a line.
  op_End:
    pc_ = pc;
    return;
  op_Nop:
    NEXT();
  op_LoopEnter:
    loop_enter(*pc->instr);
    NEXT();
  op_LoopExit:
    loop_exit(*pc->instr);
    NEXT();
  op_Iteration:
    iteration(*pc->instr);
    NEXT();
  op_Condition:
    if (trace_on_) output_.trace_line(pc->line, kCondition[options_.language]);
    NEXT();

  op_InitConst:
    memory_.store_word(CELL(pc->a), INT(pc->c));
    NEXT();
  op_InitGeneral:
    memory_.assign(CELL(pc->a), pc->instr->op1.type, CELL(pc->c), pc->line);
    NEXT();

  op_AffInt:
  // A constant source is read through the same INT as a variable, so both forms share one handler.
  op_AffIntConst:
    memory_.store_word(CELL(pc->a), INT(pc->c));
    if (trace_on_) show_variable(pc->line, pc->instr->op1);
    NEXT();
  op_Shown:
    if (trace_on_) show_variable(pc->line, pc->instr->op1);
    NEXT();
  op_AffIntL:
    // The local forms never trace: they skip show_variable.
    memory_.store_word(LCELL(pc->a), LINT(pc->c));
    NEXT();
  op_AffIntKL:
    memory_.store_word(LCELL(pc->a), pc->k);
    NEXT();
  op_AffText : {
    const std::string_view t = TEXT(pc->c);
    Cell& dst = CELL(pc->a);
    // When both cells hold the same box, the store is skipped rather than rewriting a box from a
    // view of its own text.
    if (dst.get() != CELL(pc->c).get()) memory_.store_text(dst, t);
    if (trace_on_) show_variable(pc->line, pc->instr->op1);
    NEXT();
  }
  op_AffChar:
    memory_.store_char(CELL(pc->a), Memory::first_char(TEXT(pc->c)));
    if (trace_on_) show_variable(pc->line, pc->instr->op1);
    NEXT();
  op_AffClear:
    memory_.clear(CELL(pc->a));
    if (trace_on_) show_variable(pc->line, pc->instr->op1);
    NEXT();
  op_AffStatic:
    memory_.assign(CELL(pc->a), pc->instr->op1.type, CELL(pc->c), pc->line);
    if (trace_on_) show_variable(pc->line, pc->instr->op1);
    NEXT();
  op_AffShare : {
    Obj* s = memory_.share(CELL(pc->c));
    // With t1 set, sharing nothing is an error instead of storing an empty pointer.
    if (pc->t1 && !s) raise(errors::kNoValue, pc->line);
    memory_.set(CELL(pc->a), s);
    if (trace_on_) show_variable(pc->line, pc->instr->op1);
    NEXT();
  }

// Counts down on the jumps, branches and calls that poll; only at zero is pc_ saved and the clock
// read.
#define POLL()                    \
  do {                            \
    if (--poll_countdown_ == 0) { \
      pc_ = pc;                   \
      poll_stop(pc->line);        \
    }                             \
  } while (0)
  op_Branch:
    // Only 1 takes t1; any other value takes t2.
    JUMP(INT(pc->a) == 1 ? pc->t1 : pc->t2);
  op_BranchPoll:
    POLL();
    goto op_Branch;
  op_BranchL:
    JUMP(LINT(pc->a) == 1 ? pc->t1 : pc->t2);
  op_BranchPollL:
    POLL();
    goto op_BranchL;
  op_Jump:
    POLL();
    JUMP(pc->t1);

  op_AddInt:
    // Computed in 64 bits and then wrapped: 2147483647 + 1 stores -2147483648.
    memory_.store_word(CELL(pc->c), wrap(std::int64_t{INT(pc->a)} + INT(pc->b)));
    NEXT();
  op_SubInt:
    memory_.store_word(CELL(pc->c), wrap(std::int64_t{INT(pc->a)} - INT(pc->b)));
    NEXT();
  op_MulInt:
    memory_.store_word(CELL(pc->c), wrap(std::int64_t{INT(pc->a)} * INT(pc->b)));
    NEXT();
  op_DivInt : {
    const std::int32_t a = INT(pc->a), b = INT(pc->b);
    // b == -1 is handled apart because INT_MIN / -1 overflows in int32; negated in 64 bits and
    // wrapped, -2147483648 / -1 stores -2147483648. Otherwise division truncates: -7 / 2 gives -3.
    if (b == 0) raise(errors::kDivisionByZero, pc->line);
    memory_.store_word(CELL(pc->c), b == -1 ? wrap(-std::int64_t{a}) : a / b);
    NEXT();
  }
  op_AddIntK:
    memory_.store_word(CELL(pc->c), wrap(std::int64_t{INT(pc->a)} + pc->k));
    NEXT();
  op_SubIntK:
    memory_.store_word(CELL(pc->c), wrap(std::int64_t{INT(pc->a)} - pc->k));
    NEXT();
  op_AddIntL:
    memory_.store_word(LCELL(pc->c), wrap(std::int64_t{LINT(pc->a)} + LINT(pc->b)));
    NEXT();
  op_SubIntL:
    memory_.store_word(LCELL(pc->c), wrap(std::int64_t{LINT(pc->a)} - LINT(pc->b)));
    NEXT();
  op_AddIntKL:
    memory_.store_word(LCELL(pc->c), wrap(std::int64_t{LINT(pc->a)} + pc->k));
    NEXT();
  op_SubIntKL:
    memory_.store_word(LCELL(pc->c), wrap(std::int64_t{LINT(pc->a)} - pc->k));
    NEXT();
  op_MulIntL:
    memory_.store_word(LCELL(pc->c), wrap(std::int64_t{LINT(pc->a)} * LINT(pc->b)));
    NEXT();
  op_MulIntKL:
    memory_.store_word(LCELL(pc->c), wrap(std::int64_t{LINT(pc->a)} * pc->k));
    NEXT();
  op_ModKL:  // k is neither 0 nor -1
    memory_.store_word(LCELL(pc->c), LINT(pc->a) % pc->k);
    NEXT();
  op_MulIntK:
    memory_.store_word(CELL(pc->c), wrap(std::int64_t{INT(pc->a)} * pc->k));
    NEXT();
  op_DivIntK:  // k is neither 0 nor -1
    memory_.store_word(CELL(pc->c), INT(pc->a) / pc->k);
    NEXT();
  op_ModK:
    memory_.store_word(CELL(pc->c), INT(pc->a) % pc->k);
    NEXT();
  op_NegInt:
    memory_.store_word(CELL(pc->c), wrap(-std::int64_t{INT(pc->a)}));
    NEXT();
  op_PlusInt:
    memory_.store_word(CELL(pc->c), INT(pc->a));
    NEXT();

    // A result that only the branch reads is not stored at all.
#define COMPARE_INT(NAME, OP)                                              \
  op_##NAME : memory_.store_word(CELL(pc->c), INT(pc->a) OP INT(pc->b));   \
  NEXT();                                                                  \
  op_##NAME##Branch : {                                                    \
    const bool r = INT(pc->a) OP INT(pc->b);                               \
    if (pc->c.v != kDiscardRef.v) memory_.store_word(CELL(pc->c), r);      \
    JUMP(r ? pc->t1 : pc->t2);                                             \
  }                                                                        \
  op_##NAME##BranchK : {                                                   \
    const bool r = INT(pc->a) OP pc->k;                                    \
    if (pc->c.v != kDiscardRef.v) memory_.store_word(CELL(pc->c), r);      \
    JUMP(r ? pc->t1 : pc->t2);                                             \
  }                                                                        \
  op_##NAME##BranchPoll : POLL();                                          \
  goto op_##NAME##Branch;                                                  \
  op_##NAME##BranchKPoll : POLL();                                         \
  goto op_##NAME##BranchK;                                                 \
  op_##NAME##BranchL : JUMP(LINT(pc->a) OP LINT(pc->b) ? pc->t1 : pc->t2); \
  op_##NAME##BranchKL : JUMP(LINT(pc->a) OP pc->k ? pc->t1 : pc->t2);      \
  op_##NAME##BranchPollL : POLL();                                         \
  goto op_##NAME##BranchL;                                                 \
  op_##NAME##BranchKPollL : POLL();                                        \
  goto op_##NAME##BranchKL;
    // Each line expands into the plain comparison and its branch forms: register or constant right
    // operand, with or without a poll, and local-only versions.
    COMPARE_INT(EqInt, ==)
    COMPARE_INT(NeInt, !=)
    COMPARE_INT(LtInt, <)
    COMPARE_INT(LeInt, <=)
    COMPARE_INT(GtInt, >)
    COMPARE_INT(GeInt, >=)
#undef COMPARE_INT

  op_CompareText:
    // In the plain form t1 holds the operator's truth mask; in the branch form k holds it, since
    // t1 and t2 are then the targets.
    memory_.store_word(CELL(pc->c), compared(compare_texts(TEXT(pc->a), TEXT(pc->b)), pc->t1));
    NEXT();
  op_CompareTextBranch : {
    const bool r = compared(compare_texts(TEXT(pc->a), TEXT(pc->b)), pc->k);
    if (pc->c.v != kDiscardRef.v) memory_.store_word(CELL(pc->c), r);
    JUMP(r ? pc->t1 : pc->t2);
  }
  op_CaractBranch : {
    // CARACT's errors first, then the comparison's (same line).
    const std::string_view s = TEXT(pc->a);
    const std::int32_t i = INT(pc->b);
    // Indices start at 1: for "abc" only 1 to 3 pass.
    if (i < 1 || static_cast<std::size_t>(i) > s.size()) raise(errors::kStringIndex, pc->line);
    const std::string_view other = TEXT(pc->c);
    const std::string_view ch = s.substr(static_cast<std::size_t>(i) - 1, 1);
    // Bit 0 of k says the character is the right operand; the other bits are the mask. Example: k
    // = 5 compares other with the character under mask 2, true only when they are equal.
    const bool r =
        compared((pc->k & 1) ? compare_texts(other, ch) : compare_texts(ch, other), pc->k >> 1);
    JUMP(r ? pc->t1 : pc->t2);
  }
  op_EqRef:
    memory_.store_word(CELL(pc->c), CELL(pc->a).same(CELL(pc->b)));
    NEXT();
  op_NeRef:
    memory_.store_word(CELL(pc->c), !CELL(pc->a).same(CELL(pc->b)));
    NEXT();
  op_OtherRef:
    memory_.store_word(CELL(pc->c), 0);
    NEXT();
  op_SignText:
    // Computed gotos run no destructors: objects that have one live in inner blocks only.
    {
      // The copy holds the text while c is written, so the store does not read from the box it
      // rewrites.
      const std::string copy(TEXT(pc->a));
      memory_.store_text(CELL(pc->c), copy);
    }
    NEXT();
  op_SignRef:
    memory_.set(CELL(pc->c), memory_.share(CELL(pc->a)));
    NEXT();

  op_Concat : {
    const std::string_view x = TEXT(pc->a);
    const std::string_view y = TEXT(pc->b);
    TextBox& r = memory_.own_text(CELL(pc->c));
    const char* own = r.text.data();
    // When the destination box is also an operand, writing in place would overwrite what is being
    // read, so the joined text is built on its own first.
    if (own == x.data() || own == y.data()) {
      std::string joined;
      joined.reserve(x.size() + y.size());
      joined.append(x).append(y);
      memory_.store_text(CELL(pc->c), joined);
    } else {
      // Otherwise the box is rewritten in place, and the memory budget moves by the difference:
      // "ab" replaced by "abcde" reserves 3 bytes, and the reverse gives 3 back.
      const std::size_t old = r.text.size(), now = x.size() + y.size();
      if (now > old) memory_.reserve(now - old);
      r.text.assign(x).append(y);
      if (old > now) memory_.unreserve(old - now);
    }
    NEXT();
  }
  op_AppendText : {
    // The concatenation's errors first, in its order; the next step is the store it replaces.
    TEXT(pc->a);
    const std::string_view y = TEXT(pc->b);
    Obj* own = CELL(pc->a).get();
    // A constant box is never changed in place; the general concatenation gives the destination a
    // box of its own.
    if (own->is_constant()) goto op_Concat;
    memory_.reserve(y.size());
    static_cast<TextBox*>(own)->text.append(y);  // y may be the box's own text
    // Steps over the store that follows, since the append already put the text in place; that
    // store's operand is the one traced.
    ++pc;
    if (trace_on_) show_variable(pc->line, pc->instr->op1);
    NEXT();
  }
  // Lists, trees, stacks and queues: the object read where it is. Anything unusual (NIL, a
  // released object, another kind, a word where a pointer should be, the trace on) goes to
  // the machine's handler, which raises the error or writes the trace.
  op_ListValue : {
    Obj* o = CELL(pc->a).get();
    if (!live_list_cell(o)) goto op_Machine;
    memory_.set(CELL(pc->c), static_cast<ListCell*>(o)->value.get());
    NEXT();
  }
  op_ListNext : {
    Obj* o = CELL(pc->a).get();
    if (!live_list_cell(o)) goto op_Machine;
    memory_.set(CELL(pc->c), static_cast<ListCell*>(o)->next_cell.get());
    NEXT();
  }
  op_AffListValue : {
    Obj* o = CELL(pc->a).get();
    if (!live_list_cell(o) || trace_on_) goto op_Machine;
    memory_.store_int(static_cast<ListCell*>(o)->value, INT(pc->c));
    NEXT();
  }
  op_AffListNext : {
    Obj* o = CELL(pc->a).get();
    if (!live_list_cell(o) || trace_on_) goto op_Machine;
    memory_.set(static_cast<ListCell*>(o)->next_cell,
                pc->t2 ? nullptr : memory_.share(CELL(pc->c)));
    NEXT();
  }
  op_ListValueWord : {
    Obj* o = CELL(pc->a).get();
    if (!live_list_cell(o)) goto op_Machine;
    memory_.read_part(CELL(pc->c), static_cast<ListCell*>(o)->value);
    NEXT();
  }
  op_Allocate : {
    if (trace_on_) goto op_Machine;
    // t1 chooses a one-way list cell, otherwise a two-way cell.
    MachineObj* m =
        pc->t1 ? static_cast<MachineObj*>(objects().new_list_cell()) : objects().new_bi_cell();
    memory_.set(CELL(pc->c), m);
    NEXT();
  }
  op_ListRelease : {
    Obj* o = CELL(pc->c).get();
    if (!live_list_cell(o)) goto op_Machine;
    objects().release(static_cast<MachineObj*>(o));
    NEXT();
  }
  // Anything unusual runs the handler, then the NON and "B" steps that follow, as unfused.
  op_StackEmptyBranch : {
    const Cell& stack = CELL(pc->a);
    Obj* top = stack.get();
    if (stack.holds_word() || (top && !live_stack_cell(top))) goto op_Machine;
    // A nonzero k inverts the test for a fused NON: with k = 0 an empty stack takes t1, with k set
    // a non-empty one does.
    JUMP((top == nullptr) != (pc->k != 0) ? pc->t1 : pc->t2);
  }
  op_QueueEmptyBranch : {
    Obj* o = CELL(pc->a).get();
    if (!o || o->kind != ObjKind::Queue) goto op_Machine;
    JUMP(static_cast<QueueDesc*>(o)->head.empty() != (pc->k != 0) ? pc->t1 : pc->t2);
  }
  op_EqRefBranch : {
    // Against NIL (k): a pointer is NIL when its cell is empty.
    const bool r = (pc->k ? CELL(pc->a).empty() : CELL(pc->a).same(CELL(pc->b)));
    if (pc->c.v != kDiscardRef.v) memory_.store_word(CELL(pc->c), r);
    JUMP(r ? pc->t1 : pc->t2);
  }
  op_NeRefBranch : {
    // Against NIL (k): a pointer is NIL when its cell is empty.
    const bool r = !(pc->k ? CELL(pc->a).empty() : CELL(pc->a).same(CELL(pc->b)));
    if (pc->c.v != kDiscardRef.v) memory_.store_word(CELL(pc->c), r);
    JUMP(r ? pc->t1 : pc->t2);
  }
#define BINARY_NODE(o) \
  (o && o->kind == ObjKind::BinaryNode && !o->released() ? static_cast<BinaryNode*>(o) : nullptr)
  op_NodeInfo : {
    BinaryNode* n = BINARY_NODE(CELL(pc->a).get());
    if (!n) goto op_Machine;
    memory_.set(CELL(pc->c), n->value.get());
    NEXT();
  }
  op_NodeInfoWord : {
    BinaryNode* n = BINARY_NODE(CELL(pc->a).get());
    if (!n) goto op_Machine;
    memory_.read_part(CELL(pc->c), n->value);
    NEXT();
  }
  op_NodeLeft : {
    BinaryNode* n = BINARY_NODE(CELL(pc->a).get());
    if (!n) goto op_Machine;
    memory_.set(CELL(pc->c), n->left.get());
    NEXT();
  }
  op_NodeRight : {
    BinaryNode* n = BINARY_NODE(CELL(pc->a).get());
    if (!n) goto op_Machine;
    memory_.set(CELL(pc->c), n->right.get());
    NEXT();
  }
  op_AffNodeInfo : {
    BinaryNode* n = BINARY_NODE(CELL(pc->a).get());
    if (!n || trace_on_) goto op_Machine;
    memory_.store_int(n->value, INT(pc->c));
    NEXT();
  }
  op_AffNodeLeft : {
    BinaryNode* n = BINARY_NODE(CELL(pc->a).get());
    if (!n || trace_on_) goto op_Machine;
    memory_.set(n->left, pc->t2 ? nullptr : memory_.share(CELL(pc->c)));
    NEXT();
  }
  op_AffNodeRight : {
    BinaryNode* n = BINARY_NODE(CELL(pc->a).get());
    if (!n || trace_on_) goto op_Machine;
    memory_.set(n->right, pc->t2 ? nullptr : memory_.share(CELL(pc->c)));
    NEXT();
  }
#undef BINARY_NODE
  op_Push : {
    Cell& stack = CELL(pc->a);
    Obj* top = stack.get();
    // An empty stack is fine for a push; only a word in the cell, a top that is not a live stack
    // cell, or the trace sends it to the machine.
    if (stack.holds_word() || (top && !live_stack_cell(top)) || trace_on_) goto op_Machine;
    ListCell* fresh = objects().new_list_cell();
    memory_.store_word(fresh->value, INT(pc->c));  // nothing shares a stack's values
    // The stack's reference to its old top moves into the new cell, which the stack takes.
    memory_.take_over(fresh->next_cell, stack);
    memory_.fill(stack, fresh);
    NEXT();
  }
  op_Pop : {
    Cell& stack = CELL(pc->a);
    Obj* top = stack.get();
    // Unlike a push, a pop from an empty stack leaves the fast path.
    if (!top || !live_stack_cell(top) || trace_on_) goto op_Machine;
    auto* first = static_cast<ListCell*>(top);
    // The value is taken out before release_first, which is given the cell that holds it.
    pop_value(*pc, first->value);
    objects().release_first(stack, *first);
    NEXT();
  }
  op_StackEmpty : {
    const Cell& stack = CELL(pc->a);
    Obj* top = stack.get();
    if (stack.holds_word() || (top && !live_stack_cell(top))) goto op_Machine;
    memory_.store_word(CELL(pc->c), top == nullptr);
    NEXT();
  }
  op_Enqueue : {
    Obj* o = CELL(pc->a).get();
    if (!o || o->kind != ObjKind::Queue || o->released() || trace_on_) goto op_Machine;
    auto& queue = *static_cast<QueueDesc*>(o);
    ListCell* fresh = objects().new_list_cell();
    memory_.store_word(fresh->value, INT(pc->c));  // nothing shares a stack's values
    // An empty queue takes the new cell as its head; otherwise the old tail's next_cell links to
    // it. Either way the new cell becomes the tail.
    if (queue.head.empty())
      memory_.set(queue.head, fresh);
    else
      memory_.set(static_cast<ListCell*>(queue.tail.get())->next_cell, fresh);
    memory_.set(queue.tail, fresh);
    NEXT();
  }
  op_Dequeue : {
    Obj* o = CELL(pc->a).get();
    if (!o || o->kind != ObjKind::Queue || o->released() || trace_on_) goto op_Machine;
    auto& queue = *static_cast<QueueDesc*>(o);
    Obj* head = queue.head.get();
    // A head that is null or released also goes to the machine.
    if (!head || head->released()) goto op_Machine;
    auto* first = static_cast<ListCell*>(head);
    pop_value(*pc, first->value);
    objects().release_first(queue.head, *first);
    NEXT();
  }
  op_QueueEmpty : {
    Obj* o = CELL(pc->a).get();
    if (!o || o->kind != ObjKind::Queue) goto op_Machine;
    memory_.store_word(CELL(pc->c), static_cast<QueueDesc*>(o)->head.empty());
    NEXT();
  }

  op_And:
    // Booleans are stored as 0 or 1, so the product is their AND and min(a + b, 1) below is their
    // OR.
    memory_.store_word(CELL(pc->c), wrap(std::int64_t{INT(pc->a)} * INT(pc->b)));
    NEXT();
  op_Or:
    memory_.store_word(CELL(pc->c),
                       wrap(std::min<std::int64_t>(std::int64_t{INT(pc->a)} + INT(pc->b), 1)));
    NEXT();
  op_Not:
    memory_.store_word(CELL(pc->c), INT(pc->a) == 0);
    NEXT();
  op_NotBranch : {
    const bool r = INT(pc->a) == 0;
    if (pc->c.v != kDiscardRef.v) memory_.store_word(CELL(pc->c), r);
    JUMP(r ? pc->t1 : pc->t2);
  }
  op_NotBranchPoll:
    POLL();
    goto op_NotBranch;

  op_Write:
    // pc_ is stored before control leaves the loop, as at every call out of it.
    pc_ = pc;
    write_statement(*this, *pc->instr);
    NEXT();
  op_Read:
    pc_ = pc;
    read_statement(*this, *pc->instr);
    NEXT();
    // The callee's zone z, its formals filled, becomes the current one.
#define ENTER(z, ci)                               \
  do {                                             \
    bases_[static_cast<int>(CellBase::Local)] = z; \
    local = z;                                     \
    code = (ci).steps;                             \
    pc = code;                                     \
    goto * pc->handler;                            \
  } while (0)
  op_Call : {
    // A plain call, untraced, runs here; the others through call().
    const CallInfo& ci = *pc->call;
    // Calls that are not plain, or are traced, go through call(), which returns the callee's first
    // step; code and local are then read back from the new top frame.
    if (!ci.plain || trace_on_) [[unlikely]] {
      pc_ = pc;
      pc = call(*pc);
      code = top_->code;
      local = top_->cells;
      goto * pc->handler;
    }
    POLL();
    // The frame records pc + 1 as the step a return resumes at; the arguments fill the formals
    // from kFirstZoneCell onward, in order.
    Cell* z = push_frame(ci, pc + 1);
    for (Cell* f = z + kFirstZoneCell; const CellRef& r : ci.pass) memory_.fill_from(*f++, CELL(r));
    ENTER(z, ci);
  }
  op_CallWords : {
    // A call of a words-only module, its arguments in this zone, in a run never traced.
    const CallInfo& ci = *pc->call;
    POLL();
    Cell* z = push_frame(ci, pc + 1);
    for (Cell* f = z + kFirstZoneCell; const CellRef& r : ci.pass)
      memory_.fill_from(*f++, LCELL(r));
    ENTER(z, ci);
  }
#undef ENTER
  op_Return : {  // never the main algorithm's (its return is an End)
    const Step* resume = top_->resume;
    // The call step sits just before resume, so its CallInfo tells how this return goes back.
    const CallInfo& ci = *(resume - 1)->call;
    // A words-only module's return always runs here; other returns that are not plain, or are
    // traced, go through ret().
    if (!ci.local_words && (!ci.plain || trace_on_)) [[unlikely]] {
      pc_ = pc;
      pc = ret(*pc);
      code = top_->code;
      local = top_->cells;
      goto * pc->handler;
    }
    Cell* cells = top_->cells;
    // The frame is popped before the write-back, so CELL now reads the caller's zone while formals
    // still point into the callee's zone.
    --top_;
    local = top_->cells;
    bases_[static_cast<int>(CellBase::Local)] = local;
    Cell* formals = cells + kFirstZoneCell;
    // A words zone is emptied next as a whole: its formals need not be.
    if (ci.local_words) [[likely]] {
      for (const CallInfo::Back& b : ci.words_to) memory_.move_out(LCELL(b.to), formals[b.formal]);
      memory_.pop_word_zone(cells, ci.zone_size, ci.first_cell);
    } else if (ci.words_back) {
      for (const CallInfo::Back& b : ci.words_to) memory_.move_out(CELL(b.to), formals[b.formal]);
      memory_.pop_word_zone(cells, ci.zone_size, ci.first_cell);
    } else {
      // General case: each formal moves back into its argument in order, then the whole zone is
      // popped.
      for (Cell* f = formals; const CellRef& r : ci.back) memory_.move(CELL(r), *f++);
      memory_.pop_zone(cells, ci.zone_size, ci.first_cell);
    }
    pc = resume;
    code = top_->code;
    goto * pc->handler;
  }

  op_RandomNumber : {
    const std::int32_t n = INT(pc->a);
    std::int32_t v = 0;
    // n of 0 or less gives 0; otherwise the draw is from 0 to n - 1. Example: n = 6 draws from 0
    // to 5.
    if (n > 0) v = std::uniform_int_distribution<std::int32_t>(0, n - 1)(random_);
    memory_.store_word(CELL(pc->c), v);
    NEXT();
  }
  op_RandomString : {
    const std::int32_t n = INT(pc->a);
    TextBox& r = memory_.own_text(CELL(pc->c));
    // A negative length gives an empty text. As in Concat, the budget moves by the difference
    // between the old and new lengths.
    const std::size_t old = r.text.size(), now = n > 0 ? static_cast<std::size_t>(n) : 0;
    if (now > old) memory_.reserve(now - old);
    r.text.clear();
    r.text.reserve(now);
    std::uniform_int_distribution<int> coin(0, 1), letter(0, 25);
    for (std::size_t i = 0; i < now; ++i) {
      // Each letter is upper or lower case with even odds, then one of the 26.
      const char base = coin(random_) ? 'A' : 'a';
      r.text.push_back(static_cast<char>(base + letter(random_)));
    }
    if (old > now) memory_.unreserve(old - now);
    NEXT();
  }
  op_Length:
    // Capped at the largest int32, so a very long text cannot wrap to a negative length.
    memory_.store_word(CELL(pc->c),
                       static_cast<std::int32_t>(std::min<std::size_t>(
                           TEXT(pc->a).size(), std::numeric_limits<std::int32_t>::max())));
    NEXT();
  op_Mod : {
    const std::int32_t a = INT(pc->a), b = INT(pc->b);
    if (b == 0) raise(errors::kDivisionByZero, pc->line);
    // b == -1 gives 0 directly, since INT_MIN % -1 overflows in int32. Otherwise the sign follows
    // a: -7 mod 2 is -1.
    memory_.store_word(CELL(pc->c), b == -1 ? 0 : a % b);
    NEXT();
  }
  op_Min:
    memory_.store_word(CELL(pc->c), std::min(INT(pc->a), INT(pc->b)));
    NEXT();
  op_Max:
    memory_.store_word(CELL(pc->c), std::max(INT(pc->a), INT(pc->b)));
    NEXT();
  op_Exp:
    memory_.store_word(CELL(pc->c), power(INT(pc->a), INT(pc->b)));
    NEXT();
  op_Caract : {
    const std::string_view s = TEXT(pc->a);
    const std::int32_t i = INT(pc->b);
    if (i < 1 || static_cast<std::size_t>(i) > s.size()) raise(errors::kStringIndex, pc->line);
    memory_.store_char(CELL(pc->c), s[i - 1]);
    NEXT();
  }

  op_DeclareArray : {
    // Every bound is read before the array is made; the vector lives in an inner block so its
    // destructor runs before NEXT jumps.
    std::vector<std::int32_t> bounds;
    for (const Operand& o : pc->instr->list) bounds.push_back(int_value(o, pc->line));
    memory_.set(CELL(pc->a), objects().new_array(bounds));
  }
    NEXT();
  op_DeclareStructure:
    memory_.set(CELL(pc->a), objects().new_field_block(field_list(pc->instr->op1.type)));
    NEXT();

  op_ElementOne : {
    const ArrayObj* a = vector_in(CELL(pc->a));
    if (!a) goto op_Machine;
    // The index is b plus the constant k, wrapped to 32 bits, and must lie from 1 to the array's
    // single bound.
    const std::int32_t i = wrap(std::int64_t{INT(pc->b)} + pc->k);
    if (i < 1 || i > a->bounds[0]) raise(errors::kArrayIndex, pc->line);
    Obj* e = a->elements[i - 1].get();
    // With t1 set, an empty element is an error instead of being copied as NIL.
    if (!e && pc->t1) raise(errors::kNoValue, pc->line);
    memory_.set(CELL(pc->c), e);
    NEXT();
  }
  op_ElementOneInt : {
    const ArrayObj* a = vector_in(CELL(pc->a));
    if (!a) [[unlikely]] {
      // The machine's handler and its errors, into the temporary, then the store (line in t2).
      pc_ = pc;
      const Instr& in = *pc->instr;
      const MachineHandler handler = machines_.get(OpCode::Element);
      if (!handler) throw UnknownOperation{std::string(in.op_text), pc->line};
      if (in.folded) unfold_index(in);
      handler(*this, in);
      // The handler leaves the element in op3, and its integer check reports line t2.
      memory_.store_word(CELL(pc->c), int_of(cell(in.op3), pc->t2));
      NEXT();
    }
    const std::int32_t i = wrap(std::int64_t{INT(pc->b)} + pc->k);
    if (i < 1 || i > a->bounds[0]) raise(errors::kArrayIndex, pc->line);
    const Obj* e = a->elements[i - 1].get();
    if (!e) raise(errors::kNoValue, pc->line);
    if (e->kind != ObjKind::Int) raise(errors::kTypeMismatch, pc->t2);
    memory_.store_word(CELL(pc->c), static_cast<const IntBox*>(e)->value);
    NEXT();
  }
  op_ElementOneIntL : {
    const ArrayObj* a = vector_in(LCELL(pc->a));
    if (!a) [[unlikely]]
      goto op_ElementOneInt;
    const std::int32_t i = wrap(std::int64_t{LINT(pc->b)} + pc->k);
    if (i < 1 || i > a->bounds[0]) raise(errors::kArrayIndex, pc->line);
    const Obj* e = a->elements[i - 1].get();
    if (!e) raise(errors::kNoValue, pc->line);
    if (e->kind != ObjKind::Int) raise(errors::kTypeMismatch, pc->t2);
    memory_.store_word(LCELL(pc->c), static_cast<const IntBox*>(e)->value);
    NEXT();
  }
  op_AffElementOneIntL : {  // never traced
    ArrayObj* a = vector_in(LCELL(pc->a));
    if (!a) [[unlikely]]
      goto op_Machine;
    const std::int32_t i = wrap(std::int64_t{LINT(pc->b)} + pc->k);
    if (i < 1 || i > a->bounds[0]) raise(errors::kArrayIndex, pc->line);
    memory_.store_int(a->elements[i - 1], LINT(pc->c));
    NEXT();
  }
  op_AffElementOne : {
    ArrayObj* const a = vector_in(CELL(pc->a));
    if (!a || trace_on_) goto op_Machine;
    const std::int32_t i = wrap(std::int64_t{INT(pc->b)} + pc->k);
    if (i < 1 || i > a->bounds[0]) raise(errors::kArrayIndex, pc->line);
    if (pc->t1 == 'E' || pc->t1 == 'B') {  // the general assignment's checks, as int_of makes them
      memory_.store_int(a->elements[i - 1], INT(pc->c));
      NEXT();
    }
    // A string or a character from a text: what the general assignment does first.
    if (const TextBox* t = CELL(pc->c).text_box(); t && (pc->t1 == 'S' || pc->t1 == 'C')) {
      if (pc->t1 == 'S')
        memory_.store_text(a->elements[i - 1], t->text);
      else
        memory_.store_char(a->elements[i - 1], Memory::first_char(t->text));
      NEXT();
    }
    // assign takes the destination type as text, so the letter comes from kLetters rather than
    // from a temporary.
    static constexpr char kLetters[] = "EBCS";
    const char* letter = std::char_traits<char>::find(kLetters, 4, static_cast<char>(pc->t1));
    memory_.assign(a->elements[i - 1], std::string_view(letter, 1), CELL(pc->c), pc->line);
    NEXT();
  }
  op_Machine : {
    // The general path for every step without a fast form and for the fast forms' unusual cases:
    // pc_ is saved, a folded index is stored, then the machine table's handler runs.
    pc_ = pc;
    const MachineHandler handler = machines_.get(pc->instr->code);
    if (!handler) throw UnknownOperation{std::string(pc->instr->op_text), pc->line};
    if (pc->instr->folded) [[unlikely]]
      unfold_index(*pc->instr);
    handler(*this, *pc->instr);
    NEXT();
  }
  op_Unknown:
    throw UnknownOperation{std::string(pc->instr->op_text), pc->line};
  } catch (const std::bad_alloc&) {
    // An allocation failure inside the loop reports the line of the step that was running.
    throw RunError{errors::kNoMemory, pc->line};
  }
#undef NEXT
#undef JUMP
#undef INT
#undef CELL
#undef POLL
#undef TEXT
}

// The index temporary of a folded access, for a machine's handler to read.
void Run::unfold_index(const Instr& in) {
  // Example: fold_base holding 4 and fold_k = -1 store 3 in the index temporary list[0].
  memory_.store_word(cell(in.list[0].ref),
                     wrap(std::int64_t{int_of(cell(in.fold_base), in.line)} + in.fold_k));
}

// ---- loops

void Run::loop_enter(const Instr& in) {
  // Depth is counted only in a limited run, and counters_ grows so that every depth has a counter.
  if (limited_) {
    ++depth_;
    if (static_cast<std::size_t>(depth_) >= counters_.size()) counters_.resize(depth_ + 1, 0);
  }
  if (trace_on_)
    output_.trace_line(in.line, in.code == OpCode::Pour ? kForEntry[options_.language]
                                                        : kWhileEntry[options_.language]);
}

void Run::loop_exit(const Instr& in) {
  if (limited_) {
    // Leaving a loop turns the trace back on, unless an enclosing loop at depths 1 to depth_ - 1
    // has itself passed the limit.
    if (!trace_on_) {
      bool enclosing = false;
      for (int d = 1; d < depth_; ++d) enclosing = enclosing || counters_[d] > limit_;
      if (!enclosing) trace_on_ = true;
    }
    if (depth_ > 0) {
      // The finished loop's counter is reset, so its next entry counts from zero.
      counters_[depth_] = 0;
      --depth_;
    }
  }
  // The exit marker is written whenever the trace is on, including just after it was turned back
  // on.
  if (trace_on_)
    output_.trace_line(in.line, in.code == OpCode::Fpour ? kForExit[options_.language]
                                                         : kWhileExit[options_.language]);
}

void Run::iteration(const Instr& in) {
  if (!trace_on_) return;
  if (limited_ && depth_ > 0) {
    // Example with limit 3: iterations 1 to 3 are traced; the 4th writes three suspension lines
    // and turns the trace off. With the trace off, later iterations are not counted.
    if (++counters_[depth_] > limit_) {
      bool enclosing = false;
      for (int d = 1; d < depth_; ++d) enclosing = enclosing || counters_[d] > limit_;
      if (!enclosing) {
        trace_on_ = false;
        for (int i = 0; i < 3; ++i) output_.trace_line(in.line, kSuspension);
        return;
      }
    }
  }
  output_.trace_line(in.line, kIteration[options_.language]);
  // An Iterp step also shows the loop variable after the marker.
  if (in.code == OpCode::Iterp) show_variable(in.line, in.op1);
}

// ---- calls

const Step* Run::call(const Step& step) {
  const CallInfo& ci = *step.call;
  // Only a faulty call or a traced one needs call_checks.
  if (ci.error != 0 || trace_on_) [[unlikely]]
    call_checks(step);
  if (--poll_countdown_ == 0) poll_stop(step.line);
  Cell* z = push_frame(ci, &step + 1);
  // The formal parameters share their arguments' boxes and objects.
  Cell* formals = z + kFirstZoneCell;
  const CellRef* pass = ci.pass.data();
  const std::size_t n = ci.pass.size();
  // With copy_words the formals are filled by fill_from; otherwise each takes a share of its
  // argument's object.
  if (ci.copy_words) [[likely]] {
    for (std::size_t i = 0; i < n; ++i) memory_.fill_from(formals[i], cell(pass[i]));
  } else {
    for (std::size_t i = 0; i < n; ++i) memory_.fill(formals[i], memory_.share(cell(pass[i])));
  }
  // Character and string pairs are fixed after the plain pass.
  if (!ci.mixed.empty()) [[unlikely]]
    pass_mixed(ci, z);
  // Only Local moves here; the loop reads code and local back from the new top frame.
  bases_[static_cast<int>(CellBase::Local)] = z;
  return ci.steps;
}

// The trace line of a call and the error it raises, in their order.
void Run::call_checks(const Step& step) {
  const CallInfo& ci = *step.call;
  // A missing module raises before its call line is traced; any other error raises after it.
  if (ci.error == errors::kNoSuchModule) raise(ci.error, step.line);
  if (trace_on_) output_.trace_line(step.line, kCall[options_.language], ci.name);
  if (ci.error) raise(ci.error, step.line);
}

// A string given for a character formal: the formal holds the string's first character in a
// box of its own (sharing the string's box would make a character of several bytes).
void Run::pass_mixed(const CallInfo& ci, Cell* z) {
  for (const CallInfo::Mixed& m : ci.mixed) {
    // Only string-to-character pairs whose index is among the passed arguments are changed.
    if (!m.string_to_char || m.index >= ci.pass.size()) continue;
    Cell& formal = z[kFirstZoneCell + m.index];
    const TextBox* b = formal.text_box();
    // Example: "abc" passed for a character formal gives the formal a new box holding "a", and the
    // argument's box is left as is. A one-byte text stays shared.
    if (b && b->text.size() != 1) {
      const char c = Memory::first_char(b->text);
      memory_.set(formal, memory_.new_text(std::string_view(&c, 1)));
    }
  }
}

// Write-back when characters and strings mix: a string argument whose character formal still
// holds the string's first character keeps its text; a character argument given back a string
// keeps its first character.
void Run::give_back_mixed(const CallInfo& ci, Cell* cells) {
  for (std::size_t i = 0; i < ci.back.size(); ++i) {
    Cell& arg = cell(ci.back[i]);
    Cell& formal = cells[kFirstZoneCell + i];
    const auto m = std::find_if(ci.mixed.begin(), ci.mixed.end(),
                                [i](const CallInfo::Mixed& x) { return x.index == i; });
    if (m != ci.mixed.end() && m->string_to_char) {
      const TextBox *a = arg.text_box(), *f = formal.text_box();
      // A formal still equal to the first character leaves the argument its whole string instead
      // of cutting it to one byte.
      if (a && f && f->text.size() == 1 && f->text[0] == Memory::first_char(a->text)) continue;
    }
    memory_.move(arg, formal);
    if (m != ci.mixed.end() && !m->string_to_char) {
      const TextBox* a = arg.text_box();
      // Example: a character argument given back "xyz" stores "x".
      if (a && a->text.size() != 1) memory_.store_char(arg, Memory::first_char(a->text));
    }
  }
}

void Run::grow_frames() {
  const std::size_t n = frame_count();
  frames_.resize(frames_.size() * 2);
  // top_ is rebuilt from its position because resizing can move the vector's storage.
  top_ = frames_.data() + n - 1;
  frames_end_ = frames_.data() + frames_.size();
}

// A return from a call that is not plain, or traced (the loop runs the others); never the main
// algorithm's.
const Step* Run::ret(const Step& step) {
  // The frame is copied before the pop, since top_ then points at the caller's frame.
  const Frame f = *top_--;
  bases_[static_cast<int>(CellBase::Local)] = top_->cells;
  const CallInfo& ci = *(f.resume - 1)->call;
  // Every formal parameter goes back to its argument.
  if (ci.mixed.empty()) [[likely]] {
    Cell* formals = f.cells + kFirstZoneCell;
    const CellRef* back = ci.back.data();
    const std::size_t n = ci.back.size();
    for (std::size_t i = 0; i < n; ++i) memory_.move(cell(back[i]), formals[i]);
  } else {
    give_back_mixed(ci, f.cells);
  }
  memory_.pop_zone(f.cells, ci.zone_size, ci.first_cell);
  if (trace_on_) output_.trace_line(step.line, kReturn[options_.language], ci.name);
  return f.resume;
}

// ---- ends

void Run::normal_end() {
  const Language language = options_.language;
  output_.close_results();
  output_.close_data();
  // Temporary files "$$$n.Tmp" for modules 2 and up are removed from the output directory; a
  // failed remove is ignored.
  for (int n = 2; n <= program_.module_count(); ++n)
    std::remove((options_.output_dir + "$$$" + std::to_string(n) + ".Tmp").c_str());
  // The success line is written only if the trace is on, not while a loop limit has it suspended.
  if (trace_on_) output_.trace_line(0, end_texts::kTraceSuccess[language]);
  output_.close_trace();
  frontend_.message(end_texts::kSuccess[language], tesmir::MessageKind::Information,
                    tesmir::buttons::kOk, 0);
  tesmir::write_outcome(options_.output_dir, tesmir::OutcomeCode::NoError, 0,
                        end_texts::kNoError[language]);
}

void Run::error_report(std::string_view m, int n, bool show_window) {
  const Language language = options_.language;
  const std::string line = std::to_string(n);
  frontend_.set_background(tesmir::kColourDarkRed);
  frontend_.set_caption(end_texts::kErrorCaption[language]);
  // Steps in order: the results file gets the error line, then the window is shown if asked, then
  // the trace gets its header and message. Results and trace are closed before the outcome file is
  // written, and the data file last.
  output_.results().write_line(std::string(end_texts::kResultsPrefix[language]) + std::string(m) +
                               std::string(end_texts::kLineLabel[language]) + line +
                               std::string(end_texts::kLineEnd));
  if (show_window)
    frontend_.message(std::string(end_texts::kResultsPrefix[language]) + "\r" + std::string(m) +
                          std::string(end_texts::kLineLabel[language]) + line +
                          std::string(end_texts::kLineEnd),
                      tesmir::MessageKind::Error, tesmir::buttons::kOk, kErrorPicture);
  if (options_.simulate) {
    // Written whenever simulating, even while a loop limit has the trace suspended.
    output_.trace_line(n, std::string(end_texts::kTraceHeader[language]) + line +
                              std::string(end_texts::kTraceHeaderEnd));
    output_.trace_line(n, m);
  }
  output_.close_results();
  if (options_.simulate) {
    output_.trace_line(n, end_texts::kTraceRunFailure[language]);
    output_.close_trace();
  }
  tesmir::write_outcome(options_.output_dir, tesmir::OutcomeCode::RunError, n, m);
  output_.close_data();
}

void Run::report(const RunError& e) {
  error_report(run_error_text(e.number, options_.language), e.line, true);
}

void Run::report(const Interrupted& e) {
  // A stop asked through the frontend shows no error window.
  error_report(end_texts::kInterrupted[options_.language], e.line, false);
}

void Run::report(const ReadFailure& e) {
  const Language language = options_.language;
  // Unlike error_report, nothing is added to the results file, and the trace lines depend on
  // trace_on_.
  const std::string_view m = end_texts::kReadError[language];
  frontend_.message(m, tesmir::MessageKind::Error, tesmir::buttons::kOk, kErrorPicture);
  tesmir::write_outcome(options_.output_dir, tesmir::OutcomeCode::RunError, e.line, m);
  if (trace_on_) {
    output_.trace_line(e.line, m);
    output_.trace_line(0, end_texts::kTraceReadFailure[language]);
  }
  output_.close_trace();
  output_.close_results();
  output_.close_data();
}

void Run::report(const UnknownOperation& e) {
  // The unknown operation's text follows the message, so the window and outcome file name it.
  const std::string m = std::string(end_texts::kUnknownOperation[options_.language]) + e.op;
  frontend_.message(m, tesmir::MessageKind::Error, tesmir::buttons::kOk, kErrorPicture);
  tesmir::write_outcome(options_.output_dir, tesmir::OutcomeCode::RunError, e.line, m);
  output_.close_results();
  output_.close_trace();
  output_.close_data();
}

}  // namespace ormel
