#include "editor/conversion/print_layout.h"

#include <cmath>
#include <cstdlib>

namespace tesmir::editor {

int print_top_offset(int text_height) {
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  return 4 * static_cast<int>(std::nearbyint(1.2 * std::abs(text_height)));
}

std::vector<PrintedLine> plan_printout(std::size_t line_count, int text_height, int page_height) {
  const int height = std::abs(text_height);
  const int top = print_top_offset(height);
  std::vector<PrintedLine> plan;
  plan.reserve(line_count + 1);
  plan.push_back({0, kPrintLeft, top + kPrintLineStep, true, 0});

  int page = 0;
  int counter = 2;
  bool break_pending = false;
  for (std::size_t i = 0; i < line_count; ++i) {
    // The line takes counter + 1 and sits at (counter + 1 - 1) steps below the top offset.
    int y = counter * kPrintLineStep + top;
    const bool below_page = page_height > 0 && y + height > page_height;
    if (break_pending || below_page) {
      ++page;
      counter = 0;
      y = top;
    }
    ++counter;
    plan.push_back({page, kPrintLeft, y, false, i});
    break_pending = i != 0 && i % kLinesBeforeBreak == 0;
  }
  return plan;
}

}  // namespace tesmir::editor
