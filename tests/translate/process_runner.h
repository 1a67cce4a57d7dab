#pragma once
// Runs a program in a folder with a file on its standard input, and collects its output.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/support/program_cache.h"

namespace translate_test {

namespace fs = std::filesystem;

using ormel::testing_support::slurp;
using ormel::testing_support::spit;
using Outcome = ormel::testing_support::ProgramRun;

// A command line, program first (looked up in PATH when it has no '/'), run in `work`.
inline Outcome run_program(const fs::path& work, std::vector<std::string> command,
                           const fs::path& input, int seconds = 60) {
  const std::string program = command.front();
  command.erase(command.begin());
  return ormel::testing_support::run_program(program, std::move(command), work, input,
                                             std::chrono::seconds(seconds));
}

// Compiles the file `source` of `work` into `program` with `command`, run in `work`, unless the
// same command compiled the same source before (tests/support/program_cache.h).
inline Outcome build_program(const fs::path& work, const std::vector<std::string>& command,
                             const std::string& source, const std::string& program) {
  using namespace ormel::testing_support;
  const auto entry = program_cache_entry(command, slurp(work / source));
  if (take_kept_program(entry, work / program)) return {.exit_code = 0, .out = {}, .err = {}};
  Outcome built = run_program(work, command, {});
  if (built.exit_code == 0) keep_program(entry, work / program);
  return built;
}

// Lines of a text with CR LF or LF ends.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace translate_test
