// The Arabic identifiers given back by position after a text went through French and back.

#include "editor/conversion/arabic_name_restoring.h"

#include <gtest/gtest.h>

#include "editor/conversion/keyword_converter.h"

namespace tesmir::conversion {
namespace {

// Arabic -> French -> Arabic as the indentation does, lines joined by "\n".
std::string through_french(const std::string& arabic) {
  // Converts to French and back, then drops the CR characters and the final line break, since
  // convert_text ends every line with CR LF while kText uses bare "\n".
  std::string back =
      convert_text({KeywordVersion::French, KeywordVersion::Arabic},
                   convert_text({KeywordVersion::Arabic, KeywordVersion::French}, arabic));
  std::string joined;
  for (char c : back)
    if (c != '\r') joined += c;
  if (!joined.empty() && joined.back() == '\n') joined.pop_back();
  return joined;
}

// The names contain waw and yeh. One name also appears inside a comment and inside a quoted text.
const std::string kText =
    "ليكن\n"
    "   ولد، يوم، قائمة : صحيح؛\n"
    "بداية\n"
    "   /* ولد يبقى */ اكتب('يوم'، ولد)؛\n"
    "   يوم := ولد + ٣\n"
    "نهاية";

TEST(ArabicNameRestoring, NamesWithWawAndYehComeBackAsTyped) {
  const std::string back = through_french(kText);
  // The round trip alone alters the names, so the equality below can only come from
  // restore_arabic_names.
  ASSERT_NE(back, kText);  // the alphabets alone lose them
  const auto restored = restore_arabic_names(kText, back);
  ASSERT_TRUE(restored.has_value());
  EXPECT_EQ(*restored, kText);
}

TEST(ArabicNameRestoring, NewLayoutKeepsTheIndentersBlanks) {
  std::string back = through_french(kText);
  // The indenter's work: other blanks, the same words.
  std::string indented;
  // This imitates an indenter by adding two blanks after every line break. The restored line then
  // starts with five blanks: the original three plus two.
  for (std::size_t i = 0; i < back.size(); ++i) {
    indented += back[i];
    if (back[i] == '\n') indented += "  ";
  }
  const auto restored = restore_arabic_names(kText, indented);
  ASSERT_TRUE(restored.has_value());
  EXPECT_NE(restored->find("\n     ولد، يوم، قائمة"), std::string::npos);
  EXPECT_NE(restored->find("يوم := ولد + ٣"), std::string::npos);
}

// restore_arabic_names gives no value whenever the names in the indented text do not line up one
// for one with those of the original.
TEST(ArabicNameRestoring, UnmatchedNamesGiveNothing) {
  const std::string back = through_french(kText);
  const struct {
    const char* what;
    std::string indented;
  } cases[] = {
      {"a name less", back.substr(0, back.rfind("يوم"))},
      {"a name more", back + "\nزياده"},
      {"another name in its place",
       [&] {
         std::string other = back;
         // Finds the converted form of قائمة and puts a different Arabic word in its place, so the
         // name count stays equal while one name differs.
         const std::string list = through_french("قائمة");
         other.replace(other.find(list), list.size(), "دفتر");
         return other;
       }()},
  };
  for (const auto& c : cases) EXPECT_FALSE(restore_arabic_names(kText, c.indented)) << c.what;
}

}  // namespace
}  // namespace tesmir::conversion
