/*
 * Tests collect_arabic_identifiers, which reads Arabic algorithm text and returns each declared
 * name on its own CR LF line. Each module's name gets its own line prefixed with "---", and that
 * module's declared names follow it. Comments and quoted texts are skipped even when they run over
 * lines.
 */
#include "editor/conversion/arabic_identifiers.h"

#include <gtest/gtest.h>

namespace tesmir::conversion {
namespace {

TEST(ArabicIdentifiers, ListsDeclaredNamesAndModuleNames) {
  const std::string_view algorithm =
      "ليكن س، ع : صحيح؛\n"
      "  ف : دالة(صحيح) : صحيح؛\n"
      "بداية\n"
      "  س := ف(ع)؛ اكتب(س)\n"
      "نهاية\n"
      "دالة ف(ن) : صحيح\n"
      "ليكن ن : صحيح؛\n"
      "بداية ف := ن نهاية\n"
      "إجراءات\n"
      "إجراء ب(ع)؛\n"
      "ليكن ع : صحيح؛ بداية نهاية\n";
  // The main declarations give س, ع and ف. Each module then adds "---" plus its name, followed by
  // its own declarations.
  EXPECT_EQ(collect_arabic_identifiers(algorithm), "س\r\nع\r\nف\r\n---ف\r\nن\r\n---ب\r\nع\r\n");
}

TEST(ArabicIdentifiers, SkipsCommentsAndQuotedTextsOverLines) {
  EXPECT_EQ(collect_arabic_identifiers("ليكن { أ\nب } ج '{ د\nه' ؛ بداية"), "ج\r\n");
}

// Any word outside the table counts while declaring, numbers included, as the list is defined.
TEST(ArabicIdentifiers, ListsEveryOtherWordWhileDeclaring) {
  // The bound 10 lies inside a declaration, so it is listed like a name.
  EXPECT_EQ(collect_arabic_identifiers("ليكن ت : جدول[10] من صحيح؛ بداية"), "ت\r\n10\r\n");
}

TEST(ArabicIdentifiers, ModuleKeywordsCountOnlyOutsideDeclarations) {
  // The procedure keyword inside a declaration opens no module line. Text with no declaration
  // section lists nothing.
  EXPECT_EQ(collect_arabic_identifiers("ليكن ف : إجراء؛\nبداية نهاية\nإجراء ف"), "ف\r\n---ف\r\n");
  EXPECT_EQ(collect_arabic_identifiers(""), "");
  EXPECT_EQ(collect_arabic_identifiers("بداية س نهاية"), "");
}

}  // namespace
}  // namespace tesmir::conversion
