#include "common/transliteration.h"

#include <gtest/gtest.h>

#include <string>

#include "common/arabic_name.h"
#include "common/keyword_table.h"
#include "common/utf8.h"

namespace tesmir {
namespace {

TEST(Alphabets, HaveThirtyEightCharactersThatCorrespondByPosition) {
  EXPECT_EQ(latin_alphabet(), "ABCDEFGHIJKLMNOPQRSTUVWXYZZZ0123456789");
  EXPECT_EQ(arabic_alphabet(), U"ابتثجحخدذرزسشصضطظعغفقكلمنهوي0123456789");
}

struct Case {
  std::string_view in;
  std::string_view out;
};

TEST(ToArabic, TakesCapitalsAndDropsWhatTheAlphabetLacks) {
  const Case cases[] = {
      {"NB_X", "صبم"},
      {"nb_x", "صبم"},
      {"ABZ", "ابه"},
      {"x1", "م1"},
      {"0123456789", "0123456789"},
      {"é", ""},
      {"\tPOUR", "طضقع"},
      {"", ""},
      {"a\"b", "اب"},
  };
  for (const Case& c : cases) EXPECT_EQ(to_arabic(c.in), c.out) << c.in;
}

TEST(ToLatin, MapsTheAlphabetAndMarksTheRest) {
  const Case cases[] = {
      {"سعر1", "LRJ1"}, {"ابتثجحخدذرزسشصضطظعغفقكلمنهوي", "ABCDEFGHIJKLMNOPQRSTUVWXYZZZ"},
      {"و", "Z"},       {"ي", "Z"},
      {"ع_ب", "R_B"},   {"x", "&"},
      {";", "&"},       {"☺", "&"},
      {"\xFF", "&"},    {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(to_latin(c.in), c.out) << c.in;
}

TEST(ToLatin, FoldsTheUsualSpellingVariantsFirst) {
  const Case cases[] = {
      {"أإآٱء", "AAAAA"},                      // hamza forms are alef
      {"ة", "Z"},                              // teh marbuta is heh
      {"ى", "Z"},                              // alef maksura is yeh
      {"ؤ", "Z"},                              // waw with hamza
      {"ئ", "Z"},                              // yeh with hamza
      {"قائمة", "UAZXZ"},                      // a name students write
      {"مؤشر", "XZMJ"},   {"كـتـاب", "VCAB"},  // tatweel dropped
      {"كَتَبَ", "VCB"},                          // vowel marks dropped
      {"عدد٣", "RHH3"},                        // Arabic-Indic digit
      {"ع۰۹", "R09"},                          // extended Arabic-Indic digits
  };
  for (const Case& c : cases) EXPECT_EQ(to_latin(c.in), c.out) << c.in;
  EXPECT_EQ(fold_arabic_spelling("أسـمَاء٠x"), "اسماا0x");
}

// The executer shows transliterated names through the same alphabets: every name the editor
// can produce from an Arabic word comes back in the alphabet's letters.
TEST(ArabicName, IsTheConvertersTransliterationOfCapitals) {
  for (const std::string_view word : {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "NB_X", "T1", "Z9", "_"})
    EXPECT_EQ(arabic_name(word), to_arabic(word)) << word;
  EXPECT_EQ(arabic_name("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
            "ابتثجحخدذرزسشصضطظعغفقكلمنه0123456789");
  EXPECT_EQ(arabic_name("nb"), "");  // the display map reads capitals only
  for (const KeywordRow& row : keyword_rows())
    if (row.arabic != ":") {
      const std::string latin = to_latin(row.arabic);
      std::string letters;
      for (char c : latin)
        if (c != '_' && c != '&') letters += c;
      EXPECT_EQ(to_latin(arabic_name(letters)), letters) << row.french;
    }
}

TEST(Utf8, ReadsOneCharacterAndNeverPastTheEnd) {
  EXPECT_EQ(utf8_char_at("a", 0).code, U'a');
  EXPECT_EQ(utf8_char_at("ب", 0).code, U'ب');
  EXPECT_EQ(utf8_char_at("ب", 0).size, 2u);
  EXPECT_EQ(utf8_char_at("\xD8", 0).size, 1u);               // cut sequence
  EXPECT_EQ(utf8_char_at("\xC0\x80", 0).size, 1u);           // overlong
  EXPECT_EQ(utf8_char_at("\xED\xA0\x80", 0).code, 0xFFFDu);  // surrogate
  EXPECT_EQ(utf8_char_at("\xF0\x9F\x98\x80", 0).size, 4u);
  std::string out;
  for (char32_t c : {U'a', U'é', U'ب', U'😀'}) append_utf8(out, c);
  EXPECT_EQ(out, "aéب😀");
}

}  // namespace
}  // namespace tesmir
