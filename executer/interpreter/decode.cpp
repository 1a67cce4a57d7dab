// Loading: constants get their boxes, every module's quadruples become instructions with their
// operands resolved, calls are checked once.
#include <algorithm>
#include <limits>
#include <new>

#include "common/arabic_name.h"
#include "executer/compiler/type_strings.h"
#include "executer/interpreter/run_state.h"

namespace ormel {

namespace {

bool is_int_letter(char c) {
  return c == 'E' || c == 'B';
}

// The value box of a numeric constant's text: VRAI 1, FAUX 0, NIL none, digits their value
// (wrapping like every integer of the run).
bool numeric_value(std::string_view text, std::int32_t& value) {
  if (text == "VRAI") {
    value = 1;
    return true;
  }
  if (text == "FAUX") {
    value = 0;
    return true;
  }
  if (text == "NIL") return false;
  std::uint32_t v = 0;
  for (char c : text)
    if (c >= '0' && c <= '9') v = v * 10u + static_cast<std::uint32_t>(c - '0');
  value = static_cast<std::int32_t>(v);
  return true;
}

// Operations whose step depends on nothing but their code, and which operand names their
// parameter list (0: none).
struct PlainOp {
  OpCode code;
  Exec exec;
  int list_operand;
};

constexpr PlainOp kPlainOps[] = {
    {OpCode::Tque, Exec::LoopEnter, 0},
    {OpCode::Pour, Exec::LoopEnter, 0},
    {OpCode::Fintque, Exec::LoopExit, 0},
    {OpCode::Fpour, Exec::LoopExit, 0},
    {OpCode::Itertq, Exec::Iteration, 0},
    {OpCode::Iterp, Exec::Iteration, 0},
    {OpCode::Si, Exec::Condition, 0},
    {OpCode::Proc, Exec::Nop, 0},
    {OpCode::AddE, Exec::AddInt, 0},
    {OpCode::SubE, Exec::SubInt, 0},
    {OpCode::MulE, Exec::MulInt, 0},
    {OpCode::DivE, Exec::DivInt, 0},
    {OpCode::AddS, Exec::Concat, 0},
    {OpCode::Ecrire, Exec::Write, 1},
    {OpCode::Lire, Exec::Read, 1},
    {OpCode::Ret, Exec::Return, 0},
    {OpCode::AleaNombre, Exec::RandomNumber, 0},
    {OpCode::AleaChaine, Exec::RandomString, 0},
    {OpCode::LongChaine, Exec::Length, 0},
    {OpCode::Mod, Exec::Mod, 0},
    {OpCode::Min, Exec::Min, 0},
    {OpCode::Max, Exec::Max, 0},
    {OpCode::Exp, Exec::Exp, 0},
    {OpCode::Caract, Exec::Caract, 0},
    {OpCode::Dt, Exec::DeclareArray, 2},
    {OpCode::Ds, Exec::DeclareStructure, 0},
    {OpCode::Unknown, Exec::Unknown, 0},
    // Machine operations that carry a list; every other one runs without.
    {OpCode::Element, Exec::Machine, 2},
    {OpCode::AffElement, Exec::Machine, 2},
    {OpCode::InitVect, Exec::Machine, 2},
    {OpCode::InitTab, Exec::Machine, 2},
    {OpCode::InitStruct, Exec::Machine, 2},
    {OpCode::CreerListe, Exec::Machine, 2},
    {OpCode::CreerListebi, Exec::Machine, 2},
    {OpCode::CreerPile, Exec::Machine, 2},
    {OpCode::CreerFile, Exec::Machine, 2},
    {OpCode::CreerArb, Exec::Machine, 2},
    {OpCode::CreerArm, Exec::Machine, 2},
};

// Index of the instruction a jump to quadruple `q` lands on (past the end: the End
// instruction).
std::int32_t jump_target(std::int32_t q, std::int32_t count) {
  return q < 1 || q > count ? count : q - 1;
}

std::span<const Operand> list_of(const DecodedModule& d, std::int32_t j) {
  if (j < 1 || j > static_cast<std::int32_t>(d.lists.size())) return {};
  return d.lists[j - 1];
}

// `Aff`: by the destination's letter, or by the constant source's.
void decode_assignment(Instr& in) {
  const char dst = in.op1.letter();
  const char src = in.op3.letter();
  if (in.op3.is_constant()) {
    if (src == 'W')
      in.exec = Exec::AffClear;
    else if (is_text_letter(src))
      in.exec = dst == 'C' ? Exec::AffChar : Exec::AffText;
    else
      in.exec = Exec::AffIntConst;
  } else if (is_int_letter(dst)) {
    in.exec = Exec::AffInt;
  } else if (dst == 'C') {
    in.exec = Exec::AffChar;
  } else if (dst == 'S') {
    in.exec = Exec::AffText;
  } else if (is_static_array(in.op1.type) || is_static_structure(in.op1.type)) {
    in.exec = Exec::AffStatic;
  } else {
    in.exec = Exec::AffShare;
    // A source that must hold a value (scalar or static): error 12 when empty.
    in.t1 =
        is_scalar_letter(src) || is_static_array(in.op3.type) || is_static_structure(in.op3.type);
  }
}

// `B` on a constant is a jump; `Br` always is.
void decode_jump(Instr& in, const Quad& quad, std::int32_t count) {
  if (in.code == OpCode::Br) {
    in.exec = Exec::Jump;
    in.t1 = jump_target(quad.o1, count);
  } else if (in.op1.is_constant()) {
    in.exec = Exec::Jump;
    in.t1 = jump_target(in.op1.text == "VRAI" ? quad.o2 : quad.o3, count);
    in.t2 = 0;
  } else {
    in.exec = Exec::Branch;
    in.t1 = jump_target(quad.o2, count);
    in.t2 = jump_target(quad.o3, count);
  }
}

// Which results of a text comparison (-1, 0, 1: bits 0, 1, 2) make an operator true.
std::int32_t text_truth_mask(OpCode op) {
  static constexpr std::pair<OpCode, std::int32_t> kMasks[] = {
      {OpCode::Lt, 0b001}, {OpCode::Le, 0b011}, {OpCode::Gt, 0b100},
      {OpCode::Ge, 0b110}, {OpCode::Eq, 0b010}, {OpCode::Ne, 0b101}};
  for (const auto& [code, mask] : kMasks)
    if (code == op) return mask;
  return 0b101;
}

Exec sign_exec(const Instr& in) {
  const char l1 = in.op1.letter();
  if (is_int_letter(l1)) return in.code == OpCode::NegU ? Exec::NegInt : Exec::PlusInt;
  return is_text_letter(l1) ? Exec::SignText : Exec::SignRef;
}

// Comparisons: integers by their operator, texts by one step that holds the operator's truth
// mask in t1,
// references by equality.
void decode_comparison(Instr& in) {
  static constexpr std::pair<OpCode, Exec> kIntCompare[] = {{OpCode::Lt, Exec::LtInt},
                                                            {OpCode::Le, Exec::LeInt},
                                                            {OpCode::Gt, Exec::GtInt},
                                                            {OpCode::Ge, Exec::GeInt},
                                                            {OpCode::Eq, Exec::EqInt}};
  const bool differ = in.code == OpCode::Sharp || in.code == OpCode::Ne || in.code == OpCode::NotEq;
  const char l1 = in.op1.letter();
  if (is_int_letter(l1)) {
    in.exec = Exec::NeInt;
    for (const auto& [code, exec] : kIntCompare)
      if (code == in.code) in.exec = exec;
  } else if (is_text_letter(l1)) {
    in.exec = Exec::CompareText;
    in.t1 = text_truth_mask(differ ? OpCode::Ne : in.code);
  } else {
    in.exec = in.code == OpCode::Eq ? Exec::EqRef : differ ? Exec::NeRef : Exec::OtherRef;
  }
}

// Operations that store a word into their third operand.
constexpr Exec kIntoInteger[] = {
    Exec::AddInt,   Exec::SubInt, Exec::MulInt,      Exec::DivInt, Exec::NegInt,
    Exec::PlusInt,  Exec::EqInt,  Exec::NeInt,       Exec::LtInt,  Exec::LeInt,
    Exec::GtInt,    Exec::GeInt,  Exec::CompareText, Exec::EqRef,  Exec::NeRef,
    Exec::OtherRef, Exec::And,    Exec::Or,          Exec::Not,    Exec::RandomNumber,
    Exec::Length,   Exec::Mod,    Exec::Min,         Exec::Max,    Exec::Exp};

}  // namespace

void Run::decode() {
  load_constants();
  modules_.assign(static_cast<std::size_t>(program_.module_count()), DecodedModule{});
  // Names and zone sizes first: operands of every module may name module 1's objects.
  for (int m = 1; m <= program_.module_count(); ++m) name_module(m);
  for (int m = 1; m <= program_.module_count(); ++m) decode_module(m);
  fuse_stores();
  fold_indexes();
  fuse_pointer_stores();
  for (DecodedModule& d : modules_) {
    make_steps(d);
    object_steps(d);
  }
  link_calls();
  fuse_appends();
  mark_word_zones();
  // While the main algorithm's steps run, its zone is the current one: its cells are local.
  // Its return has no caller to go back to: it ends the run.
  if (!modules_.empty())
    for (Step& s : modules_[0].steps) {
      for (CellRef* r : {&s.a, &s.b, &s.c})
        if (r->base() == CellBase::Main) *r = CellRef::make(CellBase::Local, r->index());
      if (s.exec == Exec::Return) s.exec = Exec::End;
    }
  for (DecodedModule& d : modules_) localize_steps(d);
}

// Constants: numeric list, then string list, then the truth values 0 and 1 that ET, OU and
// NON take from a constant (1 when its text is "VRAI", whatever its number).
void Run::load_constants() {
  const std::size_t n_numeric = program_.numeric_constants.size();
  const std::size_t n_texts = program_.string_constants.size();
  constants_ = std::vector<Cell>(n_numeric + n_texts + 2);
  auto hold = [this](Cell& c, Obj* box) {
    box->flags |= Obj::kConstant;
    memory_.set(c, box);
  };
  for (std::int32_t truth = 0; truth <= 1; ++truth)
    hold(constants_[n_numeric + n_texts + static_cast<std::size_t>(truth)], memory_.new_int(truth));
  for (std::size_t r = 0; r < n_numeric; ++r) {
    std::int32_t v;
    if (numeric_value(program_.numeric_constants[r].text, v))
      hold(constants_[r], memory_.new_int(v));
  }
  for (std::size_t r = 0; r < n_texts; ++r)
    hold(constants_[n_numeric + r], memory_.new_text(program_.string_constants[r].text));
}

// The truth value a logical operand reads: a constant's by its text.
CellRef Run::truth_cell(const Operand& o) const {
  if (!o.is_constant()) return o.ref;
  const std::size_t first = program_.numeric_constants.size() + program_.string_constants.size();
  return CellRef::make(CellBase::Constant, static_cast<std::uint32_t>(first + (o.text == "VRAI")));
}

// Object names as the trace writes them and the size of one activation.
void Run::name_module(int m) {
  const bool arabic = options_.language == tesmir::Language::Arabic;
  const Module& mod = program_.module(m);
  const ModuleTables& t = mod.tables;
  DecodedModule& d = modules_[m - 1];
  d.number = m;
  d.name = arabic ? tesmir::arabic_name(mod.name) : mod.name;
  d.names.assign(t.objects.size() + 1, std::string());
  for (std::size_t i = 1; i <= t.objects.size(); ++i)
    d.names[i] = temporary_name(static_cast<int>(i), arabic);
  for (std::size_t k = 0; k < t.ident_names.size() && k < t.ident_objects.size(); ++k) {
    const std::int32_t o = t.ident_objects[k];
    if (o < 1 || o > static_cast<std::int32_t>(t.objects.size())) continue;
    // The first identifier of an object names it.
    if (d.names[o] == temporary_name(o, arabic))
      d.names[o] = arabic ? tesmir::arabic_name(t.ident_names[k]) : t.ident_names[k];
  }
  std::int64_t size = std::max<std::int64_t>(mod.zone_length, kFirstZoneCell);
  std::int64_t first = kFirstZoneCell;
  for (const ObjectEntry& e : t.objects) {
    if (e.kind == 'L' || e.kind == 'X' || e.kind == 'Y')
      size = std::max<std::int64_t>(size, e.address);
    if (e.kind != 'C' && e.kind != ' ' && e.address >= 0)
      first = std::min<std::int64_t>(first, e.address);
  }
  d.first_cell = static_cast<std::uint32_t>(first);
  d.zone_size = static_cast<std::uint32_t>(std::min<std::int64_t>(size + 1, CellRef::kIndexMask));
  if (!t.quads.empty() && t.quads.front().op == OpCode::Proc) d.formal_count = t.quads.front().o1;
}

// The operand `object` of module m's quadruple: flag 1 names module m's table, 0 the main
// algorithm's.
Operand Run::resolve(int m, std::int32_t object, std::uint8_t flag) const {
  Operand o;
  o.raw = object;
  o.flag = flag;
  const int table = (flag == 1 && m != 1) ? m : 1;
  const ModuleTables& t = program_.module(table).tables;
  if (object < 1 || object > static_cast<std::int32_t>(t.objects.size())) return o;
  const ObjectEntry& e = t.objects[object - 1];
  if (e.kind == ' ') return o;
  o.kind = e.kind;
  o.type = t.type_of(object);
  o.name = modules_[table - 1].names[object];
  if (e.kind == 'C') {
    const std::size_t n_numeric = program_.numeric_constants.size();
    const bool text = is_text_letter(o.letter());
    const std::size_t rank = static_cast<std::size_t>(e.address);
    const std::size_t count = text ? program_.string_constants.size() : n_numeric;
    if (e.address >= 1 && rank <= count) {
      o.ref = CellRef::make(CellBase::Constant,
                            static_cast<std::uint32_t>((text ? n_numeric : 0) + rank - 1));
      o.text = text ? std::string_view(program_.string_constants[rank - 1].text)
                    : std::string_view(program_.numeric_constants[rank - 1].text);
    }
    return o;
  }
  if (e.address >= 0)
    o.ref = CellRef::make(table == 1 ? CellBase::Main : CellBase::Local,
                          static_cast<std::uint32_t>(e.address));
  return o;
}

// Module m's parameter lists and quadruples as instructions, then its End instruction.
void Run::decode_module(int m) {
  const ModuleTables& t = program_.module(m).tables;
  DecodedModule& d = modules_[m - 1];
  d.lists.resize(t.lists.size());
  for (std::size_t j = 0; j < t.lists.size(); ++j)
    for (const ParamNode& node : t.lists[j])
      d.lists[j].push_back(resolve(m, node.object, node.flag));

  const auto count = static_cast<std::int32_t>(t.quads.size());
  d.calls.reserve(t.quads.size());  // instructions point into it
  d.code.resize(t.quads.size() + 1);
  for (std::int32_t q = 0; q < count; ++q) {
    const Quad& quad = t.quads[q];
    Instr& in = d.code[q];
    in.code = quad.op;
    in.op_text = quad.spelling();
    in.line = quad.line;
    in.quad_index = q + 1;
    in.module = m;
    in.op1 = resolve(m, quad.o1, quad.f1);
    in.op2 = resolve(m, quad.o2, quad.f2);
    in.op3 = resolve(m, quad.o3, quad.f3);
    in.a = in.op1.ref;
    in.b = in.op2.ref;
    in.c = in.op3.ref;
    in.element = element_type(in.op1.type);
    decode_instr(d, quad, count, in);
  }
  Instr& end = d.code[count];
  end.exec = Exec::End;
  end.code = OpCode::Unknown;
  end.quad_index = count + 1;
  end.module = m;
  end.line = count > 0 ? t.quads[count - 1].line : 0;
}

// The step an instruction runs, chosen from its code and its operands' types.
void Run::decode_instr(DecodedModule& d, const Quad& quad, std::int32_t count, Instr& in) {
  switch (in.code) {
    case OpCode::Init:
      in.exec = in.op3.is_constant() && is_int_letter(in.op3.letter()) ? Exec::InitConst
                                                                       : Exec::InitGeneral;
      return;
    case OpCode::Aff:
      decode_assignment(in);
      return;
    case OpCode::B:
    case OpCode::Br:
      decode_jump(in, quad, count);
      return;
    case OpCode::NegU:
    case OpCode::PlusU:
      in.exec = sign_exec(in);
      return;
    case OpCode::Lt:
    case OpCode::Le:
    case OpCode::Gt:
    case OpCode::Ge:
    case OpCode::Sharp:
    case OpCode::Ne:
    case OpCode::Eq:
    case OpCode::NotEq:
      decode_comparison(in);
      return;
    case OpCode::Et:
    case OpCode::Ou:
      in.exec = in.code == OpCode::Et ? Exec::And : Exec::Or;
      in.a = truth_cell(in.op1);
      in.b = truth_cell(in.op2);
      return;
    case OpCode::Non:
      in.exec = Exec::Not;
      in.a = truth_cell(in.op1);
      return;
    case OpCode::Appel:
      in.exec = Exec::Call;
      in.list = list_of(d, quad.o2);
      d.calls.push_back(check_call(in, quad.o3));
      in.call = &d.calls.back();
      return;
    default:
      break;
  }
  in.exec = Exec::Machine;
  for (const PlainOp& p : kPlainOps)
    if (p.code == in.code) {
      in.exec = p.exec;
      if (p.list_operand != 0) in.list = list_of(d, p.list_operand == 1 ? quad.o1 : quad.o2);
      break;
    }
}

// A call's callee and the error it must raise, if any: no such module, another number of
// arguments, or an argument whose type its formal parameter does not take.
CallInfo Run::check_call(const Instr& in, std::int32_t arg_count) const {
  CallInfo ci;
  ci.args = in.list;
  const std::string_view name = in.op1.text;
  for (int k = 2; k <= program_.module_count() && ci.callee == 0; ++k)
    if (program_.module(k).name == name && in.op1.is_constant()) ci.callee = k;
  if (ci.callee == 0) {
    ci.error = errors::kNoSuchModule;
    return ci;
  }
  const DecodedModule& callee = modules_[ci.callee - 1];
  ci.name = callee.name;
  if (arg_count != callee.formal_count) {
    ci.error = errors::kArgumentCount;
    return ci;
  }
  const ModuleTables& ct = program_.module(ci.callee).tables;
  const std::span<const ParamNode> formals =
      ct.lists.empty() ? std::span<const ParamNode>() : std::span<const ParamNode>(ct.lists[0]);
  for (std::int32_t i = 0; i < arg_count && ci.error == 0; ++i) {
    const std::string_view arg =
        static_cast<std::size_t>(i) < in.list.size() ? in.list[i].type : std::string_view();
    std::string_view formal;
    if (static_cast<std::size_t>(i) < formals.size()) {
      const std::int32_t fo = formals[i].object;
      if (fo >= 1 && fo <= static_cast<std::int32_t>(ct.objects.size())) formal = ct.type_of(fo);
    }
    if (!argument_fits(arg, formal)) ci.error = errors::kTypeMismatch;
  }
  return ci;
}

// What the loop needs for each call, once every module has its steps: the callee's steps and
// zone, the cells passed and given back, the characters and strings that mix.
void Run::link_calls() {
  for (DecodedModule& d : modules_)
    for (CallInfo& ci : d.calls) {
      if (ci.callee == 0) continue;
      const DecodedModule& callee = modules_[ci.callee - 1];
      ci.steps = callee.steps.data();
      ci.zone_size = callee.zone_size;
      ci.first_cell = callee.first_cell;
      const std::size_t room = callee.zone_size - kFirstZoneCell;
      const ModuleTables& ct = program_.module(ci.callee).tables;
      for (std::size_t i = 0; i < ci.args.size() && i < room; ++i) {
        const Operand& arg = ci.args[i];
        ci.pass.push_back(arg.ref);
        if (i < static_cast<std::size_t>(std::max(callee.formal_count, 0)))
          ci.back.push_back(arg.is_object() && !arg.is_constant() ? arg.ref : CellRef::sink());
        if (ct.lists.empty() || i >= ct.lists[0].size()) continue;
        const std::int32_t fo = ct.lists[0][i].object;
        if (fo < 1 || fo > static_cast<std::int32_t>(ct.objects.size())) continue;
        const char a = arg.letter(), f = type_class(ct.type_of(fo));
        if (is_text_letter(a) && is_text_letter(f) && a != f)
          ci.mixed.push_back({static_cast<std::uint32_t>(i), a == 'S'});
      }
      ci.copy_words = &d != &modules_[0];
      for (std::size_t i = 0; i < ci.pass.size() && ci.copy_words; ++i) {
        const CellRef r = ci.pass[i];
        if (r.base() == CellBase::Main) ci.copy_words = false;
        for (std::size_t j = 0; j < i; ++j)
          if (ci.pass[j].v == r.v) ci.copy_words = false;
      }
      ci.plain = ci.error == 0 && ci.mixed.empty() && ci.copy_words;
    }
}

void Run::make_steps(DecodedModule& d) const {
  // Markers and stores done by the operation before them do nothing in a plain execution: no
  // step for them, jumps go to what follows.
  const bool plain = !options_.simulate;
  auto idle = [plain](Exec e) {
    return e == Exec::Nop ||
           (plain && (e == Exec::LoopEnter || e == Exec::LoopExit || e == Exec::Iteration ||
                      e == Exec::Condition || e == Exec::Shown));
  };
  std::vector<std::int32_t> step_of(d.code.size());
  d.steps.clear();
  for (std::size_t q = 0; q < d.code.size(); ++q) {
    const Instr& in = d.code[q];
    step_of[q] = static_cast<std::int32_t>(d.steps.size());
    if (idle(in.exec) && in.exec != Exec::End) continue;
    d.steps.push_back({in.exec, in.line, in.a, in.b, in.c, in.t1, in.t2, 0, &in, in.call});
  }
  // Jump targets in bytes from the first step: the loop adds them without a multiplication.
  if (d.steps.size() > std::numeric_limits<std::int32_t>::max() / sizeof(Step))
    throw std::bad_alloc();
  constexpr auto kStep = static_cast<std::int32_t>(sizeof(Step));
  auto target = [&d](std::int32_t offset) -> Step& {
    return d.steps[static_cast<std::size_t>(offset / kStep)];
  };
  for (Step& s : d.steps)
    if (s.exec == Exec::Branch || s.exec == Exec::Jump) {
      s.t1 = step_of[s.t1] * kStep;
      s.t2 = s.exec == Exec::Branch ? step_of[s.t2] * kStep : 0;
    }
  std::vector<bool> landing(d.steps.size(), false);
  for (const Step& s : d.steps)
    if (s.exec == Exec::Branch || s.exec == Exec::Jump) {
      landing[static_cast<std::size_t>(s.t1 / kStep)] = true;
      if (s.exec == Exec::Branch) landing[static_cast<std::size_t>(s.t2 / kStep)] = true;
    }
  // A comparison (integers, texts, pointers) or a NON whose result the next step tests: one
  // step does both (for texts, the operator's mask moves to k).
  for (std::size_t i = 0; i + 1 < d.steps.size(); ++i) {
    Step& s = d.steps[i];
    const Step& next = d.steps[i + 1];
    if (next.exec != Exec::Branch || next.a.v != s.c.v) continue;
    static constexpr std::pair<Exec, Exec> kFused[] = {{Exec::EqInt, Exec::EqIntBranch},
                                                       {Exec::NeInt, Exec::NeIntBranch},
                                                       {Exec::LtInt, Exec::LtIntBranch},
                                                       {Exec::LeInt, Exec::LeIntBranch},
                                                       {Exec::GtInt, Exec::GtIntBranch},
                                                       {Exec::GeInt, Exec::GeIntBranch},
                                                       {Exec::CompareText, Exec::CompareTextBranch},
                                                       {Exec::Not, Exec::NotBranch},
                                                       {Exec::EqRef, Exec::EqRefBranch},
                                                       {Exec::NeRef, Exec::NeRefBranch}};
    for (const auto& [plain_exec, fused] : kFused)
      if (s.exec == plain_exec) {
        if (s.exec == Exec::CompareText) s.k = s.t1;  // the operator's mask
        // A pointer against NIL reads one cell.
        if (s.exec == Exec::EqRef || s.exec == Exec::NeRef)
          s.k = s.instr->op2.is_nil_constant() && s.b.base() == CellBase::Constant;
        s.exec = fused;
        s.t1 = next.t1;
        s.t2 = next.t2;
        // A result that only the branch reads goes nowhere.
        if (!landing[i + 1] && s.instr->op3.kind == 'X' && uses_of(d, s.c) == 2) s.c = kDiscardRef;
      }
  }
  // CARACT into a temporary that only the next step, such a comparison, reads (a character
  // searched in a text): one step, the character compared where it is. a and b stay CARACT's,
  // c becomes the other operand, k the operator's mask and the character's side (bit 0:
  // second).
  for (std::size_t i = 0; i + 1 < d.steps.size(); ++i) {
    Step& s = d.steps[i];
    const Step& next = d.steps[i + 1];
    if (s.exec != Exec::Caract || next.exec != Exec::CompareTextBranch || landing[i + 1] ||
        next.line != s.line || next.c.v != kDiscardRef.v ||
        (next.a.v == s.c.v) == (next.b.v == s.c.v) || uses_of(d, s.c) != 2)
      continue;
    const bool second = next.b.v == s.c.v;
    s.exec = Exec::CaractBranch;
    s.k = next.k * 2 + (second ? 1 : 0);
    s.c = second ? next.a : next.b;
    s.t1 = next.t1;
    s.t2 = next.t2;
  }
  // An integer constant operand read once, here: its box never changes. A constant first
  // operand of + and * changes places with the second.
  static constexpr std::pair<Exec, Exec> kWithConstant[] = {
      {Exec::AddInt, Exec::AddIntK},
      {Exec::SubInt, Exec::SubIntK},
      {Exec::MulInt, Exec::MulIntK},
      {Exec::DivInt, Exec::DivIntK},
      {Exec::Mod, Exec::ModK},
      {Exec::EqIntBranch, Exec::EqIntBranchK},
      {Exec::NeIntBranch, Exec::NeIntBranchK},
      {Exec::LtIntBranch, Exec::LtIntBranchK},
      {Exec::LeIntBranch, Exec::LeIntBranchK},
      {Exec::GtIntBranch, Exec::GtIntBranchK},
      {Exec::GeIntBranch, Exec::GeIntBranchK}};
  for (Step& s : d.steps) {
    const auto* kind = std::find_if(std::begin(kWithConstant), std::end(kWithConstant),
                                    [&s](const auto& p) { return p.first == s.exec; });
    if (kind == std::end(kWithConstant)) continue;
    std::int32_t v = 0;
    if ((s.exec == Exec::AddInt || s.exec == Exec::MulInt) && !int_constant(s.b, v) &&
        int_constant(s.a, v))
      std::swap(s.a, s.b);
    if (!int_constant(s.b, v)) continue;
    // Division by 0 raises its error, by -1 wraps: both stay with the general steps.
    if ((s.exec == Exec::DivInt || s.exec == Exec::Mod) && (v == 0 || v == -1)) continue;
    s.exec = kind->second;
    s.k = v;
  }
  // ELEMENT and AFF_ELEMENT of one integer index: the index cell in b, what the element type
  // asks for in t1, read once here.
  for (Step& s : d.steps) {
    if (s.exec != Exec::Machine) continue;
    const Instr& in = *s.instr;
    if ((in.code != OpCode::Element && in.code != OpCode::AffElement) || in.list.size() != 1 ||
        in.list[0].letter() != 'E' || !is_array(in.op1.type))
      continue;
    const std::string_view element = element_type(in.op1.type);
    const char letter = type_class(element);
    if (in.code == OpCode::Element) {
      s.exec = Exec::ElementOne;
      s.t1 = is_scalar_letter(letter) || is_static_structure(element);
    } else if (is_scalar_letter(letter)) {
      s.exec = Exec::AffElementOne;
      s.t1 = letter;
    } else {
      continue;
    }
    s.b = in.list[0].ref;
  }
  // A jump to a jump goes to where the last one goes (the end of an "else" inside a loop);
  // a loop of jumps alone keeps its own.
  for (Step& s : d.steps)
    for (std::size_t hops = 0; s.exec == Exec::Jump && hops < d.steps.size(); ++hops) {
      const Step& to = target(s.t1);
      if (to.exec != Exec::Jump || to.t1 == s.t1) break;
      s.t1 = to.t1;
    }
  // A jump to a branch, or to a comparison and its branch, is a copy of that step, which polls
  // for a stop as the jump did: one step less each time round a loop.
  static constexpr std::pair<Exec, Exec> kPolling[] = {{Exec::Branch, Exec::BranchPoll},
                                                       {Exec::EqIntBranch, Exec::EqIntBranchPoll},
                                                       {Exec::NeIntBranch, Exec::NeIntBranchPoll},
                                                       {Exec::LtIntBranch, Exec::LtIntBranchPoll},
                                                       {Exec::LeIntBranch, Exec::LeIntBranchPoll},
                                                       {Exec::GtIntBranch, Exec::GtIntBranchPoll},
                                                       {Exec::GeIntBranch, Exec::GeIntBranchPoll},
                                                       {Exec::EqIntBranchK, Exec::EqIntBranchKPoll},
                                                       {Exec::NeIntBranchK, Exec::NeIntBranchKPoll},
                                                       {Exec::LtIntBranchK, Exec::LtIntBranchKPoll},
                                                       {Exec::LeIntBranchK, Exec::LeIntBranchKPoll},
                                                       {Exec::GtIntBranchK, Exec::GtIntBranchKPoll},
                                                       {Exec::GeIntBranchK, Exec::GeIntBranchKPoll},
                                                       {Exec::NotBranch, Exec::NotBranchPoll}};
  for (Step& s : d.steps) {
    if (s.exec != Exec::Jump) continue;
    const Step& to = target(s.t1);
    if (to.exec == Exec::Return) {  // the return itself, as it polls for nothing
      s = to;
      continue;
    }
    const auto* polling = std::find_if(std::begin(kPolling), std::end(kPolling),
                                       [&to](const auto& p) { return p.first == to.exec; });
    if (polling == std::end(kPolling)) continue;
    s = to;
    s.exec = polling->second;
  }
  for (Step& s : d.steps)
    if ((s.exec == Exec::ElementOne || s.exec == Exec::ElementOneInt ||
         s.exec == Exec::AffElementOne) &&
        s.instr->folded) {
      s.b = s.instr->fold_base;
      s.k = s.instr->fold_k;
    }
}

namespace {

bool is_variable_cell(CellRef r) {
  return r.base() == CellBase::Local || r.base() == CellBase::Main;
}

// The instructions some jump lands on.
std::vector<bool> landings(const DecodedModule& d) {
  std::vector<bool> landing(d.code.size(), false);
  for (const Instr& in : d.code) {
    if (in.exec != Exec::Branch && in.exec != Exec::Jump) continue;
    landing[static_cast<std::size_t>(in.t1)] = true;
    if (in.exec == Exec::Branch) landing[static_cast<std::size_t>(in.t2)] = true;
  }
  return landing;
}

}  // namespace

// How often the instructions and parameter lists name a cell: a main-zone cell may be named by
// any module, a local one by its own module only.
std::size_t Run::uses_of(const DecodedModule& own, CellRef r) const {
  auto named = [r](const Operand& o) { return o.is_object() && o.ref.v == r.v; };
  std::size_t n = 0;
  for (const DecodedModule& d : modules_) {
    if (r.base() == CellBase::Local && &d != &own) continue;
    for (const Instr& in : d.code) {
      // A jump names quadruples, not objects, beyond a branch's condition.
      if (in.exec == Exec::Jump) continue;
      n += named(in.op1);
      if (in.exec != Exec::Branch) n += named(in.op2) + named(in.op3);
    }
    for (const std::vector<Operand>& list : d.lists)
      for (const Operand& o : list) n += named(o);
  }
  return n;
}

// `X := a op b` is an operation into a temporary that the next instruction stores into X: the
// operation stores into X itself, and the store only shows X in the trace (no step at all in a
// plain run). Only when the temporary is named nowhere else and no jump lands on the store.
bool Run::int_constant(CellRef r, std::int32_t& v) const {
  if (r.base() != CellBase::Constant || r.index() >= constants_.size()) return false;
  const IntBox* box = constants_[r.index()].int_box();
  if (box) v = box->value;
  return box != nullptr;
}

// `T := J + k` (or `J - k`, `k + J`) whose temporary only the next ELEMENT or AFF_ELEMENT reads
// as its one index: the access computes J + k itself (the temporary is written only when a
// machine's handler must read it). Plain runs only: the trace shows what the handlers see.
void Run::fold_indexes() {
  if (options_.simulate) return;
  for (DecodedModule& d : modules_) {
    const std::vector<bool> landing = landings(d);
    for (std::size_t q = 0; q + 1 < d.code.size(); ++q) {
      Instr& add = d.code[q];
      Instr& use = d.code[q + 1];
      if ((add.exec != Exec::AddInt && add.exec != Exec::SubInt) || add.op3.kind != 'X' ||
          landing[q + 1])
        continue;
      if ((use.code != OpCode::Element && use.code != OpCode::AffElement) ||
          (use.exec != Exec::Machine && use.exec != Exec::ElementOneInt) || use.list.size() != 1 ||
          use.list[0].ref.v != add.c.v)
        continue;
      std::int32_t k = 0;
      CellRef base = add.a;
      if (!int_constant(add.b, k)) {
        if (add.exec != Exec::AddInt || !int_constant(add.a, k)) continue;
        base = add.b;
      }
      if (uses_of(d, add.c) != 2) continue;
      // J - k is J + (-k) modulo 2^32, as the loop computes it.
      if (add.exec == Exec::SubInt)
        k = static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(k));
      add.exec = Exec::Nop;
      use.folded = true;
      use.fold_base = base;
      use.fold_k = k;
    }
  }
}

