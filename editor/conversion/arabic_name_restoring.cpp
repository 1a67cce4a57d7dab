/*
 * Gives the sent Arabic text's identifiers back to the text that returned from indentation. Both
 * texts are split into lines at '\n' and scanned with an Arabic TextScanner. Identifiers are the
 * pieces that are neither separators, protected text nor Arabic keywords. The sent text's
 * identifiers are taken in order, and they replace those of the indented text one by one. The
 * result has no value unless each pair matches after a round trip through the Latin alphabet, and
 * the counts are equal.
 */
#include "editor/conversion/arabic_name_restoring.h"

#include <vector>

#include "common/keyword_table.h"
#include "common/transliteration.h"
#include "editor/conversion/text_scanner.h"

namespace tesmir::conversion {

namespace {

bool is_arabic_keyword(std::string_view word) {
  for (const KeywordRow& row : keyword_rows())
    if (row.arabic == word) return true;
  return false;
}

bool is_identifier(const TextPiece& piece) {
  return !piece.separator && !piece.in_protected_text && !is_arabic_keyword(piece.text);
}

// The text is split at each '\n'. A trailing '\n' gives a last empty line, so that joining the
// lines with '\n' rebuilds the same line structure. Example: "a\nb\n" gives {"a", "b", ""}, and ""
// gives {""}.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return lines;
    start = end + 1;
  }
}

// The identifiers of the whole text in reading order, with repetitions, so that they line up by
// position with those of the other text.
std::vector<std::string> identifiers_of(std::string_view text) {
  TextScanner scanner(Script::Arabic);
  std::vector<TextPiece> pieces;
  std::vector<std::string> names;
  for (std::string_view line : lines_of(text)) {
    pieces.clear();
    scanner.scan(line, pieces);
    for (const TextPiece& piece : pieces)
      if (is_identifier(piece)) names.emplace_back(piece.text);
  }
  return names;
}

}  // namespace

std::optional<std::string> restore_arabic_names(std::string_view sent, std::string_view indented) {
  const std::vector<std::string> originals = identifiers_of(sent);
  TextScanner scanner(Script::Arabic);
  std::vector<TextPiece> pieces;
  std::string out;
  std::size_t next = 0;
  bool first_line = true;
  for (std::string_view line : lines_of(indented)) {
    // '\n' goes only between lines, so the output has exactly as many lines as `indented`.
    if (!first_line) out += '\n';
    first_line = false;
    pieces.clear();
    scanner.scan(line, pieces);
    for (const TextPiece& piece : pieces) {
      if (!is_identifier(piece)) {
        out += piece.text;
        continue;
      }
      // The name must be the one that went out, as the alphabets bring it back.
      if (next >= originals.size() || to_arabic(to_latin(originals[next])) != piece.text)
        return std::nullopt;
      // `next` advances only on a match, so the k-th identifier here always takes the k-th
      // original.
      out += originals[next++];
    }
  }
  // Leftover originals mean the indented text has fewer identifiers, which also counts as no
  // match.
  if (next != originals.size()) return std::nullopt;
  return out;
}

}  // namespace tesmir::conversion
