#pragma once
// Interface language of the executer, chosen by its fifth command-line parameter.

#include <array>
#include <string_view>

namespace tesmir {

// Numbered as the executer numbers them: code 0 French, 1 English, 2 Arabic.
enum class Language { French = 0, English = 1, Arabic = 2 };

// Unknown or missing codes read as French, so text tables are never indexed out of range.
Language language_from_code(std::string_view code);

// One text in the three interface languages.
struct Text3 {
  std::string_view fr;
  std::string_view en;
  std::string_view ar;
  constexpr std::string_view operator[](Language l) const {
    return l == Language::French ? fr : l == Language::English ? en : ar;
  }
};

}  // namespace tesmir
