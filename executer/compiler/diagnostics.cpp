/*
 * Maps an error kind and number to its message, its listing prefix and its window heading in the
 * chosen language; the lexical texts, prefixes and headings are held here as one Text3 per entry.
 */
#include "executer/compiler/diagnostics.h"

#include <array>

#include "executer/compiler/error_numbers.h"

namespace ormel {

using tesmir::Language;
using tesmir::Text3;

namespace {

// Entry n-1 is lexical error n, so this order must follow LexicalError 1 to 8.
constexpr std::array<Text3, 8> kLexical = {{
    {"Identificateur trop long ", "Identifier too long ", "معرف طويل جدا"},
    {"Constante caractère trop longue", "Character constant too long", "حرف ثابت طويل جدا"},
    {"Caractère invalide", "Invalid character", "حرف غير صالح"},
    {"Fin de fichier dans un commentaire : erreur fatale", "End of file in a comment: fatal error",
     "نهاية الملف في تعليق: خطأ فادح"},
    {"Fin de fichier dans une chaine de caractèes: erreur fatale",
     "End of file in a string: fatal error", "نهاية الملف في سلسلة: خطأ فادح"},
    {"Erreur dans une constante numérique", "Error in a numerical constant", "خطأ في ثابت عددي"},
    {"Ligne trop longue", "Line too long", "سطر طويل جدا"},
    {"Un identificateur ne doit pas commencer par '_'", "An identifier must not start with '_'",
     "يجب ألا يبدأ المعرف بـ\"_\""},
}};

// One row per ErrorKind, indexed by its value: Lexical 0, Syntax 1, Semantic 2.
constexpr std::array<Text3, 3> kPrefixes = {{
    {" >>> Erreur Lexicale : ", " >>> Lexical error : ", " >>> خطأ في بناء كلمة : "},
    {" >>> Erreur syntaxique : ", " >>> Syntax Error : ", " >>> خطأ في بناء جملة : "},
    {" >>> Erreur sémantique :", " >>> Semantic error :", " >>> خطأ دلالي :"},
}};

// Indexed the same way as kPrefixes.
constexpr std::array<Text3, 3> kHeadings = {{
    {"Erreur lexical  : ", "Lexical error  : ", "خطأ في بناء كلمة : "},
    {"Erreur syntaxique  : ", "Syntax error  : ", "خطأ في بناء جملة  : "},
    {"Erreur sémantique : ", "Semantic error : ", "خطأ دلالي : "},
}};

template <size_t N>
std::string_view pick(const std::array<Text3, N>& table, int number, Language language) {
  // Numbers outside 1 to N give an empty text instead of reading past the table.
  if (number < 1 || number > static_cast<int>(N)) return {};
  return table[number - 1][language];
}

}  // namespace

std::string_view syntax_error_text(int number, Language language);
std::string_view semantic_error_text(int number, Language language);

std::string error_text(ErrorKind kind, int number, Language language) {
  switch (kind) {
    case ErrorKind::Lexical:
      return std::string(pick(kLexical, number, language));
    case ErrorKind::Syntax:
      return std::string(syntax_error_text(number, language));
    case ErrorKind::Semantic: {
      std::string text(semantic_error_text(number, language));
      // Errors 29 and 30 get their limits appended, the same values as kMaxBounds and kMaxDegree
      // in declarations.cpp.
      if (number == 29) text += "5";
      if (number == 30) text += "4";
      return text;
    }
  }
  return {};
}

std::string_view listing_prefix(ErrorKind kind, Language language) {
  // kind must be one of the three enumerators, since its value indexes the table unchecked.
  return kPrefixes[static_cast<int>(kind)][language];
}

std::string_view window_heading(ErrorKind kind, Language language) {
  return kHeadings[static_cast<int>(kind)][language];
}

bool is_capacity_error(ErrorKind kind, int number) {
  if (kind != ErrorKind::Semantic) return false;
  using enum SemanticError;
  // The seven errors that report a full table, too deep nesting or too many modules.
  for (SemanticError e : {IdentifierTableFull, NestingTooDeep, ObjectTableFull, ListTableFull,
                          TypePoolFull, QuadTableFull, TooManyModules})
    if (static_cast<int>(e) == number) return true;
  return false;
}

std::string_view diagnostics_caption(Language language) {
  return Text3{"Diagnostiques de compilation", "Compilation diagnostics",
               "تشخيصات المترجم"}[language];
}

}  // namespace ormel
