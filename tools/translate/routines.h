#pragma once
// The run-time routines a translated program may need, whatever the target language; the
// emitter records the ones it uses and the prelude writes only those.

#include <set>

namespace ormel::translate {

enum class Routine {
  RunError,   // stops with a run-time error message and its line
  ReadError,  // stops with the message of a rejected datum
  Allocate,   // a zeroed block of memory, or a stop when there is none
  ReadLine,   // one line of the standard input
  ReadInteger,
  ReadBoolean,
  ReadCharacter,
  ReadString,
  WriteInteger,
  WriteBoolean,
  WriteCharacter,
  WriteString,
  WriteConstant,
  WriteEnd,
  Concat,
  Compare,
  StringOfChar,
  CharOfString,
  Divide,
  Modulo,
  Power,
  Minimum,
  Maximum,
  Length,
  Caract,
  RandomNumber,
  RandomString,
  DepthGuard,  // an endless recursion stops as the executer does, for want of memory
  OrInteger,   // OU on integers: the sum capped at 1 (Pascal has no conditional expression)
};

// Routines in use, in a stable order.
using RoutineSet = std::set<Routine>;

}  // namespace ormel::translate
