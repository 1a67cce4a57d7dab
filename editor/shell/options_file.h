#pragma once
// The options file Qv_editeur/options.txt: three lines, each starting with one decimal integer:
// the editing area's background colour, its pencil colour (TColor values) and its font size.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tesmir::editor {

struct OptionValues {
  std::optional<std::int64_t> background;
  std::optional<std::int64_t> pencil;
  std::optional<int> font_size;
};

// Values read in order; reading stops at the first line that does not start with an integer,
// so what follows keeps the window's built values. Colours are read as 64-bit integers and
// kept to their low 32 bits; a font size outside 1..400 points counts as unreadable.
OptionValues parse_options(std::string_view text);

// The three lines, CR LF ended; colours as signed 32-bit integers (system colours negative).
std::string format_options(std::int64_t background, std::int64_t pencil, int font_size);

}  // namespace tesmir::editor
