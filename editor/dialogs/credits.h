#pragma once
// The one line that stands for the author, credits and contact lines of the start screens and
// the about box: neutral, the same in every language.

#include <string_view>

namespace tesmir::editor {

inline constexpr std::string_view kCreditsLine = "Tesmir II AFE  -  Ormel";

}  // namespace tesmir::editor
