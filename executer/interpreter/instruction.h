#pragma once
// A module's quadruples decoded once at load: op code and the interpreter's own form of the
// operation, operands resolved to cells (memory.h), jump targets as instruction indexes,
// parameter lists resolved the same way. Machine handlers receive the Instr of their quadruple.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "executer/compiler/op_code.h"
#include "executer/interpreter/memory.h"

namespace ormel {

// What the dispatch loop runs: op codes specialised by operand types where it pays. The list
// also generates the dispatch table of the loop, in the same order.
// clang-format off
#define ORMEL_EXEC_LIST(X)                                                  \
  X(End) /* past the module's last quadruple */                             \
  X(LoopEnter) X(LoopExit) X(Iteration) X(Condition) X(Nop)                 \
  /* assignments */                                                         \
  X(InitConst) X(InitGeneral) X(AffInt) X(AffIntConst) X(AffText)           \
  X(AffChar) X(AffClear) X(AffStatic) X(AffShare)                           \
  /* a store the operation before it made: shows the variable only */       \
  X(Shown)                                                                \
  X(Branch) X(Jump)                                                         \
  /* integer arithmetic and comparisons */                                  \
  X(AddInt) X(SubInt) X(MulInt) X(DivInt) X(NegInt) X(PlusInt)              \
  X(EqInt) X(NeInt) X(LtInt) X(LeInt) X(GtInt) X(GeInt)                     \
  /* an integer comparison fused with the "B" on its result that follows */ \
  X(EqIntBranch) X(NeIntBranch) X(LtIntBranch) X(LeIntBranch)               \
  X(GtIntBranch) X(GeIntBranch)                                             \
  /* the same with a constant second operand held in the step */            \
  X(AddIntK) X(SubIntK) X(MulIntK) X(DivIntK) X(ModK)                       \
  X(EqIntBranchK) X(NeIntBranchK) X(LtIntBranchK) X(LeIntBranchK)           \
  X(GtIntBranchK) X(GeIntBranchK)                                           \
  /* a jump to a branch made that branch, polling for a stop as the jump */ \
  X(BranchPoll) X(EqIntBranchPoll) X(NeIntBranchPoll) X(LtIntBranchPoll)    \
  X(LeIntBranchPoll) X(GtIntBranchPoll) X(GeIntBranchPoll)                  \
  X(EqIntBranchKPoll) X(NeIntBranchKPoll) X(LtIntBranchKPoll)               \
  X(LeIntBranchKPoll) X(GtIntBranchKPoll) X(GeIntBranchKPoll)               \
  /* the same with every operand in the current zone (a result discarded) */ \
  X(AddIntL) X(SubIntL) X(AddIntKL) X(SubIntKL) X(BranchL) X(BranchPollL)   \
  X(MulIntL) X(MulIntKL) X(ModKL)                                           \
  X(EqIntBranchL) X(NeIntBranchL) X(LtIntBranchL) X(LeIntBranchL)           \
  X(GtIntBranchL) X(GeIntBranchL)                                           \
  X(EqIntBranchKL) X(NeIntBranchKL) X(LtIntBranchKL) X(LeIntBranchKL)       \
  X(GtIntBranchKL) X(GeIntBranchKL)                                         \
  X(EqIntBranchPollL) X(NeIntBranchPollL) X(LtIntBranchPollL)               \
  X(LeIntBranchPollL) X(GtIntBranchPollL) X(GeIntBranchPollL)               \
  X(EqIntBranchKPollL) X(NeIntBranchKPollL) X(LtIntBranchKPollL)            \
  X(LeIntBranchKPollL) X(GtIntBranchKPollL) X(GeIntBranchKPollL)            \
  /* stores into the current zone in a run never traced (k: an integer constant) */ \
  X(AffIntL) X(AffIntKL)                                                    \
  /* texts, references, logic */                                            \
  X(CompareText) X(EqRef) X(NeRef) X(OtherRef) X(SignText) X(SignRef)       \
  X(Concat) X(And) X(Or) X(Not)                                             \
  /* a text comparison fused with the "B" on its result (operator in k) */  \
  X(CompareTextBranch)                                                      \
  /* CARACT compared by the next step, the character read where it is */    \
  X(CaractBranch)                                                           \
  /* NON fused with the "B" on its result, and the copy of it a jump polls with */ \
  X(NotBranch) X(NotBranchPoll)                                             \
  /* a concatenation stored back into its first operand: append in place */ \
  X(AppendText)                                                             \
  /* lists, trees, stacks, queues used in place (else the handler) */      \
  X(ListValue) X(ListNext) X(AffListValue) X(AffListNext)                   \
  X(NodeInfo) X(NodeLeft) X(NodeRight) X(AffNodeInfo) X(AffNodeLeft)        \
  X(AffNodeRight) X(Push) X(Pop) X(StackEmpty) X(Enqueue) X(Dequeue)        \
  X(QueueEmpty) X(Allocate) X(ListRelease)                                  \
  /* VALEUR and INFO of integers that only the next step reads: a word */   \
  X(ListValueWord) X(NodeInfoWord)                                          \
  /* a pointer comparison fused with the "B" on its result */               \
  X(EqRefBranch) X(NeRefBranch)                                             \
  /* PILEVIDE / FILEVIDE tested by a "B", maybe through NON (k = 1) */      \
  X(StackEmptyBranch) X(QueueEmptyBranch)                                   \
  /* ELEMENT and AFF_ELEMENT of one index (else the machine's handler) */   \
  X(ElementOne) X(AffElementOne)                                            \
  /* ELEMENT of integers stored into the variable of the next store */      \
  X(ElementOneInt)                                                          \
  /* the same, operands in the current zone; AFF_ELEMENT of integers, untraced */ \
  X(ElementOneIntL) X(AffElementOneIntL)                                    \
  /* input/output, calls, functions */                                      \
  X(Write) X(Read) X(Call) X(CallWords) X(Return) X(RandomNumber)           \
  X(RandomString)                                                           \
  X(Length) X(Mod) X(Min) X(Max) X(Exp) X(Caract)                           \
  X(DeclareArray) X(DeclareStructure) X(Machine) X(Unknown)
// clang-format on

enum class Exec : std::uint8_t {
#define ORMEL_EXEC_ENUM(name) name,
  ORMEL_EXEC_LIST(ORMEL_EXEC_ENUM)
#undef ORMEL_EXEC_ENUM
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
  // Element type of operand 1's type (stacks, queues, lists, trees, arrays), read once here.
  std::string_view element;
  // An ELEMENT or AFF_ELEMENT whose index temporary is not computed before it: the index is
  // fold_base + fold_k (see Run::unfold_index).
  bool folded = false;
  CellRef fold_base;
  std::int32_t fold_k = 0;
};

// What a call needs, checked once at load.
struct Step;

struct CallInfo {
  int callee = 0;    // module number, 0 when no module has the name
  int error = 0;     // 0, or run-time error 7 / 8 / 6 that the call must raise
  std::string name;  // module name for the trace, Arabic script in Arabic
  std::span<const Operand> args;
  // Ready for the loop: the callee's first step and zone size, the cells whose content the
  // formal parameters receive, and the cells that receive them back on return (a constant or
  // a missing argument receives nothing: its entry is the run's sink cell).
  const Step* steps = nullptr;
  std::uint32_t zone_size = 0;
  std::uint32_t first_cell = 0;  // the callee's first cell an operand or a formal may fill
  std::vector<CellRef> pass;
  std::vector<CellRef> back;
  // The arguments' words may be copied rather than boxed and shared: no argument is a cell
  // the callee can also reach (the main zone's) and none is given twice.
  bool copy_words = false;
  // Nothing but words copied in and moved back: no error, no mixed letters, copy_words.
  bool plain = false;
  // Plain, and the callee's zone holds words and nothing else when it returns.
  bool words_back = false;
  // For words_back: the formals that go back, by index. A temporary that one integer step
  // writes and only this call reads gets nothing back: no one would read it.
  struct Back {
    std::uint32_t formal = 0;
    CellRef to;
  };
  std::vector<Back> words_to;
  // words_back in a run that is never traced, every argument in the caller's zone: the
  // CallWords step and its return.
  bool local_words = false;
  // Arguments whose letter differs from their formal's: a character for a string formal, or a
  // string for a character formal (rare; handled off the fast path). A character variable
  // must come back holding one character, and a character formal sees one character.
  struct Mixed {
    std::uint32_t index = 0;
    bool string_to_char = false;  // string argument, character formal
  };
  std::vector<Mixed> mixed;
};

// What the dispatch loop reads for one instruction: small, so that a loop body stays in a few
// cache lines. Markers that do nothing in a plain execution have no step at all.
struct Step {
  Exec exec = Exec::End;
  std::int32_t line = 0;
  CellRef a, b, c;
  std::int32_t t1 = 0, t2 = 0;  // jump targets as byte offsets from the first step; comparison kind
  std::int32_t k = 0;           // the constant operand of the ...K steps
  const Instr* instr = nullptr;
  const CallInfo* call = nullptr;  // Appel
  const void* handler = nullptr;   // where the loop runs exec, set when the run starts
};

static_assert(sizeof(Step) <= 56, "a step stays within 56 bytes");

struct DecodedModule {
  int number = 1;
  std::string name;         // trace form
  std::vector<Instr> code;  // one per quadruple, then the End instruction
  std::vector<Step> steps;  // what the loop runs, ending with End
  std::vector<std::vector<Operand>> lists;
  std::vector<std::string> names;  // object names by object index (0 unused)
  std::vector<CallInfo> calls;
  std::uint32_t zone_size = 0;   // cells of one activation
  std::uint32_t first_cell = 0;  // cells before it are named by nothing: always empty
  int formal_count = 0;          // op1 of its "Proc"
  bool words_only = false;       // its zone never receives a reference of its own making
};

}  // namespace ormel
