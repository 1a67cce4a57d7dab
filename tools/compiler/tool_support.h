#pragma once
// What the outside programs share on their command line: the interface language code, the usage
// line of a bad command line (exit 2) and the line of a file error (exit 1).

#include <optional>
#include <span>
#include <string_view>

#include "common/language.h"

namespace tesmir {

inline constexpr int kExitVerdict = 0;     // a verdict was written
inline constexpr int kExitFileError = 1;   // a file could not be read or written
inline constexpr int kExitBadCommand = 2;  // the command line is wrong

// "Fr", "An" or "Ar" exactly; anything else is no language.
std::optional<Language> language_argument(std::string_view code);

// Language of the messages of a bad command line: its last argument when that is a code,
// else French, as the executer does.
Language usage_language(std::span<const std::string_view> args);

// Writes "program: text" and a line end on standard error.
void print_error(std::string_view program, std::string_view text);
// Writes the usage line and a line end on standard error.
void print_usage(std::string_view usage);

}  // namespace tesmir
