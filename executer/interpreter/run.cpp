// The dispatch loop, calls and returns, loop markers and the ends of a run.
#include "executer/interpreter/run.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>

#include "common/outcome_file.h"
#include "executer/interpreter/io.h"
#include "executer/interpreter/run_state.h"
#include "executer/interpreter/runtime_errors.h"
#include "executer/interpreter/type_shape.h"

namespace ormel {

using tesmir::Language;
using tesmir::Text3;

namespace {

constexpr Text3 kWhileEntry{" +++ Boucle \"TANTQUE\" ", " +++ \"WHILE\" loop ",
                            " +++ حلقة ‹مادام› "};
constexpr Text3 kWhileExit{" +++ Sortie boucle \"TANTQUE\" ", " +++ Exit loop \"WHILE\" ",
                           " +++ خروج حلقة ‹مادام› "};
constexpr Text3 kForEntry{" +++ Boucle \"POUR\" ", " +++ \"FOR\" loop", " +++ حلقة ‹لكل›  "};
constexpr Text3 kForExit{" +++ Sortie boucle \"POUR\" ", " +++ Exit loop \"FOR\" ",
                         " +++ خروج حلقة ‹لكل› "};
constexpr Text3 kIteration{" --- Itération --- ", " --- Iteration --- ", " --- تكرار --- "};
constexpr std::string_view kSuspension = " .... ";
constexpr Text3 kCondition{" +++ Condition \"Si\" ", " +++ \"If\" Condition ", " +++ الشرط ‹إذا› "};
constexpr Text3 kCall{" >>> Exécution du module ", " >>> Running procedure ",
                      " >>> تشغيل الإجراء "};
constexpr Text3 kReturn{" <<< Fin module ", " <<< End procedure ", " ‹‹‹ نهاية إجراء "};

constexpr int kErrorPicture = 4;
constexpr std::uint32_t kPollEvery = 4096;  // jumps and calls between two clock readings
constexpr std::int64_t kPollNs = 40'000'000;

[[noreturn, gnu::noinline, gnu::cold]] void fail(int number, int line) {
  throw RunError{number, line};
}

inline std::int32_t wrap(std::int64_t v) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

inline std::int32_t int_of(const Cell& c, int line) {
  const Obj* o = c.get();
  if (!o || o->kind != ObjKind::Int) [[unlikely]]
    fail(o ? errors::kTypeMismatch : errors::kNoValue, line);
  return static_cast<const IntBox*>(o)->value;
}

inline std::string_view text_of(const Cell& c, int line) {
  const Obj* o = c.get();
  if (!o || o->kind != ObjKind::Text) [[unlikely]]
    fail(o ? errors::kTypeMismatch : errors::kNoValue, line);
  return static_cast<const TextBox*>(o)->text;
}

// Texts compared on their first 255 bytes, as unsigned bytes, a proper prefix being smaller.
int compare_texts(std::string_view a, std::string_view b) {
  a = a.substr(0, std::min<std::size_t>(a.size(), 255));
  b = b.substr(0, std::min<std::size_t>(b.size(), 255));
  const int c = a.compare(b);  // char_traits<char>::compare works on unsigned char
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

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
  if (ec != std::errc() || end != text.data() + text.size()) return 0;
  return v;
}

std::int64_t now_ns() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

void run(Program& program, const RunOptions& options, tesmir::Frontend& frontend) {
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

std::int32_t Run::int_value(const Operand& o, int line) {
  return int_of(cell(o), line);
}

std::string_view Run::text_value(const Operand& o, int line) {
  return text_of(cell(o), line);
}

void Run::assign(Cell& dst, std::string_view dst_type, const Operand& src, int line) {
  memory_.assign(dst, dst_type, value(src), line);
}

ShownValue Run::shown(const Obj* v, char letter) {
  if (shape::is_scalar(letter)) {
    if (!v) return ShownValue::empty();
    if (v->kind == ObjKind::Int) {
      const std::int32_t i = static_cast<const IntBox*>(v)->value;
      return letter == 'B' ? ShownValue::of_boolean(i != 0) : ShownValue::of_integer(i);
    }
    if (v->kind == ObjKind::Text) {
      const std::string& t = static_cast<const TextBox*>(v)->text;
      if (letter != 'C') return ShownValue::of_text(t);
      return ShownValue::of_text(t.empty() ? std::string_view(" ")
                                           : std::string_view(t).substr(0, 1));
    }
    return ShownValue::empty();
  }
  return ShownValue::of_pointer(ObjectStore::printed_address(v));
}

void Run::show_variable(int line, const Operand& var) {
  show_variable(line, var.name, var.type, value(var));
}

void Run::show_variable(int line, std::string_view name, std::string_view type, const Obj* v) {
  if (!trace_on_) return;
  const Language language = options_.language;
  const char letter = shape::letter(type);
  Lines lines;
  variable_box(lines, name, value_text(shown(v, letter), language));
  if ((letter == '(' || letter == 'H') && v && v->kind == ObjKind::Fields) {
    std::string_view list;
    if (letter == '(') {
      list = shape::field_list(type);
    } else {
      const std::size_t star = type.find('*');
      list = star == std::string_view::npos ? std::string_view() : type.substr(star + 1);
    }
    const auto* block = static_cast<const FieldBlock*>(v);
    const std::vector<shape::Field> fields = shape::fields_of(list);
    std::vector<ShownField> shown_fields;
    for (std::size_t k = 0; k < fields.size(); ++k) {
      ShownField f;
      f.letter = fields[k].letter;
      const Obj* fv = k < static_cast<std::size_t>(block->count) ? block->fields[k].get() : nullptr;
      if (fields[k].is_array()) {
        f.element_letter = fields[k].element;
        if (fv && fv->kind == ObjKind::Array) {
          const auto* a = static_cast<const ArrayObj*>(fv);
          for (std::int32_t i = 0; i < a->count; ++i)
            f.elements.push_back(shown(a->elements[i].get(), f.element_letter));
        }
      } else {
        f.value = shown(fv, f.letter);
      }
      shown_fields.push_back(std::move(f));
    }
    content_lines(lines, ObjectStore::printed_address(v), shown_fields, language);
  }
  for (const std::string& text : lines) output_.trace_line(line, text);
}

// ---- start and loop

void Run::start() {
  limit_ = parse_limit(options_.limit);
  limited_ = options_.simulate && !options_.unlimited;
  counters_.assign(11, 0);
  depth_ = 0;
  random_.seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
  output_.open(options_.output_dir, options_.simulate);
  trace_on_ = options_.simulate;
  decode();
  const std::uint32_t size = modules_.empty() ? 1 : modules_[0].zone_size;
  Cell* main = memory_.push_zone(size);
  frames_.resize(64);
  frames_[0] = {nullptr, 1, main, size};
  frame_count_ = 1;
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
    try {
      start();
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
  file_slots_.close_all();
}

void Run::poll_stop(int line) {
  poll_countdown_ = kPollEvery;
  const std::int64_t now = now_ns();
  if (now - last_poll_ns_ < kPollNs) return;
  last_poll_ns_ = now;
  if (frontend_.stop_requested()) throw Interrupted{line};
}

#define CELL(r) (bases_[(r).v >> 30][(r).v & CellRef::kIndexMask])

void Run::loop() {
  const Instr* code = modules_[0].code.data();
  const Instr* pc = code;
  try {
    for (;;) {
      const Instr& in = *pc;
      switch (in.exec) {
        case Exec::End:
          pc_ = pc;
          return;
        case Exec::Nop:
          ++pc;
          break;
        case Exec::LoopEnter:
          loop_enter(in);
          ++pc;
          break;
        case Exec::LoopExit:
          loop_exit(in);
          ++pc;
          break;
        case Exec::Iteration:
          iteration(in);
          ++pc;
          break;
        case Exec::Condition:
          if (trace_on_) output_.trace_line(in.line, kCondition[options_.language]);
          ++pc;
          break;

        case Exec::InitConst:
          memory_.store_int(CELL(in.a), int_of(CELL(in.c), in.line));
          ++pc;
          break;
        case Exec::InitGeneral:
          memory_.assign(CELL(in.a), in.op1.type, CELL(in.c).get(), in.line);
          ++pc;
          break;

        case Exec::AffInt:
        case Exec::AffIntConst:
          memory_.store_int(CELL(in.a), int_of(CELL(in.c), in.line));
          if (trace_on_) show_variable(in.line, in.op1);
          ++pc;
          break;
        case Exec::AffText: {
          const std::string_view t = text_of(CELL(in.c), in.line);
          Cell& dst = CELL(in.a);
          if (dst.get() != CELL(in.c).get()) memory_.store_text(dst, t);
          if (trace_on_) show_variable(in.line, in.op1);
          ++pc;
          break;
        }
        case Exec::AffChar:
          memory_.store_char(CELL(in.a), Memory::first_char(text_of(CELL(in.c), in.line)));
          if (trace_on_) show_variable(in.line, in.op1);
          ++pc;
          break;
        case Exec::AffClear:
          memory_.clear(CELL(in.a));
          if (trace_on_) show_variable(in.line, in.op1);
          ++pc;
          break;
        case Exec::AffStatic:
          memory_.assign(CELL(in.a), in.op1.type, CELL(in.c).get(), in.line);
          if (trace_on_) show_variable(in.line, in.op1);
          ++pc;
          break;
        case Exec::AffShare: {
          Obj* s = CELL(in.c).get();
          if (in.t1 && !s) fail(errors::kNoValue, in.line);
          memory_.set(CELL(in.a), s);
          if (trace_on_) show_variable(in.line, in.op1);
          ++pc;
          break;
        }

        case Exec::Branch:
          pc = code + (int_of(CELL(in.a), in.line) == 1 ? in.t1 : in.t2);
          break;
        case Exec::Jump:
          if (--poll_countdown_ == 0) {
            pc_ = pc;
            poll_stop(in.line);
          }
          pc = code + in.t1;
          break;

        case Exec::AddInt:
          memory_.store_int(CELL(in.c), wrap(std::int64_t{int_of(CELL(in.a), in.line)} +
                                             int_of(CELL(in.b), in.line)));
          ++pc;
          break;
        case Exec::SubInt:
          memory_.store_int(CELL(in.c), wrap(std::int64_t{int_of(CELL(in.a), in.line)} -
                                             int_of(CELL(in.b), in.line)));
          ++pc;
          break;
        case Exec::MulInt:
          memory_.store_int(CELL(in.c), wrap(std::int64_t{int_of(CELL(in.a), in.line)} *
                                             int_of(CELL(in.b), in.line)));
          ++pc;
          break;
        case Exec::DivInt: {
          const std::int32_t a = int_of(CELL(in.a), in.line), b = int_of(CELL(in.b), in.line);
          if (b == 0) fail(errors::kDivisionByZero, in.line);
          memory_.store_int(CELL(in.c), b == -1 ? wrap(-std::int64_t{a}) : a / b);
          ++pc;
          break;
        }
        case Exec::NegInt:
          memory_.store_int(CELL(in.c), wrap(-std::int64_t{int_of(CELL(in.a), in.line)}));
          ++pc;
          break;
        case Exec::PlusInt:
          memory_.store_int(CELL(in.c), int_of(CELL(in.a), in.line));
          ++pc;
          break;

#define COMPARE_INT(NAME, OP)                                                                  \
  case Exec::NAME:                                                                             \
    memory_.store_int(CELL(in.c), int_of(CELL(in.a), in.line) OP int_of(CELL(in.b), in.line)); \
    ++pc;                                                                                      \
    break;
          COMPARE_INT(EqInt, ==)
          COMPARE_INT(NeInt, !=)
          COMPARE_INT(LtInt, <)
          COMPARE_INT(LeInt, <=)
          COMPARE_INT(GtInt, >)
          COMPARE_INT(GeInt, >=)
#undef COMPARE_INT

        case Exec::CompareText: {
          const int c = compare_texts(text_of(CELL(in.a), in.line), text_of(CELL(in.b), in.line));
          bool r;
          switch (static_cast<OpCode>(in.t1)) {
            case OpCode::Lt:
              r = c < 0;
              break;
            case OpCode::Le:
              r = c <= 0;
              break;
            case OpCode::Gt:
              r = c > 0;
              break;
            case OpCode::Ge:
              r = c >= 0;
              break;
            case OpCode::Eq:
              r = c == 0;
              break;
            default:
              r = c != 0;
              break;
          }
          memory_.store_int(CELL(in.c), r);
          ++pc;
          break;
        }
        case Exec::EqRef:
          memory_.store_int(CELL(in.c), CELL(in.a).get() == CELL(in.b).get());
          ++pc;
          break;
        case Exec::NeRef:
          memory_.store_int(CELL(in.c), CELL(in.a).get() != CELL(in.b).get());
          ++pc;
          break;
        case Exec::OtherRef:
          memory_.store_int(CELL(in.c), 0);
          ++pc;
          break;
        case Exec::SignText: {
          const std::string copy(text_of(CELL(in.a), in.line));
          memory_.store_text(CELL(in.c), copy);
          ++pc;
          break;
        }
        case Exec::SignRef:
          memory_.set(CELL(in.c), CELL(in.a).get());
          ++pc;
          break;

        case Exec::Concat: {
          const std::string_view x = text_of(CELL(in.a), in.line);
          const std::string_view y = text_of(CELL(in.b), in.line);
          TextBox& r = memory_.own_text(CELL(in.c));
          const char* own = r.text.data();
          if (own == x.data() || own == y.data()) {
            std::string joined;
            joined.reserve(x.size() + y.size());
            joined.append(x).append(y);
            memory_.store_text(CELL(in.c), joined);
          } else {
            const std::size_t old = r.text.size(), now = x.size() + y.size();
            if (now > old) memory_.reserve(now - old);
            r.text.assign(x).append(y);
            if (old > now) memory_.unreserve(old - now);
          }
          ++pc;
          break;
        }
        case Exec::And:
          memory_.store_int(CELL(in.c), wrap(std::int64_t{int_of(CELL(in.a), in.line)} *
                                             int_of(CELL(in.b), in.line)));
          ++pc;
          break;
        case Exec::Or: {
          const std::int64_t s =
              std::int64_t{int_of(CELL(in.a), in.line)} + int_of(CELL(in.b), in.line);
          memory_.store_int(CELL(in.c), wrap(std::min<std::int64_t>(s, 1)));
          ++pc;
          break;
        }
        case Exec::Not:
          memory_.store_int(CELL(in.c), int_of(CELL(in.a), in.line) == 0);
          ++pc;
          break;

        case Exec::Write:
          pc_ = pc;
          write_statement(*this, in);
          ++pc;
          break;
        case Exec::Read:
          pc_ = pc;
          read_statement(*this, in);
          ++pc;
          break;
        case Exec::Call:
          pc_ = pc;
          pc = call(in);
          code = modules_[top().module - 1].code.data();
          break;
        case Exec::Return:
          pc_ = pc;
          pc = ret(in);
          if (!pc) return;
          code = modules_[top().module - 1].code.data();
          break;

        case Exec::RandomNumber: {
          const std::int32_t n = int_of(CELL(in.a), in.line);
          std::int32_t v = 0;
          if (n > 0) v = std::uniform_int_distribution<std::int32_t>(0, n - 1)(random_);
          memory_.store_int(CELL(in.c), v);
          ++pc;
          break;
        }
        case Exec::RandomString: {
          const std::int32_t n = int_of(CELL(in.a), in.line);
          TextBox& r = memory_.own_text(CELL(in.c));
          const std::size_t old = r.text.size(), now = n > 0 ? static_cast<std::size_t>(n) : 0;
          if (now > old) memory_.reserve(now - old);
          r.text.clear();
          r.text.reserve(now);
          std::uniform_int_distribution<int> coin(0, 1), letter(0, 25);
          for (std::size_t i = 0; i < now; ++i) {
            const char base = coin(random_) ? 'A' : 'a';
            r.text.push_back(static_cast<char>(base + letter(random_)));
          }
          if (old > now) memory_.unreserve(old - now);
          ++pc;
          break;
        }
        case Exec::Length:
          memory_.store_int(CELL(in.c), static_cast<std::int32_t>(std::min<std::size_t>(
                                            text_of(CELL(in.a), in.line).size(),
                                            std::numeric_limits<std::int32_t>::max())));
          ++pc;
          break;
        case Exec::Mod: {
          const std::int32_t a = int_of(CELL(in.a), in.line), b = int_of(CELL(in.b), in.line);
          if (b == 0) fail(errors::kDivisionByZero, in.line);
          memory_.store_int(CELL(in.c), b == -1 ? 0 : a % b);
          ++pc;
          break;
        }
        case Exec::Min:
          memory_.store_int(CELL(in.c),
                            std::min(int_of(CELL(in.a), in.line), int_of(CELL(in.b), in.line)));
          ++pc;
          break;
        case Exec::Max:
          memory_.store_int(CELL(in.c),
                            std::max(int_of(CELL(in.a), in.line), int_of(CELL(in.b), in.line)));
          ++pc;
          break;
        case Exec::Exp:
          memory_.store_int(CELL(in.c),
                            power(int_of(CELL(in.a), in.line), int_of(CELL(in.b), in.line)));
          ++pc;
          break;
        case Exec::Caract: {
          const std::string_view s = text_of(CELL(in.a), in.line);
          const std::int32_t i = int_of(CELL(in.b), in.line);
          if (i < 1 || static_cast<std::size_t>(i) > s.size()) fail(errors::kStringIndex, in.line);
          memory_.store_char(CELL(in.c), s[i - 1]);
          ++pc;
          break;
        }

        case Exec::DeclareArray: {
          std::vector<std::int32_t> bounds;
          for (const Operand& o : in.list) bounds.push_back(int_value(o, in.line));
          memory_.set(CELL(in.a), objects().new_array(bounds));
          ++pc;
          break;
        }
        case Exec::DeclareStructure:
          memory_.set(CELL(in.a), objects().new_field_block(shape::field_list(in.op1.type)));
          ++pc;
          break;

        case Exec::Machine: {
          pc_ = pc;
          const MachineHandler handler = machines_.get(in.code);
          if (!handler) throw UnknownOperation{std::string(in.op_text), in.line};
          handler(*this, in);
          ++pc;
          break;
        }
        case Exec::Unknown:
          throw UnknownOperation{std::string(in.op_text), in.line};
      }
    }
  } catch (const std::bad_alloc&) {
    throw RunError{errors::kNoMemory, pc->line};
  }
}

// ---- loops

void Run::loop_enter(const Instr& in) {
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
    if (!trace_on_) {
      bool enclosing = false;
      for (int d = 1; d < depth_; ++d) enclosing = enclosing || counters_[d] > limit_;
      if (!enclosing) trace_on_ = true;
    }
    if (depth_ > 0) {
      counters_[depth_] = 0;
      --depth_;
    }
  }
  if (trace_on_)
    output_.trace_line(in.line, in.code == OpCode::Fpour ? kForExit[options_.language]
                                                         : kWhileExit[options_.language]);
}

void Run::iteration(const Instr& in) {
  if (!trace_on_) return;
  if (limited_ && depth_ > 0) {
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
  if (in.code == OpCode::Iterp) show_variable(in.line, in.op1);
}

// ---- calls

const Instr* Run::call(const Instr& in) {
  const CallInfo& ci = *in.call;
  if (ci.error == errors::kNoSuchModule) fail(ci.error, in.line);
  if (trace_on_) output_.trace_line(in.line, std::string(kCall[options_.language]) + ci.name);
  if (ci.error) fail(ci.error, in.line);
  if (--poll_countdown_ == 0) poll_stop(in.line);
  const DecodedModule& callee = modules_[ci.callee - 1];
  if (frame_count_ == frames_.size()) frames_.resize(frames_.size() * 2);
  Cell* z = memory_.push_zone(callee.zone_size);
  frames_[frame_count_++] = {&in + 1, ci.callee, z, callee.zone_size};
  const std::size_t n = std::min<std::size_t>(ci.args.size(), callee.zone_size - 3);
  for (std::size_t i = 0; i < n; ++i) memory_.set(z[3 + i], cell(ci.args[i]).get());
  bases_[static_cast<int>(CellBase::Local)] = z;
  return callee.code.data();
}

const Instr* Run::ret(const Instr& in) {
  if (frame_count_ <= 1) return nullptr;  // no caller: the run ends here
  const Frame f = frames_[--frame_count_];
  bases_[static_cast<int>(CellBase::Local)] = top().cells;
  const DecodedModule& returning = modules_[f.module - 1];
  const CallInfo& ci = *(f.resume - 1)->call;
  const std::size_t k = std::min<std::size_t>(
      {static_cast<std::size_t>(std::max(returning.formal_count, 0)), ci.args.size(), f.size - 3});
  for (std::size_t i = 0; i < k; ++i) {
    const Operand& arg = ci.args[i];
    if (!arg.is_object() || arg.is_constant()) continue;
    memory_.move(cell(arg), f.cells[3 + i]);
  }
  memory_.pop_zone(f.cells, f.size);
  if (trace_on_)
    output_.trace_line(in.line, std::string(kReturn[options_.language]) + returning.name);
  return f.resume;
}

// ---- ends

void Run::normal_end() {
  const Language language = options_.language;
  output_.close_results();
  output_.close_data();
  for (int n = 2; n <= program_.module_count(); ++n)
    std::remove((options_.output_dir + "$$$" + std::to_string(n) + ".Tmp").c_str());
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
  output_.results().write_line(std::string(end_texts::kResultsPrefix[language]) + std::string(m) +
                               std::string(end_texts::kLineLabel[language]) + line +
                               std::string(end_texts::kLineEnd));
  if (show_window)
    frontend_.message(std::string(end_texts::kResultsPrefix[language]) + "\r" + std::string(m) +
                          std::string(end_texts::kLineLabel[language]) + line +
                          std::string(end_texts::kLineEnd),
                      tesmir::MessageKind::Error, tesmir::buttons::kOk, kErrorPicture);
  if (options_.simulate) {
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
  error_report(end_texts::kInterrupted[options_.language], e.line, false);
}

void Run::report(const ReadFailure& e) {
  const Language language = options_.language;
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
  const std::string m = std::string(end_texts::kUnknownOperation[options_.language]) + e.op;
  frontend_.message(m, tesmir::MessageKind::Error, tesmir::buttons::kOk, kErrorPicture);
  tesmir::write_outcome(options_.output_dir, tesmir::OutcomeCode::RunError, e.line, m);
  output_.close_results();
  output_.close_trace();
  output_.close_data();
}

}  // namespace ormel
