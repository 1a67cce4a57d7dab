/*
 * Reads the options text line by line, stopping at the first line without a leading integer, so
 * every later value stays empty. Colours are cut to their signed low 32 bits, and a font size is
 * accepted only in 1..400. Writing puts the same three values back as CR LF ended lines.
 */
#include "editor/shell/options_file.h"

#include <charconv>
#include <vector>

#include "common/text_file.h"

namespace tesmir::editor {

namespace {

constexpr int kLargestFontSize = 400;

// The integer at the start of a line (blanks before it allowed); the rest of the line is ignored.
std::optional<std::int64_t> leading_integer(std::string_view line) {
  std::size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) return std::nullopt;
  // from_chars rejects a leading "+", so it is skipped by hand; e.g. "  +255 rest" gives 255 and "
  // -16777201" gives -16777201.
  line.remove_prefix(start);
  if (!line.empty() && line.front() == '+') line.remove_prefix(1);
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  if (error != std::errc() || end == line.data()) return std::nullopt;
  return value;
}

std::int64_t low_32_bits(std::int64_t value) {
  // Example: 4294967295 becomes -1, and 16777215 stays 16777215.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value & 0xFFFFFFFF));
}

}  // namespace

OptionValues parse_options(std::string_view text) {
  OptionValues values;
  const std::vector<std::string> lines = split_lines(text);
  auto value_at = [&](std::size_t i) {
    return i < lines.size() ? leading_integer(lines[i]) : std::nullopt;
  };
  auto background = value_at(0);
  if (!background) return values;
  values.background = low_32_bits(*background);
  auto pencil = value_at(1);
  if (!pencil) return values;
  values.pencil = low_32_bits(*pencil);
  auto size = value_at(2);
  // An unreadable or out-of-range size leaves only font_size empty; the two colours already read
  // are kept.
  if (size && *size >= 1 && *size <= kLargestFontSize) values.font_size = static_cast<int>(*size);
  return values;
}

std::string format_options(std::int64_t background, std::int64_t pencil, int font_size) {
  std::string text;
  for (std::int64_t value :
       {low_32_bits(background), low_32_bits(pencil), static_cast<std::int64_t>(font_size)}) {
    text += std::to_string(value);
    text += "\r\n";
  }
  return text;
}

}  // namespace tesmir::editor
