/*
 * Splits the executer's arguments into its two options and five positional parameters, and gives
 * the directory of the algorithm file.
 */
#include "executer/shell/command_line.h"

#include <vector>

#include "common/text_file.h"

namespace ormel {

std::string CommandLine::output_dir() const {
  return tesmir::directory_of(source_path);
}

CommandLine parse_command_line(std::span<const std::string_view> args) {
  CommandLine line;
  std::vector<std::string_view> positional;
  for (std::string_view arg : args) {
    if (arg == "--console")
      line.console = true;
    else if (arg == "--dump-quads")
      line.dump_quads = true;
    else
      positional.push_back(arg);
  }
  // A missing position reads as the empty text, so an absent flag is false and an absent limit is
  // empty.
  auto param = [&](size_t i) { return i < positional.size() ? positional[i] : std::string_view(); };
  line.source_path = std::string(param(0));
  line.simulate = param(1) == "V";
  line.unlimited = param(2) == "V";
  line.limit = std::string(param(3));
  line.language = tesmir::language_from_code(param(4));
  return line;
}

}  // namespace ormel
