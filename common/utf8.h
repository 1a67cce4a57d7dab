#pragma once
// Walking UTF-8 text character by character.

#include <cstddef>
#include <string>
#include <string_view>

namespace tesmir {

struct Utf8Char {
  char32_t code;     // U+FFFD for a byte that does not start a well-formed character
  std::size_t size;  // bytes taken, at least 1
};

// The character that starts at text[pos] (pos < text.size()). A stray, overlong or cut sequence
// counts as one character of one byte, so every byte is visited and nothing is read past the end.
Utf8Char utf8_char_at(std::string_view text, std::size_t pos);

void append_utf8(std::string& out, char32_t code);

}  // namespace tesmir
