/*
 * Maps the command line's language code, and writes the tools' error and usage lines to standard
 * error.
 */
#include "tools/compiler/tool_support.h"

#include <cstdio>

namespace tesmir {

std::optional<Language> language_argument(std::string_view code) {
  if (code == "Fr") return Language::French;
  if (code == "An") return Language::English;
  if (code == "Ar") return Language::Arabic;
  return std::nullopt;
}

Language usage_language(std::span<const std::string_view> args) {
  if (args.empty()) return Language::French;
  // An empty list, or a last argument that is no code, gives French.
  return language_argument(args.back()).value_or(Language::French);
}

void print_error(std::string_view program, std::string_view text) {
  // Each view is printed by its length with %.*s, so it needs no terminating NUL.
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(program.size()), program.data(),
               static_cast<int>(text.size()), text.data());
}

void print_usage(std::string_view usage) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(usage.size()), usage.data());
}

}  // namespace tesmir
