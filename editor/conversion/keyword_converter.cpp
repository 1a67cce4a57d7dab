/*
 * Converts an algorithm's keywords between the French, English and Arabic versions, line by line.
 * KeywordConverter scans each line with the scanner for the source script. Separators are kept,
 * with comma and semicolon changed when the script changes, and protected text is copied as it is.
 * Each word is looked up in the keyword table, and a word that is not found is kept or
 * transliterated, according to the rule for the conversion. Finally the open-mode fix is applied
 * to the built line. The after_vers_ flag carries over between pieces and lines, so convert_text()
 * and convert_file() use one converter per text and feed it lines in order.
 */
#include "editor/conversion/keyword_converter.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "common/transliteration.h"
#include "editor/conversion/line_files.h"

namespace tesmir::conversion {

namespace {

using enum KeywordVersion;

// What translate() returns for a word with no keyword row: the word as written, its Arabic
// transliteration, or its Latin one.
enum class NotFound { Keep, ToArabic, ToLatin };

struct Replacement {
  std::string_view from, to;
};

// After a line is built: when it holds the open operation, its quoted mode letter is changed.
struct OpenModeFix {
  std::string_view keyword;
  std::array<Replacement, 2> replacements;  // empty `from`: none
};

struct Rule {
  Conversion conversion;
  NotFound not_found;
  OpenModeFix fix;
};

// One rule for each ordered pair of distinct versions, which makes all six pairs.
constexpr std::array<Rule, 6> kRules = {{
    {{English, French}, NotFound::Keep, {"OUVRIR", {{{"'O'", "'A'"}, {}}}}},
    {{French, English}, NotFound::Keep, {"OPEN", {{{"'A'", "'O'"}, {}}}}},
    {{French, Arabic}, NotFound::ToArabic, {"افتح_ملف", {{{"'N'", "'ج'"}, {"'A'", "'ق'"}}}}},
    {{English, Arabic}, NotFound::ToArabic, {"افتح_ملف", {{{"'N'", "'ج'"}, {"'O'", "'ق'"}}}}},
    {{Arabic, French}, NotFound::ToLatin, {"OUVRIR", {{{"'ج'", "'N'"}, {"'ق'", "'A'"}}}}},
    {{Arabic, English}, NotFound::ToLatin, {"OPEN", {{{"'ج'", "'N'"}, {"'ق'", "'O'"}}}}},
}};

const Rule* find_rule(Conversion c) {
  for (const Rule& r : kRules)
    if (r.conversion == c) return &r;
  return nullptr;
}

// Since the six rules cover every pair of distinct versions, a missing rule means the source and
// target are the same version.
const Rule& rule_for(Conversion c) {
  const Rule* rule = find_rule(c);
  if (!rule) throw std::invalid_argument("no conversion between a version and itself");
  return *rule;
}

// Separators that change with the script: the Latin comma and semicolon and their Arabic forms.
constexpr std::array<Replacement, 2> kToArabicSeparators = {{{";", "؛"}, {",", "،"}}};
constexpr std::array<Replacement, 2> kToLatinSeparators = {{{"؛", ";"}, {"،", ","}}};

std::string upper_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

// Search by halves of the French column, which ascends in byte order.
const KeywordRow* find_french(std::string_view word) {
  const auto rows = keyword_rows();
  int low = 1, high = static_cast<int>(rows.size());
  while (low <= high) {
    const int middle = (low + high) / 2;
    const std::string_view entry = rows[middle - 1].french;
    if (word == entry) return &rows[middle - 1];
    if (word < entry)
      high = middle - 1;
    else
      low = middle + 1;
  }
  return nullptr;
}

// The first row, in table order, whose column holds the word.
const KeywordRow* find_first(KeywordVersion column, std::string_view word) {
  for (const KeywordRow& row : keyword_rows())
    if (row.in(column) == word) return &row;
  return nullptr;
}

void apply_open_mode_fix(const OpenModeFix& fix, std::string& line) {
  // The keyword is looked for in an upper-cased copy, so the ASCII case of the line does not
  // matter.
  if (upper_ascii(line).find(fix.keyword) == std::string::npos) return;
  // Only the first occurrence of each `from` is replaced. The second replacement sees the result
  // of the first.
  for (const Replacement& r : fix.replacements) {
    if (r.from.empty() || upper_ascii(line).find(r.from) == std::string::npos) continue;
    if (const std::size_t at = line.find(r.from); at != std::string::npos)
      line.replace(at, r.from.size(), r.to);
  }
}

}  // namespace

std::optional<KeywordVersion> version_from_code(std::string_view code) {
  if (code == "Fr") return French;
  if (code == "An") return English;
  if (code == "Ar") return Arabic;
  return std::nullopt;
}

std::optional<Conversion> conversion_from_codes(std::string_view from, std::string_view to) {
  const auto f = version_from_code(from), t = version_from_code(to);
  if (!f || !t || *f == *t) return std::nullopt;
  return Conversion{*f, *t};
}

KeywordConverter::KeywordConverter(Conversion conversion)
    : conversion_(conversion), scanner_(script_of(conversion.from)) {
  // Called only for its exception, so that an invalid converter is never built.
  rule_for(conversion);  // refuses a conversion that is not one of the six
}

std::string KeywordConverter::translate(std::string_view word) const {
  const bool latin_source = conversion_.from != Arabic;
  // Latin source words are upper-cased before lookup, so their case does not matter. A word that
  // is kept unconverted is still returned with its own case.
  const std::string key = latin_source ? upper_ascii(word) : std::string(word);
  const KeywordRow* row =
      conversion_.from == French ? find_french(key) : find_first(conversion_.from, key);
  if (row) return std::string(row->in(conversion_.to));
  switch (rule_for(conversion_).not_found) {
    case NotFound::Keep:
      return std::string(word);
    case NotFound::ToArabic:
      return to_arabic(word, LatinCase::Capitals);
    case NotFound::ToLatin:
      return to_latin(word);
  }
  return std::string(word);
}

std::string KeywordConverter::convert_line(std::string_view line) {
  const Script from = script_of(conversion_.from), to = script_of(conversion_.to);
  // The separator map is chosen once for each line. When source and target share a script, as with
  // French and English, separators are kept as they are.
  const std::array<Replacement, 2>* separator_map = from == to              ? nullptr
                                                    : from == Script::Latin ? &kToArabicSeparators
                                                                            : &kToLatinSeparators;
  pieces_.clear();
  scanner_.scan(line, pieces_);
  std::string out;
  out.reserve(line.size() * 2);
  for (const TextPiece& piece : pieces_) {
    if (piece.separator) {
      std::string_view text = piece.text;
      // A separator is replaced only when the whole piece equals the key.
      if (separator_map)
        for (const Replacement& r : *separator_map)
          if (text == r.from) text = r.to;
      out += text;
    } else {
      if (piece.in_protected_text) {
        out += piece.text;
        // Protected text breaks a VERS sequence, so a ":" after it is written normally.
        after_vers_ = false;
        continue;
      }
      const std::string word = translate(piece.text);
      // The article of a pointer type has no ":" form ("POINTEUR VERS UNE LISTE" is
      // "POINTER TO LIST"): it is left out with the blank before it.
      if (after_vers_ && word == ":") {
        if (out.ends_with(' ')) out.pop_back();
      } else {
        out += word;
      }
      // The flag is set only for a French source. Every other word clears it, while separators and
      // line ends leave it as it is.
      after_vers_ = conversion_.from == French && upper_ascii(piece.text) == "VERS";
    }
  }
  // The fix acts on the built line, after separators and keywords have been replaced.
  apply_open_mode_fix(rule_for(conversion_).fix, out);
  return out;
}

std::string convert_text(Conversion conversion, std::string_view text) {
  KeywordConverter converter(conversion);
  return transform_text(text, [&](std::string_view line, std::vector<std::string>& out) {
    out.push_back(converter.convert_line(line));
  });
}

void convert_file(Conversion conversion, const std::string& input, const std::string& output) {
  KeywordConverter converter(conversion);
  transform_lines(input, output, [&](std::string_view line, std::vector<std::string>& out) {
    out.push_back(converter.convert_line(line));
  });
}

}  // namespace tesmir::conversion
