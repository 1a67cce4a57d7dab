#pragma once
// The list of identifiers of an Arabic algorithm, offered for renaming before a translation:
// the names declared after each "ليكن" up to the next "بداية", in order and with repetitions,
// and the name after each module keyword, marked by "---".

#include <string>
#include <string_view>
#include <vector>

#include "editor/conversion/text_scanner.h"

namespace tesmir::conversion {

class ArabicIdentifierCollector {
 public:
  // Appends the items of the next line of the algorithm.
  void add_line(std::string_view line, std::vector<std::string>& items);

 private:
  TextScanner scanner_{Script::Arabic};
  std::vector<TextPiece> pieces_;
  bool in_declarations_ = false;
  bool after_module_keyword_ = false;
};

// The list as a text, one item per line, each ended by CR LF.
std::string collect_arabic_identifiers(std::string_view algorithm);

// Reads `input` line by line and writes the list to `output` whole; throws ConversionFileError.
void collect_arabic_identifiers_file(const std::string& input, const std::string& output);

}  // namespace tesmir::conversion
