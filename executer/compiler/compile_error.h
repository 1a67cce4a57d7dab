#pragma once

#include <stdexcept>
#include <string>

namespace ormel {

enum class ErrorKind { Lexical, Syntax, Semantic };

// The first error of a compilation; the reporter completes the listing and ends the program.
// column is where the listing's marker points: the scanner's current column for a lexical
// error, the token column for the others.
struct CompileError {
  ErrorKind kind;
  int number;
  int column;
};

}  // namespace ormel
