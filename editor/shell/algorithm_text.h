#pragma once
// An algorithm file as the Latin editing window reads and writes it: lines of text. Files are
// UTF-8; older course material is often Windows-1252, which is read as such instead of being
// garbled, so nothing is lost. The text inside the window ends its lines with LF only.

#include <string>
#include <string_view>

namespace tesmir::editor {

struct DecodedText {
  std::string text;  // UTF-8, lines joined by "\n", no line end after the last line
  bool was_windows_1252 = false;
  bool was_windows_1256 = false;
};

// The code page of older course material: Windows-1252 for the Latin windows, Windows-1256
// for the Arabic one.
enum class LegacyCodePage { Windows1252, Windows1256 };

bool is_valid_utf8(std::string_view bytes);

// Drops a UTF-8 byte order mark; reads CR LF, LF and lone CR as line ends.
DecodedText decode_algorithm(std::string_view bytes);
// The same, reading a text that is not UTF-8 in the code page `legacy`.
DecodedText decode_algorithm(std::string_view bytes, LegacyCodePage legacy);

// Every line of the window's text (split on "\n") followed by CR LF; an empty text has no line.
std::string encode_algorithm(std::string_view text);

}  // namespace tesmir::editor
