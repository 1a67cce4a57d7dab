#pragma once
// The editor's interface language. The editor numbers languages 0 English, 1 French, 2 Arabic;
// the executer and the shared message window number them 0 French, 1 English, 2 Arabic.
// Convert only through these functions, never by casting.

#include <string_view>

#include "common/language.h"

namespace tesmir::editor {

enum class InterfaceLanguage { English = 0, French = 1, Arabic = 2 };

Language to_common_language(InterfaceLanguage language);

// The code every started program gets as its last parameter: "An", "Fr" or "Ar".
std::string_view language_code(InterfaceLanguage language);

// One caption in the three interface languages, in the editor's order.
struct Caption3 {
  std::string_view en;
  std::string_view fr;
  std::string_view ar;
  constexpr std::string_view operator[](InterfaceLanguage l) const {
    return l == InterfaceLanguage::English ? en : l == InterfaceLanguage::French ? fr : ar;
  }
};

}  // namespace tesmir::editor
