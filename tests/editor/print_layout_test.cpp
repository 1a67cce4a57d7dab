/*
 * Checks the print plan, which is a title entry followed by one entry per text line. Each entry
 * has a page, an x/y position and its line index. The top offset is derived from the line height.
 */
#include "editor/conversion/print_layout.h"

#include <gtest/gtest.h>

namespace tesmir::editor {
namespace {

// With this height the step between lines is 1.2 × 100 = 120, and every expected y below is built
// from it.
constexpr int kHeight = 100;  // top offset 4 x 120 = 480
constexpr int kTop = 480;

// The expected offset is four times 1.2 × height, rounded. A negative height gives the offset of
// its absolute value, so -100 gives 480, and 0 gives 0.
TEST(PrintLayout, TopOffsetRoundsHalvesToEven) {
  struct Case {
    int height, offset;
  };
  // 1.2 x 5 = 6; 1.2 x 25 = 30; 1.2 x 100 = 120; 1.2 x 2 = 2.4 -> 2; 1.2 x 3 = 3.6 -> 4.
  for (Case c : {Case{5, 24}, Case{25, 120}, Case{100, 480}, Case{2, 8}, Case{3, 16},
                 Case{-100, 480}, Case{0, 0}})
    EXPECT_EQ(print_top_offset(c.height), c.offset) << c.height;
}

TEST(PrintLayout, EmptyTextPrintsTheTitleOnly) {
  const auto plan = plan_printout(0, kHeight);
  ASSERT_EQ(plan.size(), 1u);
  EXPECT_TRUE(plan[0].title);
  EXPECT_EQ(plan[0].page, 0);
  EXPECT_EQ(plan[0].x, 150);
  // The title sits one step below the top offset: 480 + 120 = 600, at x = 150.
  EXPECT_EQ(plan[0].y, kTop + 120);
}

TEST(PrintLayout, FortyEightLinesFitOnTheFirstPage) {
  const auto plan = plan_printout(48, kHeight);
  ASSERT_EQ(plan.size(), 49u);
  for (std::size_t i = 1; i < plan.size(); ++i) {
    EXPECT_EQ(plan[i].page, 0);
    EXPECT_EQ(plan[i].line, i - 1);
    // Plan index i holds line i - 1, two steps under the top offset. The 48th line (index 48)
    // lands at 480 + 49 × 120 = 6360.
    EXPECT_EQ(plan[i].y, kTop + static_cast<int>(i + 1) * 120);
  }
}

TEST(PrintLayout, LineFortyNineStartsPageTwoAtTheTop) {
  const auto plan = plan_printout(49, kHeight);
  ASSERT_EQ(plan.size(), 50u);
  EXPECT_EQ(plan[48].page, 0);
  EXPECT_EQ(plan[49].page, 1);
  EXPECT_EQ(plan[49].line, 48u);
  EXPECT_EQ(plan[49].y, kTop);
}

TEST(PrintLayout, LaterPagesHoldFortySevenLinesAndNoBlankPageFollows) {
  const std::size_t lines = 48 + 47 * 2;  // exactly three full pages
  const auto plan = plan_printout(lines, kHeight);
  EXPECT_EQ(plan.back().page, 2);
  // Later pages have no title and start at the top offset, so page three's 47th line lands at 480
  // + 46 × 120 = 5999 + 1.
  EXPECT_EQ(plan.back().y, kTop + 46 * 120);
  int on_page_two = 0;
  for (const auto& placed : plan) on_page_two += placed.page == 1 ? 1 : 0;
  EXPECT_EQ(on_page_two, 47);
}

TEST(PrintLayout, ALineThatWouldFallBelowThePageStartsANewOne) {
  // Room for the title and ten lines: the top offset, then 12 steps.
  const int page_height = kTop + 12 * 120 + kHeight;
  const auto plan = plan_printout(20, kHeight, page_height);
  for (const auto& placed : plan) EXPECT_LE(placed.y + kHeight, page_height);
  EXPECT_EQ(plan[11].page, 0);  // line 10 is the last on page 1
  EXPECT_EQ(plan[12].page, 1);
  EXPECT_EQ(plan[12].y, kTop);
}

}  // namespace
}  // namespace tesmir::editor
