#include <string>

#include "executer/compiler/program.h"
#include "executer/compiler/scanner.h"

namespace ormel {

// Until the parser exists: scan every token so that every lexical error is found and every
// line is listed, then report no error.
Program compile_program(Scanner& scanner, const std::string& /*output_dir*/) {
  while (scanner.token() != Tok::End) scanner.next_token();
  Program program;
  program.modules.emplace_back();
  return program;
}

}  // namespace ormel
