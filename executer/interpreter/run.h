#pragma once
// Runs a compiled program: the interpreter's entry.

#include <cstdint>
#include <string>

#include "common/frontend.h"
#include "common/language.h"
#include "executer/compiler/program.h"
#include "executer/interpreter/memory_budget.h"
#include "executer/interpreter/output_files.h"

namespace ormel {

struct RunOptions {
  bool simulate = false;    // second parameter "V": write the simulation trace
  bool unlimited = false;   // third parameter "V": never suspend the trace of a long loop
  std::string limit = "2";  // fourth parameter, converted by the interpreter
  tesmir::Language language = tesmir::Language::French;
  std::string output_dir;  // directory of the source file, "" for the current directory
  std::uint64_t memory_budget = kDefaultMemoryBudget;  // live run-time bytes; beyond: error 11
  std::uint64_t trace_limit = kTraceSizeLimit;  // largest simulation.vqd; the trace stops there
};

// Runs to the end and writes every report of the run (results, data, trace, messages, outcome
// file). Returns normally once the program must end with exit code 0; throws tesmir::IoError
// when an output file fails.
void run(Program& program, const RunOptions& options, tesmir::Frontend& frontend);

}  // namespace ormel
