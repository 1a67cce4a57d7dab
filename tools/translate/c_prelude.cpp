/*
 * Assembles the C helper routines placed ahead of a translated program's code. Each routine's C
 * text sits in a table together with the routines it calls. close_over_dependencies grows a set of
 * used routines until every needed one is in it. c_prelude then emits the chosen texts in table
 * order, with each @NAME@ mark replaced by a C string literal of the executer's text for the
 * language. c_prelude adds no routine itself, so the set passed to it should already be closed.
 */
#include "tools/translate/c_prelude.h"

#include <array>
#include <cstdio>
#include <vector>

#include "executer/interpreter/runtime_errors.h"
#include "executer/interpreter/value_words.h"

namespace ormel::translate {

using tesmir::Language;
using tesmir::Text3;

namespace {

// The executer's prompts for one datum (its data window's texts).
constexpr Text3 kPromptBoolean{"Entrez un booléen ( Vrai / Faux )",
                               "Enter a boolean ( True / Else )", "إدخال منطيقي ( صواب / خطأ )"};
// Indexed by Language in fill, these become the @PROMPT_ marks that Lire_ligne prints on stderr
// before reading a line.
constexpr Text3 kPromptCharacter{"Entrez un caractère", "Enter a charactar", "إدخال محرف"};
constexpr Text3 kPromptInteger{"Entrez un entier", "Enter an integer", "إدخال صحيح"};
constexpr Text3 kPromptString{"Entrez une chaîne de caractères", "Enter an string", "إدخال سلسلة"};

struct RoutineText {
  Routine routine;
  // Routines whose C functions this text calls; close_over_dependencies adds them to the used set.
  std::vector<Routine> needs;
  // C text; "@NAME@" marks are filled in for the language.
  std::string_view text;
};

// Built once on the first call. The texts carry no prototypes, and C needs each static function
// defined before it is called, so the order of entries is what makes the emitted prelude compile.
// Lire_ent accepts only a nonempty run of decimal digits and stops with Erreur_lecture once the
// value passes 2147483647, so a sign is refused.
const std::vector<RoutineText>& routine_table() {
  static const std::vector<RoutineText> table = {
      {Routine::RunError, {}, R"(/* Arret sur une erreur d'execution */
static void Erreur_execution(const char *message, int ligne)
{
  fflush(stdout);
  fprintf(stderr, "%s%s%s%d )\n", @PREFIX@, message, @LINE@, ligne);
  exit(1);
}
)"},
      {Routine::ReadError, {}, R"(/* Arret sur une donnee refusee */
static void Erreur_lecture(void)
{
  fflush(stdout);
  fprintf(stderr, "%s\n", @READERROR@);
  exit(1);
}
)"},
      {Routine::Allocate, {}, R"(/* Allocation d'une zone mise a zero */
static void *Allocation(size_t taille)
{
  void *zone = calloc(1, taille);
  if (zone == NULL) {
    fflush(stdout);
    fprintf(stderr, "%s\n", @NOMEMORY@);
    exit(1);
  }
  return zone;
}
)"},
      {Routine::ReadLine, {}, R"(/* Une ligne de l'entree standard, sans sa fin de ligne */
static char *Lire_ligne(const char *invite)
{
  size_t taille = 0, capacite = 16;
  char *ligne = malloc(capacite);
  int c;
  fflush(stdout);
  fprintf(stderr, "%s\n", invite);
  while (ligne != NULL && (c = getchar()) != EOF && c != '\n') {
    if (taille + 1 >= capacite) {
      capacite = 2 * capacite;
      ligne = realloc(ligne, capacite);
      if (ligne == NULL) break;
    }
    ligne[taille++] = (char) c;
  }
  if (ligne == NULL) {
    fprintf(stderr, "%s\n", @NOMEMORY@);
    exit(1);
  }
  if (taille > 0 && ligne[taille - 1] == '\r') taille--;
  ligne[taille] = '\0';
  return ligne;
}
)"},
      {Routine::ReadInteger, {Routine::ReadLine, Routine::ReadError}, R"(
static void Lire_ent(int *x)
{
  const char *donnee = Lire_ligne(@PROMPT_E@);
  long valeur = 0;
  if (*donnee == '\0') Erreur_lecture();
  for (; *donnee != '\0'; donnee++) {
    if (*donnee < '0' || *donnee > '9') Erreur_lecture();
    valeur = 10 * valeur + (*donnee - '0');
    if (valeur > 2147483647L) Erreur_lecture();
  }
  *x = (int) valeur;
}
)"},
      {Routine::ReadBoolean, {Routine::ReadLine, Routine::ReadError}, R"(
static void Lire_bool(int *x)
{
  char *donnee = Lire_ligne(@PROMPT_B@);
  char *c;
  for (c = donnee; *c != '\0'; c++)
    if (*c >= 'a' && *c <= 'z') *c = (char) (*c - 'a' + 'A');
  if (strcmp(donnee, @YES@) == 0 || strcmp(donnee, @YES1@) == 0)
    *x = 1;
  else if (strcmp(donnee, @NO@) == 0 || strcmp(donnee, @NO1@) == 0)
    *x = 0;
  else
    Erreur_lecture();
}
)"},
      {Routine::ReadCharacter, {Routine::ReadLine, Routine::ReadError}, R"(
static void Lire_car(char *x)
{
  const char *donnee = Lire_ligne(@PROMPT_C@);
  if (strlen(donnee) != 1) Erreur_lecture();
  *x = donnee[0];
}
)"},
      {Routine::ReadString, {Routine::ReadLine}, R"(
static void Lire_ch(char **x)
{
  *x = Lire_ligne(@PROMPT_S@);
}
)"},
      {Routine::WriteInteger, {}, R"(/* Ecriture d'une valeur suivie de deux blancs */
static void Ecrire_ent(int x)
{
  printf("%d  ", x);
}
)"},
      {Routine::WriteBoolean, {}, R"(
static void Ecrire_bool(int x)
{
  printf("%s  ", x ? @TRUE@ : @FALSE@);
}
)"},
      {Routine::WriteCharacter, {}, R"(
static void Ecrire_car(char x)
{
  printf("%c  ", x);
}
)"},
      {Routine::WriteString, {}, R"(
static void Ecrire_ch(const char *x)
{
  printf("%s  ", x != NULL ? x : @NOVALUE@);
}
)"},
      {Routine::WriteConstant, {}, R"(/* Ecriture d'une constante suivie d'un blanc */
static void Ecrire_cst(const char *x)
{
  printf("%s ", x);
}
)"},
      {Routine::WriteEnd, {}, R"(
static void Ecrire_fin(void)
{
  printf("\n");
}
)"},
      {Routine::Concat, {Routine::Allocate}, R"(/* Concatenation de deux chaines */
static char *Concat_ch(const char *a, const char *b)
{
  char *r;
  if (a == NULL) a = "";
  if (b == NULL) b = "";
  r = Allocation(strlen(a) + strlen(b) + 1);
  strcpy(r, a);
  strcat(r, b);
  return r;
}
)"},
      {Routine::Compare, {}, R"(/* Comparaison de deux chaines sur leurs 255 premiers octets */
static int Comparer_ch(const char *a, const char *b)
{
  return strncmp(a != NULL ? a : "", b != NULL ? b : "", 255);
}
)"},
      {Routine::StringOfChar, {Routine::Allocate}, R"(/* Chaine d'un caractere */
static char *Ch_car(char c)
{
  char *r = Allocation(2);
  r[0] = c;
  r[1] = '\0';
  return r;
}
)"},
      {Routine::CharOfString,
       {},
       R"(/* Premier caractere d'une chaine (un blanc si elle est vide) */
static char Car_ch(const char *s)
{
  return s != NULL && s[0] != '\0' ? s[0] : ' ';
}
)"},
      {Routine::Divide, {Routine::RunError}, R"(/* Division entiere */
static int Div_ent(int a, int b, int ligne)
{
  if (b == 0) Erreur_execution(@ERROR9@, ligne);
  if (b == -1) return (int) (0u - (unsigned) a);
  return a / b;
}
)"},
      {Routine::Modulo, {Routine::RunError}, R"(
static int Mod_ent(int a, int b, int ligne)
{
  if (b == 0) Erreur_execution(@ERROR9@, ligne);
  if (b == -1) return 0;
  return a % b;
}
)"},
      {Routine::Power, {}, R"(
static int Exp_ent(int a, int b)
{
  unsigned r = 1, base = (unsigned) a;
  if (b <= 0) return 1;
  for (; b > 0; b = b / 2) {
    if (b % 2 == 1) r = r * base;
    base = base * base;
  }
  return (int) r;
}
)"},
      {Routine::Minimum, {}, R"(
static int Min_ent(int a, int b)
{
  return a < b ? a : b;
}
)"},
      {Routine::Maximum, {}, R"(
static int Max_ent(int a, int b)
{
  return a > b ? a : b;
}
)"},
      {Routine::Length, {}, R"(
static int Longchaine_ch(const char *s)
{
  return s != NULL ? (int) strlen(s) : 0;
}
)"},
      {Routine::Caract, {Routine::RunError, Routine::StringOfChar}, R"(
static char *Caract_ch(const char *s, int i, int ligne)
{
  if (s == NULL || i < 1 || (size_t) i > strlen(s)) Erreur_execution(@ERROR19@, ligne);
  return Ch_car(s[i - 1]);
}
)"},
      {Routine::RandomNumber, {}, R"(
static int Aleanombre_ent(int n)
{
  return n > 0 ? rand() % n : 0;
}
)"},
      {Routine::RandomString, {Routine::Allocate}, R"(
static char *Aleachaine_ch(int n)
{
  int i;
  char *r = Allocation(n > 0 ? (size_t) n + 1 : 1);
  for (i = 0; i < n; i++) r[i] = (char) ((rand() % 2 ? 'A' : 'a') + rand() % 26);
  r[n > 0 ? n : 0] = '\0';
  return r;
}
)"},
      {Routine::DepthGuard,
       {},
       R"(/* Profondeur des appels : une recursion sans fin s'arrete faute de memoire */
static int Profondeur = 0;
static int Trop_profond(int ligne)  /* ne revient pas quand la limite est atteinte */
{
  if (++Profondeur <= 100000) return 0;
  fflush(stdout);
  fprintf(stderr, "%s%s%s%d )\n", @PREFIX@, @NOMEMORY@, @LINE@, ligne);
  exit(1);
}
)"},
  };
  // In the table, Div_ent and Mod_ent treat a divisor of -1 apart: the first negates in unsigned
  // arithmetic and the second returns 0, which keeps the most negative int divided by -1 from
  // overflowing. Exp_ent squares and multiplies in unsigned arithmetic, so results wrap. For 3 to
  // the 5, r becomes 3 with base 9, base then goes to 81, and r ends at 243. Any exponent at or
  // below 0 gives 1.
  return table;
}

const RoutineText& entry(Routine r) {
  for (const RoutineText& t : routine_table())
    if (t.routine == r) return t;
  // An unknown routine falls back to the first entry, Erreur_execution, whose needs list is empty.
  return routine_table().front();
}

// Only ASCII letters change; bytes of multi-byte UTF-8 characters are kept, matching the
// ASCII-only upper-casing Lire_bool applies to its input.
std::string upper_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string first_letter(std::string_view s) {
  size_t n = s.empty() ? 0 : 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return std::string(s.substr(0, n));
}

std::string fill(std::string_view text, Language language) {
  // The yes and no words are upper-cased so they match Lire_bool's upper-cased input; their first
  // letters, @YES1@ and @NO1@, let one letter be typed instead of the whole word.
  const std::string yes = upper_ascii(words::kTrue[language]);
  const std::string no = upper_ascii(words::kFalse[language]);
  const std::array<std::pair<std::string_view, std::string>, 17> marks = {{
      {"@PREFIX@", c_string_literal(end_texts::kResultsPrefix[language])},
      {"@LINE@", c_string_literal(end_texts::kLineLabel[language])},
      {"@READERROR@", c_string_literal(end_texts::kReadError[language])},
      {"@NOMEMORY@", c_string_literal(run_error_text(11, language))},
      {"@PROMPT_E@", c_string_literal(kPromptInteger[language])},
      {"@PROMPT_B@", c_string_literal(kPromptBoolean[language])},
      {"@PROMPT_C@", c_string_literal(kPromptCharacter[language])},
      {"@PROMPT_S@", c_string_literal(kPromptString[language])},
      {"@YES@", c_string_literal(yes)},
      {"@YES1@", c_string_literal(first_letter(yes))},
      {"@NO@", c_string_literal(no)},
      {"@NO1@", c_string_literal(first_letter(no))},
      {"@TRUE@", c_string_literal(words::kTrue[language])},
      {"@FALSE@", c_string_literal(words::kFalse[language])},
      {"@NOVALUE@", c_string_literal(words::kNoValue[language])},
      {"@ERROR9@", c_string_literal(run_error_text(9, language))},
      {"@ERROR19@", c_string_literal(run_error_text(19, language))},
  }};
  std::string out(text);
  for (const auto& [mark, value] : marks) {
    // The search resumes after the inserted value, so a value holding the mark text itself is not
    // replaced again. No mark's text occurs inside another's, so the order of the list does not
    // change the result.
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at)) {
      out.replace(at, mark.size(), value);
      at += value.size();
    }
  }
  return out;
}

}  // namespace

