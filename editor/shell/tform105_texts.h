#pragma once
// The texts of the Latin editing window: its built French texts and their English
// replacements, one row per control (caption, then hint), beside the window.

#include <span>
#include <string_view>

namespace tesmir::editor {

struct ControlTexts {
  std::string_view object;                  // objectName; "TForm105" is the window itself
  std::string_view caption_fr, caption_en;  // empty: the control has no caption to set
  std::string_view hint_fr, hint_en;        // empty: no hint
};

std::span<const ControlTexts> tform105_texts();

}  // namespace tesmir::editor