void Run::fuse_stores() {
  for (DecodedModule& d : modules_) {
    const std::vector<bool> landing = landings(d);
    for (std::size_t q = 0; q + 1 < d.code.size(); ++q) {
      Instr& in = d.code[q];
      Instr& store = d.code[q + 1];
      if (store.exec != Exec::AffInt || landing[q + 1] || store.c.v != in.c.v ||
          !is_variable_cell(in.c) || !is_variable_cell(store.a))
        continue;
      const bool operation = in.op3.kind == 'X' &&
                             std::find(std::begin(kIntoInteger), std::end(kIntoInteger), in.exec) !=
                                 std::end(kIntoInteger);
      // ELEMENT of one index of an array of integers or booleans, into a part temporary.
      const bool element = in.exec == Exec::Machine && in.code == OpCode::Element &&
                           in.op3.kind == 'Y' && in.list.size() == 1 &&
                           in.list[0].letter() == 'E' && is_array(in.op1.type) &&
                           (type_class(element_type(in.op1.type)) == 'E' ||
                            type_class(element_type(in.op1.type)) == 'B');
      if ((!operation && !element) || uses_of(d, in.c) != 2) continue;
      if (element) {
        in.exec = Exec::ElementOneInt;
        in.b = in.list[0].ref;
        in.t2 = store.line;
      }
      in.c = store.a;
      store.exec = Exec::Shown;
    }
  }
}

