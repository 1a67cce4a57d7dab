#pragma once
// The texts of the Arabic editing window, one row per control: caption, then hint.

#include <span>
#include <string_view>

namespace tesmir::editor {

struct ArabicControlText {
  std::string_view object;   // objectName; "TForm105_arabic" is the window itself
  std::string_view caption;  // empty: no caption
  std::string_view hint;     // empty: no hint
};

std::span<const ArabicControlText> tform105_arabic_texts();

}  // namespace tesmir::editor
