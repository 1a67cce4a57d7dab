#pragma once
// Where every line of a printout goes, in printer units (600 dpi): one title line, then the
// text lines 120 units apart, 48 lines on the first page and 47 on each later one. Shared by
// every printout of the editor; the painting itself is a thin loop over this plan.

#include <cstddef>
#include <vector>

namespace tesmir::editor {

inline constexpr int kPrintLeft = 150;
inline constexpr int kPrintLineStep = 120;
inline constexpr std::size_t kLinesBeforeBreak = 47;

struct PrintedLine {
  int page = 0;  // 0-based
  int x = kPrintLeft;
  int y = 0;
  bool title = false;
  std::size_t line = 0;  // index of the text line; unused for the title
};

// Top offset of every page: 4 x the text height times 1.2, rounded to even on halves.
int print_top_offset(int text_height);

// text_height: the height of "I" in the printer's font (its sign is ignored); page_height: the
// printable height, 0 when unknown. A page starts only before a line that needs one: after
// each 47th line (the first page holds 48), or when the line would fall below the page.
std::vector<PrintedLine> plan_printout(std::size_t line_count, int text_height,
                                       int page_height = 0);

}  // namespace tesmir::editor
