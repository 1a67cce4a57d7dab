/*
 * Tests the renaming table built from the collector's list. The list gives one row per distinct
 * identifier, with its Latin transliteration as both the Latin and the chosen name. Chosen names
 * are validated. Identifiers that transliterate to the same Latin name are grouped. The chosen
 * names replace the Latin ones as whole words in French text.
 */
#include "editor/conversion/arabic_renaming.h"

#include <gtest/gtest.h>

#include "common/transliteration.h"

namespace tesmir::conversion {
namespace {

TEST(ArabicRenaming, RowsListEachIdentifierOnceWithoutModuleLines) {
  // The repeated س, the "---ف" module line and the empty line add no rows. Rows keep the order of
  // first appearance.
  const std::vector<Renaming> rows = renaming_rows("س\r\nعدد\r\n---ف\r\nس\r\n\r\nن\r\n");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].arabic, "س");
  EXPECT_EQ(rows[1].arabic, "عدد");
  EXPECT_EQ(rows[2].arabic, "ن");
  for (const Renaming& r : rows) {
    EXPECT_EQ(r.latin, to_latin(r.arabic));
    EXPECT_EQ(r.chosen, r.latin);
  }
}

TEST(ArabicRenaming, ChosenNamesAreLettersDigitsAndUnderscores) {
  for (std::string_view good : {"x", "Total_2", "_a", "ABC"}) EXPECT_TRUE(valid_chosen_name(good));
  for (std::string_view bad : {"", "a b", "a-b", "é", "س", "a.b"})
    EXPECT_FALSE(valid_chosen_name(bad));
}

TEST(ArabicRenaming, IdentifiersSharingALatinNameAreGrouped) {
  // The two spellings of alef fold to one letter, so both get one Latin name.
  const std::vector<Renaming> rows = renaming_rows("أب\nاب\nس\n");
  ASSERT_EQ(rows.size(), 3u);
  const auto groups = shared_latin_names(rows);
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0], (std::vector<std::string>{"أب", "اب"}));
  EXPECT_TRUE(shared_latin_names(renaming_rows("س\nع\n")).empty());
}

TEST(ArabicRenaming, WholeWordsOutsideCommentsAndQuotedTexts) {
  // Only whole-word X becomes "total". XY, the X in the brace comment and the X in the quoted text
  // stay. Row Y keeps its own name.
  const std::vector<Renaming> rows = {{"س", "X", "total"}, {"ع", "Y", "Y"}};
  const std::string french =
      "SOIT X, XY : ENTIER;\r\nDEBUT\r\nX := 1; { X } ECRIRE('X =', X)\r\nFIN\r\nX";
  EXPECT_EQ(rename_identifiers(french, rows),
            "SOIT total, XY : ENTIER;\r\nDEBUT\r\ntotal := 1; { X } ECRIRE('X =', total)\r\n"
            "FIN\r\ntotal");
}

TEST(ArabicRenaming, FirstRowOfASharedLatinNameDecides) {
  const std::vector<Renaming> rows = {{"أب", "AB", "AB"}, {"اب", "AB", "other"}};
  // Both rows share the Latin name AB. The first row's choice, AB, wins, so the second row's
  // "other" is never applied.
  EXPECT_EQ(rename_identifiers("AB := 1", rows), "AB := 1");
}

}  // namespace
}  // namespace tesmir::conversion