// `S := S + x` is a concatenation into a temporary that the next step stores back into S:
// one step appends x to S's own box instead (linear time for a text built piece by piece).
// Only when the temporary is named nowhere else, as it then never needs its value.
void Run::fuse_appends() {
  for (DecodedModule& d : modules_)
    for (std::size_t i = 0; i + 1 < d.steps.size(); ++i) {
      Step& s = d.steps[i];
      const Step& next = d.steps[i + 1];
      if (s.exec == Exec::Concat && next.exec == Exec::AffText && next.c.v == s.c.v &&
          next.a.v == s.a.v && is_variable_cell(s.a) && is_variable_cell(s.c) &&
          s.instr->op3.kind == 'X' && uses_of(d, s.c) == 2)
        s.exec = Exec::AppendText;
    }
}

// A module whose steps store nothing but words into its zone, and whose calls give back only
// what they were given, ends with words and empty cells once its formal parameters have gone
// back: its return empties the zone without looking for references.
void Run::mark_word_zones() {
  // clang-format off
  static constexpr Exec kWordsOnly[] = {
      Exec::End, Exec::LoopEnter, Exec::LoopExit, Exec::Iteration, Exec::Condition, Exec::Nop,
      Exec::InitConst, Exec::AffInt, Exec::AffIntConst, Exec::Shown, Exec::Branch, Exec::Jump,
      Exec::AddInt, Exec::SubInt, Exec::MulInt, Exec::DivInt, Exec::NegInt, Exec::PlusInt,
      Exec::EqInt, Exec::NeInt, Exec::LtInt, Exec::LeInt, Exec::GtInt, Exec::GeInt,
      Exec::EqIntBranch, Exec::NeIntBranch, Exec::LtIntBranch, Exec::LeIntBranch,
      Exec::GtIntBranch, Exec::GeIntBranch,
      Exec::AddIntK, Exec::SubIntK, Exec::MulIntK, Exec::DivIntK, Exec::ModK,
      Exec::EqIntBranchK, Exec::NeIntBranchK, Exec::LtIntBranchK, Exec::LeIntBranchK,
      Exec::GtIntBranchK, Exec::GeIntBranchK,
      Exec::BranchPoll, Exec::EqIntBranchPoll, Exec::NeIntBranchPoll, Exec::LtIntBranchPoll,
      Exec::LeIntBranchPoll, Exec::GtIntBranchPoll, Exec::GeIntBranchPoll,
      Exec::EqIntBranchKPoll, Exec::NeIntBranchKPoll, Exec::LtIntBranchKPoll,
      Exec::LeIntBranchKPoll, Exec::GtIntBranchKPoll, Exec::GeIntBranchKPoll,
      Exec::CompareText, Exec::CompareTextBranch, Exec::CaractBranch,
      Exec::NotBranch, Exec::NotBranchPoll,
      Exec::EqRef, Exec::NeRef, Exec::OtherRef, Exec::And, Exec::Or, Exec::Not,
      Exec::Return, Exec::Length, Exec::Mod, Exec::Min, Exec::Max, Exec::Exp,
      Exec::RandomNumber};
  // clang-format on
  auto words_only = [](const Step& s) {
    if (s.exec == Exec::Call) return s.call->plain;
    return std::find(std::begin(kWordsOnly), std::end(kWordsOnly), s.exec) != std::end(kWordsOnly);
  };
  for (DecodedModule& d : modules_)
    d.words_only = std::all_of(d.steps.begin(), d.steps.end(), words_only);
  // A call keeps its module so only when the callee is so too (calls may be recursive: drop
  // modules until nothing changes).
  for (bool changed = true; changed;) {
    changed = false;
    for (DecodedModule& d : modules_)
      for (const Step& s : d.steps)
        if (d.words_only && s.exec == Exec::Call && !modules_[s.call->callee - 1].words_only) {
          d.words_only = false;
          changed = true;
        }
  }
  for (DecodedModule& d : modules_)
    for (CallInfo& ci : d.calls) {
      ci.words_back = ci.plain && modules_[ci.callee - 1].words_only;
      if (!ci.words_back) continue;
      for (std::size_t i = 0; i < ci.back.size(); ++i)
        if (!unread_after_call(d, ci.args[i]))
          ci.words_to.push_back({static_cast<std::uint32_t>(i), ci.back[i]});
      auto local = [](CellRef r) { return r.base() == CellBase::Local; };
      ci.local_words = !options_.simulate && std::all_of(ci.pass.begin(), ci.pass.end(), local) &&
                       std::all_of(ci.words_to.begin(), ci.words_to.end(),
                                   [&local](const CallInfo::Back& b) { return local(b.to); });
    }
  for (DecodedModule& d : modules_)
    for (Step& s : d.steps)
      if (s.exec == Exec::Call && s.call->local_words) s.exec = Exec::CallWords;
}

