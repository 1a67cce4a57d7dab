#pragma once
// Splits the lines of an algorithm into separators and words, and follows comments and quoted
// texts from line to line. The converters, the identifier list and the renaming share it; it
// knows nothing of the grammar beyond that.

#include <string_view>
#include <vector>

#include "common/keyword_table.h"

namespace tesmir::conversion {

enum class Script { Latin, Arabic };

constexpr Script script_of(KeywordVersion v) {
  return v == KeywordVersion::Arabic ? Script::Arabic : Script::Latin;
}

struct TextPiece {
  std::string_view text;  // one character for a separator; a word otherwise
  bool separator;
  bool in_protected_text;  // a word inside a comment or a quoted text
};

class TextScanner {
 public:
  explicit TextScanner(Script script) : script_(script) {}

  // Appends the pieces of one line to `pieces` (which point into `line`). Tabs, "_", digits,
  // quotation marks and any character outside the separator set belong to words.
  void scan(std::string_view line, std::vector<TextPiece>& pieces);

  bool in_protected_text() const { return protected_; }

 private:
  // Size in bytes of the separator at line[pos], 0 when it starts a word character.
  std::size_t separator_size(std::string_view line, std::size_t pos) const;
  void follow(char c, char next);

  Script script_;
  bool in_comment_ = false;
  bool in_quote_ = false;
  bool protected_ = false;
};

}  // namespace tesmir::conversion
