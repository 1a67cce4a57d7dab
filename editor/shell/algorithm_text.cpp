/*
 * Converts the bytes of an algorithm file to the editor's text and back. decode_algorithm drops a
 * UTF-8 byte order mark and keeps the bytes as they are if is_valid_utf8 accepts them. Otherwise
 * it maps every byte through the Windows-1252 or Windows-1256 table into UTF-8 and flags the page
 * used. It then rejoins split_lines' output with LF. encode_algorithm does the reverse line work,
 * ending each line with CR LF.
 */
#include "editor/shell/algorithm_text.h"

#include <array>
#include <cstdint>

#include "common/text_file.h"

namespace tesmir::editor {

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 where the code page leaves a byte undefined (read as the
// control character of the same number, as Windows does).
constexpr std::array<char16_t, 32> kCp1252High{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Windows-1256 (Arabic) bytes 0x80..0xFF; it defines every byte.
constexpr std::array<char16_t, 128> kCp1256High{
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0679, 0x2039,
    0x0152, 0x0686, 0x0698, 0x0688, 0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA, 0x00A0, 0x060C, 0x00A2, 0x00A3,
    0x00A4, 0x00A5, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x00B9, 0x061B, 0x00BB,
    0x00BC, 0x00BD, 0x00BE, 0x061F, 0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F, 0x0630, 0x0631, 0x0632, 0x0633,
    0x0634, 0x0635, 0x0636, 0x00D7, 0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7, 0x00E8, 0x00E9, 0x00EA, 0x00EB,
    0x0649, 0x064A, 0x00EE, 0x00EF, 0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,
};

// Writes at most three bytes, which is enough here because every code comes from a byte below
// 0x100 or a char16_t table entry. Example: 0xE9 becomes 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
void append_utf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

std::string windows_1252_to_utf8(std::string_view bytes) {
  std::string out;
  // Most bytes take one or two UTF-8 bytes; table entries that need three grow the string as
  // usual.
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    std::uint32_t code = b;
    // Bytes below 0x80 and from 0xA0 upward keep their own value as the code point; only 0x80 to
    // 0x9F use the table, and a zero entry keeps the byte's value.
    if (b >= 0x80 && b < 0xA0 && kCp1252High[b - 0x80] != 0) code = kCp1252High[b - 0x80];
    append_utf8(out, code);
  }
  return out;
}

std::string windows_1256_to_utf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    // Every byte from 0x80 upward is read from the table.
    append_utf8(out, b < 0x80 ? b : kCp1256High[b - 0x80]);
  }
  return out;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    std::size_t extra = 0;
    std::uint32_t code = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      extra = 1, code = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2, code = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3, code = b & 0x07;
    } else {
      return false;
    }
    // A lone 0xC3 as the last byte gives i + 1 >= 1, so the text is rejected.
    if (i + extra >= bytes.size()) return false;  // cut short
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      // For C3 A9: code starts at 0x03, then (0x03 << 6) | 0x29 = 0xE9.
      code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF.
    if ((extra == 2 && code < 0x800) || (extra == 3 && (code < 0x10000 || code > 0x10FFFF)) ||
        (code >= 0xD800 && code <= 0xDFFF))
      return false;
    i += extra + 1;
  }
  return true;
}

DecodedText decode_algorithm(std::string_view bytes) {
  return decode_algorithm(bytes, LegacyCodePage::Windows1252);
}

DecodedText decode_algorithm(std::string_view bytes, LegacyCodePage legacy) {
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  DecodedText decoded;
  std::string utf8;
  if (bytes.substr(0, kBom.size()) == kBom) bytes.remove_prefix(kBom.size());
  // The check covers the whole text: a single invalid byte sends every byte through the legacy
  // table. Plain ASCII passes the check, so neither flag is set for it.
  if (is_valid_utf8(bytes)) {
    utf8.assign(bytes);
  } else {
    const bool arabic = legacy == LegacyCodePage::Windows1256;
    utf8 = arabic ? windows_1256_to_utf8(bytes) : windows_1252_to_utf8(bytes);
    decoded.was_windows_1252 = !arabic;
    decoded.was_windows_1256 = arabic;
  }
  const std::vector<std::string> lines = split_lines(utf8);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // A separator goes before every line except the first, so no LF follows the last line.
    if (i > 0) decoded.text += '\n';
    decoded.text += lines[i];
  }
  return decoded;
}

std::string encode_algorithm(std::string_view text) {
  std::string out;
  // An empty text gives an empty file rather than a lone CR LF.
  if (text.empty()) return out;
  // Room for the text, plus one extra byte for each 16 characters to cover CR, plus 2.
  out.reserve(text.size() + text.size() / 16 + 2);
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    // When no LF is left, substr takes the rest of the text. "a\nb" gives "a\r\nb\r\n". "a\n"
    // gives "a\r\n\r\n", because the empty tail after the last LF still gets its CR LF.
    out.append(text.substr(start, end == std::string_view::npos ? end : end - start));
    out += "\r\n";
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return out;
}

}  // namespace tesmir::editor
