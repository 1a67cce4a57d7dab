/*
 * Decodes the UTF-8 character at a position and encodes a code point back, the pair used to walk
 * text and rebuild it.
 */
#include "common/utf8.h"

namespace tesmir {

Utf8Char utf8_char_at(std::string_view text, std::size_t pos) {
  // Any malformed sequence reads as U+FFFD of size one, so a caller that advances by size picks up
  // again at the next byte.
  constexpr Utf8Char kInvalid{0xFFFD, 1};
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // pos must be below text.size(), because the lead byte is read without a check.
  const unsigned char lead = byte(pos);
  if (lead < 0x80) return {lead, 1};
  std::size_t size;
  char32_t code;
  // C0 and C1 only start overlong two-byte forms and are refused; F5 and above would exceed
  // U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    size = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    size = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    size = 4;
    code = lead & 0x07;
  } else {
    return kInvalid;
  }
  if (pos + size > text.size()) return kInvalid;
  for (std::size_t i = 1; i < size; ++i) {
    const unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) return kInvalid;
    code = (code << 6) | (b & 0x3F);
  }
  // Overlong three- and four-byte forms are refused (E0 80 80 decodes to 0), as are surrogates and
  // values above U+10FFFF.
  const bool overlong = (size == 3 && code < 0x800) || (size == 4 && code < 0x10000);
  if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kInvalid;
  return {code, size};
}

// Picks the shortest form by range; for example, U+0628 gives the bytes D8 A8.
void append_utf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

}  // namespace tesmir
