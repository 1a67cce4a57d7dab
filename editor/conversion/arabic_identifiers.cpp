/*
 * Lists an Arabic algorithm's identifiers line by line with a small state machine.
 * ArabicIdentifierCollector keeps two flags across add_line() calls: whether it is inside a
 * declaration part, and whether a module keyword was just seen. So one collector must be given all
 * lines of one text, in order. Both entry points make a fresh collector for each text and hand
 * add_line() to transform_text() or transform_lines(), which gather the items into lines.
 */
#include "editor/conversion/arabic_identifiers.h"

#include <algorithm>
#include <array>

#include "common/keyword_table.h"
#include "editor/conversion/line_files.h"

namespace tesmir::conversion {

namespace {

constexpr std::string_view kLet = "ليكن";
constexpr std::string_view kBegin = "بداية";
constexpr std::array<std::string_view, 4> kModuleKeywords = {"إجراء", "إجراءات", "دالة", "دوال"};
constexpr std::string_view kModuleMark = "---";

// A linear scan of the whole keyword table, done once for every word of the text.
bool is_arabic_keyword(std::string_view word) {
  const auto rows = keyword_rows();
  return std::any_of(rows.begin(), rows.end(),
                     [&](const KeywordRow& row) { return row.arabic == word; });
}

}  // namespace

void ArabicIdentifierCollector::add_line(std::string_view line, std::vector<std::string>& items) {
  pieces_.clear();
  scanner_.scan(line, pieces_);
  for (const TextPiece& piece : pieces_) {
    // Comments and quoted text give no identifiers and change neither flag.
    if (piece.separator || piece.in_protected_text) continue;
    const std::string_view word = piece.text;
    // The switches and the module flag are set before the keyword test below. So a word can change
    // the state even when it is then dropped as a keyword.
    if (word == kLet) in_declarations_ = true;
    if (word == kBegin) in_declarations_ = false;
    // Module keywords count only outside a declaration part. The flag then stays set across
    // separators, skipped keywords and line ends, until the next word that is not a keyword.
    if (!in_declarations_ &&
        std::find(kModuleKeywords.begin(), kModuleKeywords.end(), word) != kModuleKeywords.end())
      after_module_keyword_ = true;
    if (is_arabic_keyword(word)) continue;
    if (in_declarations_) items.emplace_back(word);
    // Example: outside declarations, a module keyword that is also a keyword row, followed by the
    // word f, gives the single item ---f.
    if (after_module_keyword_) {
      items.push_back(std::string(kModuleMark) + std::string(word));
      after_module_keyword_ = false;
    }
  }
}

std::string collect_arabic_identifiers(std::string_view algorithm) {
  ArabicIdentifierCollector collector;
  return transform_text(algorithm, [&](std::string_view line, std::vector<std::string>& out) {
    collector.add_line(line, out);
  });
}

void collect_arabic_identifiers_file(const std::string& input, const std::string& output) {
  ArabicIdentifierCollector collector;
  transform_lines(input, output, [&](std::string_view line, std::vector<std::string>& out) {
    collector.add_line(line, out);
  });
}

}  // namespace tesmir::conversion
