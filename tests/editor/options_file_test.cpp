/*
 * Checks the options text: three decimal values (background colour, pencil colour, font size),
 * written one per line with CRLF. Parsing fills the optional fields in that order and stops at the
 * first value it cannot read.
 */
#include "editor/shell/options_file.h"

#include <gtest/gtest.h>

namespace tesmir::editor {
namespace {

TEST(OptionsFile, RoundTripKeepsSystemColoursAndSizes) {
  // -2147483644 is 0x80000004 read as a signed 32-bit value. The sign is written out, so parsing
  // gives the same integer back.
  const std::string text = format_options(-2147483644, 255, 14);
  EXPECT_EQ(text, "-2147483644\r\n255\r\n14\r\n");
  const OptionValues values = parse_options(text);
  EXPECT_EQ(values.background, -2147483644);
  EXPECT_EQ(values.pencil, 255);
  EXPECT_EQ(values.font_size, 14);
}

TEST(OptionsFile, ColoursAreReadAs64BitsAndKeptToTheirLow32) {
  // 2147483652 = 0x80000004, the menu colour written unsigned.
  const OptionValues values = parse_options("2147483652\n16640215 rest of line\n10");
  EXPECT_EQ(values.background, -2147483644);
  EXPECT_EQ(values.pencil, 16640215);
  EXPECT_EQ(values.font_size, 10);
  // Writing keeps only the low 32 bits as well: 2147483652 passed as a 64-bit value is written as
  // -2147483644.
  EXPECT_EQ(format_options(2147483652LL, 0, 10), "-2147483644\r\n0\r\n10\r\n");
}

TEST(OptionsFile, ReadingStopsAtTheFirstUnreadableValue) {
  struct Case {
    const char* text;
    bool background, pencil, size;
  };
  // Once a line fails, later lines stay empty even when valid. Leading blanks and a lone CR as
  // line end are accepted. Sizes 0 and 99999 are refused. A number too large for 64 bits fails the
  // first field.
  const Case cases[] = {
      {"", false, false, false},
      {"blue\n0\n10\n", false, false, false},
      {"  16640215\nred\n10\n", true, false, false},
      {"1\n2\n", true, true, false},
      {"1\n2\n0\n", true, true, false},  // no font of size 0
      {"1\n2\n99999\n", true, true, false},
      {"1\r2\r12\r", true, true, true},
      {"99999999999999999999999\n2\n12\n", false, false, false},
  };
  for (const Case& c : cases) {
    const OptionValues values = parse_options(c.text);
    EXPECT_EQ(values.background.has_value(), c.background) << c.text;
    EXPECT_EQ(values.pencil.has_value(), c.pencil) << c.text;
    EXPECT_EQ(values.font_size.has_value(), c.size) << c.text;
  }
}

}  // namespace
}  // namespace tesmir::editor
