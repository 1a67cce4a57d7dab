#pragma once
// The indenter's layout: one statement or declaration per line, nested statements one step
// deeper, module keywords at the first column, comments where they were written, and no line
// that the scanner would find too long.

#include <optional>
#include <string>

#include "tools/indenter/source_text.h"

namespace ormel::indent {

struct LayoutOptions {
  int step = 3;                // blanks per level, 0 to 12
  bool upper_keywords = true;  // keywords in upper case, else in lower case
};

// The longest line written; the scanner refuses 120 bytes, or 119 on the last line.
inline constexpr int kMaxLayoutLine = 118;

// The laid-out text with CR LF line ends, or nothing when the tokens are not the outline of an
// algorithm that compiles.
std::optional<std::string> lay_out(const SourceText& text, const LayoutOptions& options);

}  // namespace ormel::indent
