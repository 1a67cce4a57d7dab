// Error texts by number and language, as the reporter takes them.
#include <gtest/gtest.h>

#include "executer/compiler/diagnostics.h"

namespace ormel {
namespace {

using tesmir::Language;

// One expected lookup: the kind and number pick the message, and the language picks its
// translation.
struct TextCase {
  ErrorKind kind;
  int number;
  Language language;
  const char* text;
};

// Texts are compared exactly, blanks and '$' marks included. A number with no text, such as 0,
// syntax 22, or semantic 24, 25 and 53, yields an empty string in any language.
const TextCase kTexts[] = {
    {ErrorKind::Syntax, 1, Language::French, "** '(' attendue "},
    {ErrorKind::Syntax, 7, Language::English, "**  Identifier expected"},
    {ErrorKind::Syntax, 16, Language::French,
     "** Identificateur  erroné  dans $ une liste d'identificateurs"},
    {ErrorKind::Syntax, 21, Language::Arabic, "* * كلمة \"مخزن\" متوقعة"},
    {ErrorKind::Syntax, 0, Language::French, ""},
    {ErrorKind::Syntax, 22, Language::English, ""},
    {ErrorKind::Semantic, 2, Language::French,
     "**(2)* Algorithme trop long : $ >>> découpez-le en modules"},
    {ErrorKind::Semantic, 15, Language::French, " *** Incompatibilité entre  type  et opérateur "},
    {ErrorKind::Semantic, 24, Language::English, ""},
    {ErrorKind::Semantic, 25, Language::Arabic, ""},
    {ErrorKind::Semantic, 29, Language::French, "*** La dimension d'un tableau ne peut exceder 5"},
    {ErrorKind::Semantic, 30, Language::English,
     "*** The degree of an m-ary search tree $ cannot exceed 4"},
    {ErrorKind::Semantic, 46, Language::Arabic, "* * * عدد كبير جدا من وحدات:>>>أورمل<<<"},
    {ErrorKind::Semantic, 52, Language::English, "*** An action cannot be used in an expression"},
    {ErrorKind::Semantic, 53, Language::French, ""},
};

TEST(ErrorTexts, ByNumberAndLanguage) {
  for (const TextCase& c : kTexts)
    EXPECT_EQ(error_text(c.kind, c.number, c.language), c.text) << c.number;
}

// Syntax numbers 1 to 21 have text in all three languages. Semantic numbers 1 to 52 do too, except
// 24 and 25, which are empty in each language.
TEST(ErrorTexts, EveryNumberedTextExistsInEachLanguage) {
  for (Language l : {Language::French, Language::English, Language::Arabic}) {
    for (int n = 1; n <= 21; ++n) EXPECT_FALSE(error_text(ErrorKind::Syntax, n, l).empty()) << n;
    for (int n = 1; n <= 52; ++n)
      EXPECT_EQ(error_text(ErrorKind::Semantic, n, l).empty(), n == 24 || n == 25) << n;
  }
}

}  // namespace
}  // namespace ormel
