#pragma once
// Conversion of an algorithm between the French, English and Arabic keyword versions: keywords
// are looked up in the equivalence table, other words are kept (Latin to Latin) or
// transliterated (to or from Arabic); comments and quoted texts are left alone.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/keyword_table.h"
#include "editor/conversion/text_scanner.h"

namespace tesmir::conversion {

struct Conversion {
  KeywordVersion from;
  KeywordVersion to;
  bool operator==(const Conversion&) const = default;
};

// "Fr", "An" (English), "Ar".
std::optional<KeywordVersion> version_from_code(std::string_view code);
// One of the six conversions between two different versions.
std::optional<Conversion> conversion_from_codes(std::string_view from, std::string_view to);

// Converts one line after another; comments and quoted texts may span lines, so one converter
// serves one whole text.
class KeywordConverter {
 public:
  explicit KeywordConverter(Conversion conversion);

  // The output line for the next input line (without its end).
  std::string convert_line(std::string_view line);

 private:
  std::string translate(std::string_view word) const;

  Conversion conversion_;
  TextScanner scanner_;
  std::vector<TextPiece> pieces_;
  bool after_vers_ = false;  // the last word was the French VERS
};

// The whole text converted, one output line per input line, each ended by CR LF.
std::string convert_text(Conversion conversion, std::string_view text);

// Reads `input` line by line and writes `output` whole; throws ConversionFileError (the input is
// opened before the output is touched, and a failure leaves no output behind).
void convert_file(Conversion conversion, const std::string& input, const std::string& output);

}  // namespace tesmir::conversion