void close_over_dependencies(RoutineSet& used) {
  // Repeats whole passes until one adds nothing, iterating over a copy because the set grows
  // during the pass. For {Caract}, the first pass adds RunError and StringOfChar, the second adds
  // Allocate, and the third ends the loop. insert stands before || grown so it is never skipped.
  for (bool grown = true; grown;) {
    grown = false;
    for (Routine r : RoutineSet(used))
      for (Routine n : entry(r).needs) grown = used.insert(n).second || grown;
  }
}

std::string c_prelude(const RoutineSet& used, Language language) {
  std::string out;
  // The table lists every routine after those it calls.
  for (const RoutineText& t : routine_table()) {
    // A routine missing from used is skipped even when a used routine needs it.
    if (used.count(t.routine) == 0) continue;
    out += fill(t.text, language);
    out += '\n';
  }
  return out;
}

// Used by c_file_runtime to fill the file routines' error messages.
std::string c_run_error_message(int number, Language language) {
  return c_string_literal(run_error_text(number, language));
}

// Quotes and backslashes are escaped, and control bytes and DEL become three-digit octal escapes:
// a newline gives \012, so a digit after it cannot lengthen the escape. Bytes of 0x80 and above
// pass unchanged, so UTF-8 text stays intact.
std::string c_string_literal(std::string_view bytes) {
  std::string out = "\"";
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c == '?' && i + 1 < bytes.size() && bytes[i + 1] == '?') {
      out += "?\\";  // no trigraph can form
    } else if (c < 0x20 || c == 0x7F) {
      char octal[8];
      // Eight bytes hold a backslash, three octal digits and the terminator.
      std::snprintf(octal, sizeof octal, "\\%03o", c);
      out += octal;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace ormel::translate
