#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/language.h"

namespace ormel {

// The five positional parameters of the executer, then options of this implementation.
struct CommandLine {
  std::string source_path;  // 1: algorithm file; its directory receives every output file
  bool simulate = false;    // 2: "V"
  bool unlimited = false;   // 3: "V"
  std::string limit;        // 4: as text
  tesmir::Language language = tesmir::Language::French;  // 5: "Fr", "An", "Ar"
  bool console = false;                                  // --console: no window at all
  bool dump_quads = false;  // --dump-quads: print the quadruples after compiling

  std::string output_dir() const;
};

// args excludes the program name. Missing parameters read as the empty text.
CommandLine parse_command_line(std::span<const std::string_view> args);

}  // namespace ormel