// A temporary that one integer operation writes and that nothing but one call's list names:
// what the call gives back to it is never read.
bool Run::unread_after_call(const DecodedModule& d, const Operand& arg) const {
  if (arg.kind != 'X' || arg.ref.base() != CellBase::Local || uses_of(d, arg.ref) != 2)
    return false;
  const auto named = [&arg](const Operand& o) { return o.is_object() && o.ref.v == arg.ref.v; };
  return std::any_of(d.code.begin(), d.code.end(), [&](const Instr& in) {
    return named(in.op3) && !named(in.op1) && !named(in.op2) && in.list.empty() &&
           std::find(std::begin(kIntoInteger), std::end(kIntoInteger), in.exec) !=
               std::end(kIntoInteger);
  });
}

// Integer steps whose operands are all in the current zone read them without asking where
// they are; a fused comparison among them must discard its result.
void Run::localize_steps(DecodedModule& d) const {
  constexpr int A = 1, B = 2, C = 4, Discarded = 8;
  struct Local {
    Exec from, to;
    int operands;
  };
  // clang-format off
  static constexpr Local kLocal[] = {
      {Exec::AddInt, Exec::AddIntL, A | B | C}, {Exec::SubInt, Exec::SubIntL, A | B | C},
      {Exec::AddIntK, Exec::AddIntKL, A | C}, {Exec::SubIntK, Exec::SubIntKL, A | C},
      {Exec::Branch, Exec::BranchL, A}, {Exec::BranchPoll, Exec::BranchPollL, A},
      {Exec::ElementOneInt, Exec::ElementOneIntL, A | B | C},
      {Exec::MulInt, Exec::MulIntL, A | B | C}, {Exec::MulIntK, Exec::MulIntKL, A | C},
      {Exec::ModK, Exec::ModKL, A | C},
#define ORMEL_LOCAL_COMPARE(NAME)                                                          \
      {Exec::NAME##Branch, Exec::NAME##BranchL, A | B | Discarded},                        \
      {Exec::NAME##BranchK, Exec::NAME##BranchKL, A | Discarded},                          \
      {Exec::NAME##BranchPoll, Exec::NAME##BranchPollL, A | B | Discarded},                \
      {Exec::NAME##BranchKPoll, Exec::NAME##BranchKPollL, A | Discarded},
      ORMEL_LOCAL_COMPARE(EqInt) ORMEL_LOCAL_COMPARE(NeInt) ORMEL_LOCAL_COMPARE(LtInt)
      ORMEL_LOCAL_COMPARE(LeInt) ORMEL_LOCAL_COMPARE(GtInt) ORMEL_LOCAL_COMPARE(GeInt)
#undef ORMEL_LOCAL_COMPARE
  };
  // clang-format on
  auto local = [](CellRef r) { return r.base() == CellBase::Local; };
  for (Step& s : d.steps) {
    const auto* l = std::find_if(std::begin(kLocal), std::end(kLocal),
                                 [&s](const Local& x) { return x.from == s.exec; });
    if (l == std::end(kLocal)) continue;
    if ((l->operands & A && !local(s.a)) || (l->operands & B && !local(s.b)) ||
        (l->operands & C && !local(s.c)) || (l->operands & Discarded && s.c.v != kDiscardRef.v))
      continue;
    s.exec = l->to;
  }
  // Stores that check the trace: only where it never runs.
  if (options_.simulate) return;
  for (Step& s : d.steps) {
    std::int32_t k = 0;
    if (s.exec == Exec::AffElementOne && (s.t1 == 'E' || s.t1 == 'B') && local(s.a) && local(s.b) &&
        local(s.c))
      s.exec = Exec::AffElementOneIntL;
    else if (s.exec == Exec::AffInt && local(s.a) && local(s.c))
      s.exec = Exec::AffIntL;
    else if (s.exec == Exec::AffIntConst && local(s.a) && int_constant(s.c, k)) {
      s.exec = Exec::AffIntKL;
      s.k = k;
    }
  }
}

// Operations on lists, binary trees, stacks and queues that the loop runs itself while the
// object is as expected: the object's cell in a, the other operand in c; t1 tells whether the
// value is an integer or boolean (what the inline stores take), t2 that the stored pointer is
// the NIL constant.
void Run::object_steps(DecodedModule& d) const {
  struct ObjectStep {
    OpCode code;
    Exec exec;
    bool int_element;  // only for an element type of integers or booleans
  };
  static constexpr ObjectStep kObjectSteps[] = {
      {OpCode::Valeur, Exec::ListValue, false},    {OpCode::Suivant, Exec::ListNext, false},
      {OpCode::AffVal, Exec::AffListValue, true},  {OpCode::AffAdr, Exec::AffListNext, false},
      {OpCode::AffAdrd, Exec::AffListNext, false}, {OpCode::Info, Exec::NodeInfo, false},
      {OpCode::Fg, Exec::NodeLeft, false},         {OpCode::Fd, Exec::NodeRight, false},
      {OpCode::AffInfo, Exec::AffNodeInfo, true},  {OpCode::AffFg, Exec::AffNodeLeft, false},
      {OpCode::AffFd, Exec::AffNodeRight, false},  {OpCode::Empiler, Exec::Push, true},
      {OpCode::Depiler, Exec::Pop, false},         {OpCode::Pilevide, Exec::StackEmpty, false},
      {OpCode::Enfiler, Exec::Enqueue, true},      {OpCode::Defiler, Exec::Dequeue, false},
      {OpCode::Filevide, Exec::QueueEmpty, false}, {OpCode::Allouer, Exec::Allocate, false},
      {OpCode::Liberer, Exec::ListRelease, false}};
  for (Step& s : d.steps) {
    if (s.exec != Exec::Machine) continue;
    const Instr& in = *s.instr;
    const auto* kind = std::find_if(std::begin(kObjectSteps), std::end(kObjectSteps),
                                    [&in](const ObjectStep& o) { return o.code == in.code; });
    if (kind == std::end(kObjectSteps)) continue;
    const bool int_element = is_int_letter(type_class(in.element));
    if (kind->int_element && !int_element) continue;
    s.exec = kind->exec;
    s.t1 = kind->exec == Exec::Pop || kind->exec == Exec::Dequeue
               ? is_int_letter(type_class(in.op3.type))
           : kind->exec == Exec::Allocate ? in.op3.letter() == 'L'
                                          : int_element;
    s.t2 = in.op3.is_nil_constant();
  }
  // The steps some jump lands on: a jump to an instruction without a step lands on the next
  // step.
  const std::vector<bool> landing = landings(d);
  std::vector<bool> landed(d.steps.size(), false);
  for (std::size_t i = 1; i < d.steps.size(); ++i)
    for (auto q = d.steps[i - 1].instr - d.code.data() + 1; q <= d.steps[i].instr - d.code.data();
         ++q)
      landed[i] = landed[i] || landing[static_cast<std::size_t>(q)];
  // Steps that read an integer operand and nothing else of it.
  static constexpr Exec kIntReaders[] = {
      Exec::AffInt,       Exec::AddInt,       Exec::SubInt,       Exec::MulInt,
      Exec::DivInt,       Exec::AddIntK,      Exec::SubIntK,      Exec::MulIntK,
      Exec::DivIntK,      Exec::ModK,         Exec::Mod,          Exec::Min,
      Exec::Max,          Exec::EqInt,        Exec::NeInt,        Exec::LtInt,
      Exec::LeInt,        Exec::GtInt,        Exec::GeInt,        Exec::EqIntBranch,
      Exec::NeIntBranch,  Exec::LtIntBranch,  Exec::LeIntBranch,  Exec::GtIntBranch,
      Exec::GeIntBranch,  Exec::EqIntBranchK, Exec::NeIntBranchK, Exec::LtIntBranchK,
      Exec::LeIntBranchK, Exec::GtIntBranchK, Exec::GeIntBranchK};
  for (std::size_t i = 0; i + 1 < d.steps.size(); ++i) {
    Step& s = d.steps[i];
    const Step& next = d.steps[i + 1];
    // VALEUR or INFO of integers into a temporary that only the next step reads, as an
    // integer: no one can see that the temporary holds a copy rather than the part itself.
    if ((s.exec == Exec::ListValue || s.exec == Exec::NodeInfo) && s.t1 && !landed[i + 1] &&
        s.instr->op3.kind == 'Y' && uses_of(d, s.c) == 2 &&
        std::find(std::begin(kIntReaders), std::end(kIntReaders), next.exec) !=
            std::end(kIntReaders))
      s.exec = s.exec == Exec::ListValue ? Exec::ListValueWord : Exec::NodeInfoWord;
    // `TQ NON PILEVIDE(P)`: the test and its branch, through NON, in one step when nothing
    // else reads the results. The steps after it stay, for the handler's way.
    if ((s.exec == Exec::StackEmpty || s.exec == Exec::QueueEmpty) && !landed[i + 1] &&
        s.instr->op3.kind == 'X' && uses_of(d, s.c) == 2) {
      std::size_t b = i + 1;
      // NON may already be one step with its branch (which stays after it): its result's
      // cell is its instruction's.
      const bool negated = (next.exec == Exec::Not || next.exec == Exec::NotBranch) &&
                           next.a.v == s.c.v && b + 1 < d.steps.size() && !landed[b + 1] &&
                           next.instr->op3.kind == 'X' && uses_of(d, next.instr->c) == 2;
      if (negated) ++b;
      const Step& branch = d.steps[b];
      if (branch.exec == Exec::Branch && branch.a.v == d.steps[b - 1].instr->c.v &&
          (negated || next.a.v == s.c.v)) {
        s.exec = s.exec == Exec::StackEmpty ? Exec::StackEmptyBranch : Exec::QueueEmptyBranch;
        s.t1 = branch.t1;
        s.t2 = branch.t2;
        s.k = negated;
      }
    }
  }
}

// `P := SUIVANT(Q)` (FG, FD): the operation into a part temporary that the next instruction
// stores into a pointer variable stores into the variable itself, and the store only shows it.
// Only when the temporary is named nowhere else and no jump lands on the store.
void Run::fuse_pointer_stores() {
  static constexpr OpCode kPointerParts[] = {OpCode::Suivant, OpCode::Fg, OpCode::Fd};
  for (DecodedModule& d : modules_) {
    const std::vector<bool> landing = landings(d);
    for (std::size_t q = 0; q + 1 < d.code.size(); ++q) {
      Instr& in = d.code[q];
      Instr& store = d.code[q + 1];
      if (in.exec != Exec::Machine ||
          std::find(std::begin(kPointerParts), std::end(kPointerParts), in.code) ==
              std::end(kPointerParts) ||
          store.exec != Exec::AffShare || store.t1 != 0 || landing[q + 1] || store.c.v != in.c.v ||
          in.op3.kind != 'Y' || !is_variable_cell(store.a) || uses_of(d, in.c) != 2)
        continue;
      in.c = store.a;
      in.op3 = store.op1;
      store.exec = Exec::Shown;
    }
  }
}

}  // namespace ormel
