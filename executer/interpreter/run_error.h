#pragma once
// The ways a run stops before its normal end. Each is an exception that unwinds to the top of
// run(), whose reporter writes results, message, trace and outcome file in the fixed order.

#include <string>

namespace ormel {

// Numbered run-time error (1 to 21, without 10) at a source line.
struct RunError {
  int number = 0;
  int line = 0;
};

// A datum typed in a read was not accepted.
struct ReadFailure {
  int line = 0;
};

// The dispatch loop met an op code it does not run.
struct UnknownOperation {
  std::string op;
  int line = 0;
};

// The user asked to stop the run (window closed, SIGINT, SIGTERM).
struct Interrupted {
  int line = 0;
};

// Run-time error numbers named where they are raised.
namespace errors {
inline constexpr int kFirstParameterNil = 1;
inline constexpr int kEmptyStack = 2;
inline constexpr int kEmptyQueue = 3;
inline constexpr int kChildIndex = 4;
inline constexpr int kArrayIndex = 5;
inline constexpr int kTypeMismatch = 6;
inline constexpr int kNoSuchModule = 7;
inline constexpr int kArgumentCount = 8;
inline constexpr int kDivisionByZero = 9;
inline constexpr int kNoMemory = 11;
inline constexpr int kNoValue = 12;
inline constexpr int kQueueNotCreated = 13;
inline constexpr int kArrayNotAllocated = 14;
inline constexpr int kStructureNotAllocated = 15;
inline constexpr int kTooManyFiles = 16;
inline constexpr int kFileNotOpen = 17;
inline constexpr int kFilePosition = 18;
inline constexpr int kStringIndex = 19;
inline constexpr int kNoSuchFile = 20;
inline constexpr int kReleasedObject = 21;
}  // namespace errors

// Raises run-time error `number` at source line `line`: never returns. Kept out of line so
// that the checks of the hot paths stay small.
[[noreturn, gnu::noinline, gnu::cold]] inline void raise(int number, int line) {
  throw RunError{number, line};
}

}  // namespace ormel
