/*
 * Splits a line into pieces that are single separators and pieces that are word runs, with the
 * separator set chosen by script. Comment and quote state carries over between calls. scan
 * alternates two runs. In the separator run, each separator is passed to follow together with the
 * byte after it. In the word run, the word is tagged with the protected state left by the
 * separators before it. In Arabic script, words advance by whole UTF-8 characters, and the Arabic
 * comma and semicolon are multi-byte separators.
 */
#include "editor/conversion/text_scanner.h"

#include "common/utf8.h"

namespace tesmir::conversion {

namespace {

constexpr std::string_view kLatinSeparators = " ,;=':^+-*[]<>(),./\\{}#";
// In Arabic text the Latin semicolon belongs to words; the Arabic comma and semicolon separate.
constexpr std::string_view kArabicAsciiSeparators = " =':^+-*[]<>(),./\\{}#";
constexpr char32_t kArabicComma = 0x060C, kArabicSemicolon = 0x061B;

}  // namespace

std::size_t TextScanner::separator_size(std::string_view line, std::size_t pos) const {
  const char c = line[pos];
  // In Latin script each byte is tested alone, so the bytes of a multi-byte character always count
  // as word bytes.
  if (script_ == Script::Latin) return kLatinSeparators.find(c) != std::string_view::npos ? 1 : 0;
  if (static_cast<unsigned char>(c) < 0x80)
    return kArabicAsciiSeparators.find(c) != std::string_view::npos ? 1 : 0;
  const Utf8Char ch = utf8_char_at(line, pos);
  return ch.code == kArabicComma || ch.code == kArabicSemicolon ? ch.size : 0;
}

// State changes only on separator characters. A brace opens a comment only outside a quote, and a
// quote toggles only outside a comment.
void TextScanner::follow(char c, char next) {
  if (c == '{' && !in_quote_ && !in_comment_) {
    in_comment_ = protected_ = true;
  } else if (c == '}' && !in_quote_ && in_comment_) {
    in_comment_ = protected_ = false;
  } else if (c == '\'' && !in_comment_) {
    protected_ = !protected_;
    in_quote_ = protected_;
  } else if (c == '/' && next == '*' && !in_quote_ && !in_comment_) {
    in_comment_ = protected_ = true;
  } else if (c == '*' && next == '/' && in_comment_ && !in_quote_) {
    in_comment_ = protected_ = false;
  }
}

void TextScanner::scan(std::string_view line, std::vector<TextPiece>& pieces) {
  std::size_t pos = 0;
  while (pos < line.size()) {
    for (std::size_t size; pos < line.size() && (size = separator_size(line, pos)) > 0;
         pos += size) {
      follow(line[pos], pos + 1 < line.size() ? line[pos + 1] : '\0');
      pieces.push_back({line.substr(pos, size), true, false});
    }
    const std::size_t start = pos;
    while (pos < line.size() && separator_size(line, pos) == 0)
      pos += script_ == Script::Latin ? 1 : utf8_char_at(line, pos).size;
    // The flag is the state after the preceding separators. In 'abc' the opening quote sets it, so
    // abc is protected, and the closing quote clears it.
    if (pos > start) pieces.push_back({line.substr(start, pos - start), false, protected_});
  }
}

}  // namespace tesmir::conversion
