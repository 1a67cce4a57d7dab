/*
 * Wraps one compilation: primes the scanner, runs the parser, then closes the listing.
 */
#include "executer/compiler/compiler.h"

namespace ormel {

Compiler::Compiler(std::string source, std::string output_dir)
    : source_(std::move(source)),
      output_dir_(std::move(output_dir)),
      listing_(output_dir_),
      scanner_(source_, listing_) {}

Program compile_program(Scanner& scanner, const std::string& output_dir);

Program Compiler::compile() {
  // The first token is read before parsing, so the parser starts with a current token.
  scanner_.next_token();
  Program program = compile_program(scanner_, output_dir_);
  listing_.close();
  return program;
}

}  // namespace ormel
