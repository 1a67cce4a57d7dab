#pragma once
// A module's quadruples decoded once at load: op code and the interpreter's own form of the
// operation, operands resolved to cells (memory.h), jump targets as instruction indexes,
// parameter lists resolved the same way. Machine handlers receive the Instr of their quadruple.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "executer/interpreter/memory.h"
#include "executer/interpreter/op_code.h"

namespace ormel {

// What the dispatch loop runs: op codes specialised by operand types where it pays.
enum class Exec : std::uint8_t {
  End,  // past the module's last quadruple
  LoopEnter,
  LoopExit,
  Iteration,
  Condition,
  Nop,
  InitConst,
  InitGeneral,
  AffInt,
  AffIntConst,
  AffText,
  AffChar,
  AffClear,
  AffStatic,
  AffShare,
  Branch,
  Jump,
  AddInt,
  SubInt,
  MulInt,
  DivInt,
  NegInt,
  PlusInt,
  EqInt,
  NeInt,
  LtInt,
  LeInt,
  GtInt,
  GeInt,
  CompareText,
  EqRef,
  NeRef,
  OtherRef,
  SignText,
  SignRef,
  Concat,
  And,
  Or,
  Not,
  Write,
  Read,
  Call,
  Return,
  RandomNumber,
  RandomString,
  Length,
  Mod,
  Min,
  Max,
  Exp,
  Caract,
  DeclareArray,
  DeclareStructure,
  Machine,
  Unknown,
};

struct CallInfo;

struct Instr {
  // Hot part, first.
  Exec exec = Exec::Unknown;
  OpCode code = OpCode::Unknown;
  std::int32_t line = 0;
  CellRef a, b, c;                 // cells of operands 1, 2, 3
  std::int32_t t1 = 0, t2 = 0;     // jump targets as instruction indexes; comparison kind
  const CallInfo* call = nullptr;  // Appel

  Operand op1, op2, op3;
  std::span<const Operand> list;  // the parameter list named by the quadruple, if any
  std::string_view op_text;       // op code as written (unknown-operation message)
  std::int32_t quad_index = 0;    // 1-based index in its module
  std::int32_t module = 1;        // module number
};

// What a call needs, checked once at load.
struct CallInfo {
  int callee = 0;    // module number, 0 when no module has the name
  int error = 0;     // 0, or run-time error 6 / 8 that the call must raise
  std::string name;  // module name for the trace, Arabic script in Arabic
  std::span<const Operand> args;
};

struct DecodedModule {
  int number = 1;
  std::string name;         // trace form
  std::vector<Instr> code;  // one per quadruple, then the End instruction
  std::vector<std::vector<Operand>> lists;
  std::vector<std::string> names;  // object names by object index (0 unused)
  std::vector<CallInfo> calls;
  std::uint32_t zone_size = 0;  // cells of one activation
  int formal_count = 0;         // op1 of its "Proc"
};

}  // namespace ormel
