#include "editor/conversion/keyword_converter.h"

#include <gtest/gtest.h>

#include <string>

#include "common/keyword_table.h"
#include "common/transliteration.h"
#include "executer/compiler/keywords.h"

namespace tesmir::conversion {
namespace {

using enum KeywordVersion;

TEST(KeywordTable, FrenchColumnIsTheScannersTableInItsOrder) {
  const auto rows = keyword_rows();
  const auto scanner = ormel::keyword_table();
  ASSERT_EQ(rows.size(), scanner.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(rows[i].french, scanner[i].word) << "row " << i + 1;
}

TEST(KeywordTable, ColumnsFitTheirLimits) {
  for (const KeywordRow& row : keyword_rows()) {
    EXPECT_LE(row.french.size(), 15u);
    for (std::string_view s : {row.french, row.english, row.arabic}) {
      EXPECT_FALSE(s.empty());
      EXPECT_LE(s.size(), 50u);
    }
  }
  EXPECT_EQ(keyword_rows()[48].english, ":");   // DES
  EXPECT_EQ(keyword_rows()[126].arabic, ":");   // UN
  EXPECT_EQ(keyword_rows()[127].english, ":");  // UNE
}

TEST(Codes, NameTheSixConversions) {
  EXPECT_EQ(conversion_from_codes("An", "Fr"), (Conversion{English, French}));
  EXPECT_EQ(conversion_from_codes("Ar", "An"), (Conversion{Arabic, English}));
  for (auto [from, to] : {std::pair{"Fr", "Fr"}, {"fr", "An"}, {"En", "Fr"}, {"", "Ar"}})
    EXPECT_FALSE(conversion_from_codes(from, to)) << from << " " << to;
  EXPECT_THROW(KeywordConverter(Conversion{Arabic, Arabic}), std::invalid_argument);
}

struct Case {
  KeywordVersion from, to;
  std::string_view in;   // lines ended by LF (or as written)
  std::string_view out;  // lines ended by CR LF
  std::string_view why;
};

const Case kCases[] = {
    // First match in the English and Arabic columns, which have duplicates.
    {English, French, "LET x : INTEGER;", "SOIENT x : ENTIER;\r\n", "LET is row 117 first"},
    {English, French, "ENDIF ARRAY ARRAYS DYNAMIC", "FINSI TABLEAU TABLEAUX DYNAMIQUE\r\n",
     "first rows"},
    {Arabic, French, "ليكن مادام جدول محرف نهاية_لكل ملء_جدول",
     "SOIENT TANTQUE TABLEAU CAR FINPOUR INIT_TAB\r\n", "first rows"},
    // UN, UNE, DES become ":", which stays a separator on the way back.
    {French, English, "SOIT X UN ENTIER; T UNE PILE; L DES LISTES",
     "LET X : INTEGER; T : STACK; L : LISTS\r\n", "articles"},
    {French, Arabic, "X UN ENTIER", "م : صحيح\r\n", "articles"},
    {English, French, "x : INTEGER", "x : ENTIER\r\n", "colon kept"},
    // After VERS the article has no ":" form: it is left out, with the blank before it.
    {French, English, "P UN POINTEUR VERS UNE LISTE; Q DES POINTEURS VERS DES ARB",
     "P : POINTER TO LIST; Q : POINTERS TO BST\r\n", "article of a pointer type"},
    {French, Arabic, "P UN POINTEUR VERS UNE LISTE", "ط : مؤشر إلى قائمة\r\n",
     "article of a pointer type"},
    {French, English, "P UN POINTEUR vers\n  une LISTE", "P : POINTER TO\r\n  LIST\r\n",
     "article on the next line"},
    {French, English, "VERS 'x' UNE", "TO 'x' :\r\n", "only right after VERS"},
    // Latin words are compared in capitals (a to z only); unknown ones are kept as typed.
    {French, English, "pour Debut Total", "FOR BEGIN Total\r\n", "case"},
    {French, Arabic, "pour", "لكل\r\n", "case"},
    {French, English, "Début", "Début\r\n", "only a to z are capitalised"},
    // Comments and quoted texts are left alone, also across lines.
    {French, English, "{ POUR } POUR", "{ POUR } FOR\r\n", "brace comment"},
    {French, English, "/* SI */ SI", "/* SI */ IF\r\n", "slash-star comment"},
    {French, English, "'SI' SI", "'SI' IF\r\n", "quoted text"},
    {French, English, "{ SI\nSI\n} SI", "{ SI\r\nSI\r\n} IF\r\n", "comment over lines"},
    {French, English, "/* SI\nSI */ SI", "/* SI\r\nSI */ IF\r\n", "comment over lines"},
    {French, English, "'SI\nSI' SI", "'SI\r\nSI' IF\r\n", "quoted text over lines"},
    {French, English, "{ l'ami } SI", "{ l'ami } IF\r\n", "apostrophe in a comment"},
    {French, English, "'{' SI '}' SI", "'{' IF '}' IF\r\n", "brace in a quoted text"},
    {French, English, "'l''ami' SI", "'l''ami' IF\r\n", "doubled quote"},
    {French, English, "X := 2*/3 SI", "X := 2*/3 IF\r\n", "*/ outside a comment"},
    // A tab belongs to the word it precedes.
    {French, English, "\tPOUR I", "\tPOUR I\r\n", "tab"},
    {French, Arabic, "\tPOUR", "طضقع\r\n", "tab dropped with the transliteration"},
    // Transliteration both ways; "_" is dropped on the way to Arabic and kept on the way back.
    {French, Arabic, "NB_X := nb_x + 10", "صبم := صبم + 10\r\n", "to Arabic"},
    {Arabic, French, "سعر1 := ع_ب", "LRJ1 := R_B\r\n", "to Latin"},
    {Arabic, French, "نتيجة سؤال", "YCZEZ LZAW\r\n", "spelling variants folded first"},
    {Arabic, French, "x ☺", "& &\r\n", "outside the alphabet"},
    // Separators that change with the script, also inside comments and quoted texts.
    {Arabic, French, "اكتب(س، ع)؛ '،؛' {،}", "ECRIRE(L, R); ',;' {,}\r\n", "to Latin"},
    {French, Arabic, "ECRIRE(A, B); 'a,b;c' {,;}", "اكتب(ا، ب)؛ 'a،b؛c' {،؛}\r\n", "to Arabic"},
    {English, Arabic, "WRITE(A, B);", "اكتب(ا، ب)؛\r\n", "to Arabic"},
    {Arabic, French, "س;", "L&\r\n", "the Latin semicolon is part of an Arabic word"},
    {Arabic, French, "س,ع", "L,R\r\n", "the Latin comma separates in Arabic text"},
    {French, English, "A,B;", "A,B;\r\n", "Latin to Latin maps nothing"},
    // The mode letter of the open operation.
    {English, French, "OPEN(F, 'fic', 'O')", "OUVRIR(F, 'fic', 'A')\r\n", "open mode"},
    {French, English, "OUVRIR(F, 'fic', 'N')", "OPEN(F, 'fic', 'N')\r\n", "open mode kept"},
    {French, English, "OUVRIR(F, 'fic', 'A')", "OPEN(F, 'fic', 'O')\r\n", "open mode"},
    {French, Arabic, "OUVRIR(F, 'fic', 'A')", "افتح_ملف(ح، 'fic'، 'ق')\r\n", "open mode"},
    {French, Arabic, "OUVRIR(F, 'fic', 'N')", "افتح_ملف(ح، 'fic'، 'ج')\r\n", "open mode"},
    {English, Arabic, "OPEN(F, 'fic', 'O')", "افتح_ملف(ح، 'fic'، 'ق')\r\n", "open mode"},
    {Arabic, French, "افتح_ملف(ح، 'fic'، 'ج')", "OUVRIR(F, 'fic', 'N')\r\n", "open mode"},
    {Arabic, French, "افتح_ملف(ح، 'fic'، 'ق')", "OUVRIR(F, 'fic', 'A')\r\n", "open mode"},
    {Arabic, English, "افتح_ملف(ح، 'fic'، 'ق')", "OPEN(F, 'fic', 'O')\r\n", "open mode"},
    {Arabic, English, "افتح_ملف(ح، 'fic'، 'ج')", "OPEN(F, 'fic', 'N')\r\n", "open mode"},
    {English, French, "OPEN(F, 'O', 'O')", "OUVRIR(F, 'A', 'O')\r\n", "first occurrence only"},
    {English, French, "open(f, 'x', 'o')", "OUVRIR(f, 'x', 'o')\r\n", "replaced case-sensitively"},
    {English, French, "X := 'O'", "X := 'O'\r\n", "no open operation on the line"},
    {English, French, "OPEN(F,\n'f', 'O')", "OUVRIR(F,\r\n'f', 'O')\r\n", "line by line"},
    // Lines: one output line per input line, CR LF, every input line end accepted.
    {French, English, "", "", "empty file"},
    {French, English, "SI\r\n\r\nFSI", "IF\r\n\r\nENDIF\r\n", "empty line kept"},
    {French, English, "SI\rFSI\r", "IF\r\nENDIF\r\n", "lone CR"},
    {French, English, "\xEF\xBB\xBFSI", "IF\r\n", "byte order mark dropped"},
    {French, English, "  SI  ", "  IF  \r\n", "blanks kept"},
};

TEST(ConvertText, FollowsTheRules) {
  for (const Case& c : kCases)
    EXPECT_EQ(convert_text({c.from, c.to}, c.in), c.out)
        << c.why << ": " << c.in << " (" << static_cast<int>(c.from) << " to "
        << static_cast<int>(c.to) << ")";
}

// Every keyword of a column converts to the first row that holds it.
TEST(ConvertText, EveryKeywordOfEveryColumn) {
  const KeywordVersion versions[] = {French, English, Arabic};
  for (KeywordVersion from : versions)
    for (KeywordVersion to : versions) {
      if (from == to) continue;
      KeywordConverter converter({from, to});
      for (const KeywordRow& row : keyword_rows()) {
        const std::string_view word = row.in(from);
        if (word == ":") continue;
        const KeywordRow* first = nullptr;
        for (const KeywordRow& r : keyword_rows())
          if (r.in(from) == word) {
            first = &r;
            break;
          }
        EXPECT_EQ(converter.convert_line(word), first->in(to)) << word;
      }
    }
}

// The search by halves finds exactly what a search of the whole column finds, also for words
// between, before and after the entries.
TEST(ConvertText, SearchByHalvesMissesNothing) {
  KeywordConverter converter({French, English});
  for (const KeywordRow& row : keyword_rows()) {
    for (const std::string& near : {std::string(row.french) + "A", std::string(row.french) + "_",
                                    std::string(row.french.substr(0, row.french.size() - 1))}) {
      const auto* match = [&]() -> const KeywordRow* {
        for (const KeywordRow& r : keyword_rows())
          if (r.french == near) return &r;
        return nullptr;
      }();
      EXPECT_EQ(converter.convert_line(near), match ? match->english : std::string_view(near))
          << near;
    }
  }
  EXPECT_EQ(converter.convert_line("AAA"), "AAA");
  EXPECT_EQ(converter.convert_line("ZZZ"), "ZZZ");
}

TEST(ConvertText, ProtectionStaysWithTheConverter) {
  KeywordConverter converter({French, English});
  EXPECT_EQ(converter.convert_line("SI { SI"), "IF { SI");
  EXPECT_EQ(converter.convert_line("SI"), "SI");
  EXPECT_EQ(converter.convert_line("} SI"), "} IF");
  KeywordConverter fresh({French, English});
  EXPECT_EQ(fresh.convert_line("SI"), "IF");
}

TEST(ConvertText, NeverFailsOnBytesThatAreNotText) {
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  const KeywordVersion versions[] = {French, English, Arabic};
  for (KeywordVersion from : versions)
    for (KeywordVersion to : versions)
      if (from != to) {
        const std::string out = convert_text({from, to}, all + "\n\xD8\n\xE2\x80");
        EXPECT_FALSE(out.empty());
      }
}

}  // namespace
}  // namespace tesmir::conversion
