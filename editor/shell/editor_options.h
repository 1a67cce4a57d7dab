#pragma once
// The options every editing window and dialog shares for the editor's whole run.

#include <cstdint>

namespace tesmir::editor {

struct EditorOptions {
  int ResultsMode = 1;          // 1 data and results, 2 data and simulation trace
  int SimLoopLimit = 0;         // 0: loops run their real length; 1..5: loop limit
  int IndentStep = 4;           // blanks per level given to the indenter
  bool UppercaseKeywords = true;
  std::int64_t BackgroundColour = 16640215;  // TColor values, system colours included
  std::int64_t PencilColour = 0;
  int FontSize = 10;            // points
};

}  // namespace tesmir::editor
