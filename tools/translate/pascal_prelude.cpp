/*
 * Holds the Pascal text of each run-time routine in one table, with the routines that text calls,
 * and turns the chosen ones into Pascal source for one interface language.
 * close_over_pascal_dependencies first grows the set of used routines until it holds every routine
 * that a member calls. pascal_prelude then walks the table in its order and writes each used
 * routine. Before writing, fill replaces every @NAME@ mark with a Pascal literal of the language's
 * message, prompt or boolean word. pascal_string_literal builds those literals, so bytes outside
 * printable ASCII appear as #n codes.
 */
#include "tools/translate/pascal_prelude.h"

#include <array>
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
constexpr Text3 kPromptCharacter{"Entrez un caractère", "Enter a charactar", "إدخال محرف"};
constexpr Text3 kPromptInteger{"Entrez un entier", "Enter an integer", "إدخال صحيح"};
constexpr Text3 kPromptString{"Entrez une chaîne de caractères", "Enter an string", "إدخال سلسلة"};

// needs lists the routines whose definitions this text calls; they are added to the used set and
// must come before it in the output.
struct RoutineText {
  Routine routine;
  std::vector<Routine> needs;
  // Pascal text; "@NAME@" marks are filled in for the language.
  std::string_view text;
};

// Built on the first call and kept for the run. Lire_ligne flushes Output, writes its prompt on
// StdErr, returns '' at end of input and drops a trailing #13, so CRLF input reads like LF.
// Lire_ent accepts only digits, so a sign or a blank is refused. It checks the Int64 total after
// each digit, so "2147483648" stops with the read error before any overflow. Lire_car refuses any
// line that is not exactly one byte long.
const std::vector<RoutineText>& routine_table() {
  // When b = -1, Div_ent negates in Int64, so a = -2147483648 never reaches a div by -1; Mod_ent
  // gives 0 there. Exp_ent squares and multiplies in LongWord, so overflow wraps. For example, a =
  // 3, b = 5 gives r = 3, then base 81, then r = 243, and b <= 0 gives 1. Ou_ent on 1 and 1 gives
  // 2, capped to 1. Comparer_ch compares only the first 255 bytes. Trop_profond stops once its
  // counter passes 100000.
  static const std::vector<RoutineText> table = {
      {Routine::RunError, {}, R"({ Arret sur une erreur d'execution }
procedure Erreur_execution(const texte: AnsiString; ligne: Longint);
begin
  Flush(Output);
  WriteLn(StdErr, @PREFIX@, texte, @LINE@, ligne, ' )');
  Halt(1);
end;
)"},
      {Routine::ReadError, {}, R"({ Arret sur une donnee refusee }
procedure Erreur_lecture;
begin
  Flush(Output);
  WriteLn(StdErr, @READERROR@);
  Halt(1);
end;
)"},
      {Routine::ReadLine, {}, R"({ Une ligne de l'entree standard, sans sa fin de ligne }
function Lire_ligne(const invite: AnsiString): AnsiString;
begin
  Flush(Output);
  WriteLn(StdErr, invite);
  Result := '';
  if not Eof(Input) then ReadLn(Input, Result);
  if Copy(Result, Length(Result), 1) = #13 then SetLength(Result, Length(Result) - 1);
end;
)"},
      {Routine::ReadInteger, {Routine::ReadLine, Routine::ReadError}, R"(
procedure Lire_ent(var x: Longint);
var
  donnee: AnsiString;
  valeur: Int64;
  i: Longint;
begin
  donnee := Lire_ligne(@PROMPT_E@);
  if donnee = '' then Erreur_lecture;
  valeur := 0;
  for i := 1 to Length(donnee) do begin
    if (donnee[i] < '0') or (donnee[i] > '9') then Erreur_lecture;
    valeur := 10 * valeur + (Ord(donnee[i]) - Ord('0'));
    if valeur > 2147483647 then Erreur_lecture;
  end;
  x := valeur;
end;
)"},
      {Routine::ReadBoolean, {Routine::ReadLine, Routine::ReadError}, R"(
procedure Lire_bool(var x: Boolean);
var
  donnee: AnsiString;
begin
  donnee := UpCase(Lire_ligne(@PROMPT_B@));
  if (donnee = @YES@) or (donnee = @YES1@) then
    x := True
  else if (donnee = @NO@) or (donnee = @NO1@) then
    x := False
  else
    Erreur_lecture;
end;
)"},
      {Routine::ReadCharacter, {Routine::ReadLine, Routine::ReadError}, R"(
procedure Lire_car(var x: Char);
var
  donnee: AnsiString;
begin
  donnee := Lire_ligne(@PROMPT_C@);
  if Length(donnee) <> 1 then Erreur_lecture;
  x := donnee[1];
end;
)"},
      {Routine::ReadString, {Routine::ReadLine}, R"(
procedure Lire_ch(var x: AnsiString);
begin
  x := Lire_ligne(@PROMPT_S@);
end;
)"},
      {Routine::WriteInteger, {}, R"({ Ecriture d'une valeur suivie de deux blancs }
procedure Ecrire_ent(x: Longint);
begin
  Write(x, '  ');
end;
)"},
      {Routine::WriteBoolean, {}, R"(
procedure Ecrire_bool(x: Boolean);
begin
  if x then Write(@TRUE@, '  ') else Write(@FALSE@, '  ');
end;
)"},
      {Routine::WriteCharacter, {}, R"(
procedure Ecrire_car(x: Char);
begin
  Write(x, '  ');
end;
)"},
      {Routine::WriteString, {}, R"(
procedure Ecrire_ch(const x: AnsiString);
begin
  Write(x, '  ');
end;
)"},
      {Routine::WriteConstant, {}, R"({ Ecriture d'une constante suivie d'un blanc }
procedure Ecrire_cst(const x: AnsiString);
begin
  Write(x, ' ');
end;
)"},
      {Routine::WriteEnd, {}, R"(
procedure Ecrire_fin;
begin
  WriteLn;
end;
)"},
      {Routine::Compare, {}, R"({ Comparaison de deux chaines sur leurs 255 premiers octets }
function Comparer_ch(const a, b: AnsiString): Longint;
var
  x, y: AnsiString;
begin
  x := Copy(a, 1, 255);
  y := Copy(b, 1, 255);
  if x < y then Result := -1 else if x > y then Result := 1 else Result := 0;
end;
)"},
      {Routine::StringOfChar, {}, R"({ Chaine d'un caractere }
function Ch_car(c: Char): AnsiString;
begin
  Result := c;
end;
)"},
      {Routine::CharOfString, {}, R"({ Premier caractere d'une chaine (un blanc si elle est vide) }
function Car_ch(const s: AnsiString): Char;
begin
  if Length(s) > 0 then Result := s[1] else Result := ' ';
end;
)"},
      {Routine::Divide, {Routine::RunError}, R"({ Division entiere }
function Div_ent(a, b, ligne: Longint): Longint;
begin
  if b = 0 then Erreur_execution(@ERROR9@, ligne);
  if b = -1 then Result := Longint(-Int64(a)) else Result := a div b;
end;
)"},
      {Routine::Modulo, {Routine::RunError}, R"(
function Mod_ent(a, b, ligne: Longint): Longint;
begin
  if b = 0 then Erreur_execution(@ERROR9@, ligne);
  if b = -1 then Result := 0 else Result := a mod b;
end;
)"},
      {Routine::Power, {}, R"(
function Exp_ent(a, b: Longint): Longint;
var
  r, base: LongWord;
begin
  r := 1;
  base := LongWord(a);
  while b > 0 do begin
    if b mod 2 = 1 then r := LongWord(r * base);
    base := LongWord(base * base);
    b := b div 2;
  end;
  Result := Longint(r);
end;
)"},
      {Routine::Minimum, {}, R"(
function Min_ent(a, b: Longint): Longint;
begin
  if a < b then Result := a else Result := b;
end;
)"},
      {Routine::Maximum, {}, R"(
function Max_ent(a, b: Longint): Longint;
begin
  if a > b then Result := a else Result := b;
end;
)"},
      {Routine::Length, {}, R"(
function Longchaine_ch(const s: AnsiString): Longint;
begin
  Result := Length(s);
end;
)"},
      {Routine::Caract, {Routine::RunError}, R"(
function Caract_ch(const s: AnsiString; i, ligne: Longint): AnsiString;
begin
  if (i < 1) or (i > Length(s)) then Erreur_execution(@ERROR19@, ligne);
  Result := s[i];
end;
)"},
      {Routine::RandomNumber, {}, R"(
function Aleanombre_ent(n: Longint): Longint;
begin
  if n > 0 then Result := Random(n) else Result := 0;
end;
)"},
      {Routine::RandomString, {}, R"(
function Aleachaine_ch(n: Longint): AnsiString;
var
  i: Longint;
begin
  Result := '';
  for i := 1 to n do
    if Random(2) = 1 then Result := Result + Chr(Ord('A') + Random(26))
    else Result := Result + Chr(Ord('a') + Random(26));
end;
)"},
      {Routine::DepthGuard,
       {},
       R"({ Profondeur des appels : une recursion sans fin s'arrete faute de memoire }
var
  Profondeur: Longint = 0;

procedure Trop_profond(ligne: Longint);
begin
  Inc(Profondeur);
  if Profondeur <= 100000 then Exit;
  Flush(Output);
  WriteLn(StdErr, @PREFIX@, @NOMEMORY@, @LINE@, ligne, ' )');
  Halt(1);
end;
)"},
      {Routine::OrInteger, {}, R"({ OU sur des entiers : la somme, au plus 1 }
function Ou_ent(a, b: Longint): Longint;
begin
  if a + b < 1 then Result := a + b else Result := 1;
end;
)"},
  };
  return table;
}

// Linear search of the table. It returns nullptr for a routine with no Pascal text, such as
// Allocate or Concat, and such routines add no text and no needs.
const RoutineText* entry(Routine r) {
  for (const RoutineText& t : routine_table())
    if (t.routine == r) return &t;
  return nullptr;
}

// Upper-cases only ASCII a–z and leaves every other byte as it is, so multi-byte UTF-8 letters in
// the boolean words are unchanged.
std::string upper_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

std::string first_letter(std::string_view s) {
  // Keeps the first byte, then every following continuation byte (10xxxxxx), so the result is the
  // whole first UTF-8 character: two bytes for a two-byte letter, one for an ASCII letter.
  size_t n = s.empty() ? 0 : 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return std::string(s.substr(0, n));
}

std::string fill(std::string_view text, Language language) {
  // Lire_bool upper-cases the line it reads, so the words it compares with are upper-cased here
  // too. @YES1@ and @NO1@ also let a lone first letter count as an answer.
  const std::string yes = upper_ascii(words::kTrue[language]);
  const std::string no = upper_ascii(words::kFalse[language]);
  const std::array<std::pair<std::string_view, std::string>, 16> marks = {{
      {"@PREFIX@", pascal_string_literal(end_texts::kResultsPrefix[language])},
      {"@LINE@", pascal_string_literal(end_texts::kLineLabel[language])},
      {"@READERROR@", pascal_string_literal(end_texts::kReadError[language])},
      {"@NOMEMORY@", pascal_string_literal(run_error_text(11, language))},
      {"@PROMPT_E@", pascal_string_literal(kPromptInteger[language])},
      {"@PROMPT_B@", pascal_string_literal(kPromptBoolean[language])},
      {"@PROMPT_C@", pascal_string_literal(kPromptCharacter[language])},
      {"@PROMPT_S@", pascal_string_literal(kPromptString[language])},
      {"@YES@", pascal_string_literal(yes)},
      {"@YES1@", pascal_string_literal(first_letter(yes))},
      {"@NO@", pascal_string_literal(no)},
      {"@NO1@", pascal_string_literal(first_letter(no))},
      {"@TRUE@", pascal_string_literal(words::kTrue[language])},
      {"@FALSE@", pascal_string_literal(words::kFalse[language])},
      {"@ERROR9@", pascal_string_literal(run_error_text(9, language))},
      {"@ERROR19@", pascal_string_literal(run_error_text(19, language))},
  }};
  std::string out(text);
  for (const auto& [mark, value] : marks) {
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at)) {
      out.replace(at, mark.size(), value);
      // Searching again after the inserted value means a value that contains the mark is not
      // replaced a second time, and the loop ends.
      at += value.size();
    }
  }
  return out;
}

}  // namespace

void close_over_pascal_dependencies(RoutineSet& used) {
  for (bool grown = true; grown;) {
    grown = false;
    // Iterates over a copy because inserting into used while walking it would change what the loop
    // visits. Passes repeat until one adds nothing. For example, {ReadInteger} gains ReadLine and
    // ReadError in the first pass, and the second pass stops. The insert is written before || so
    // it runs even when grown is already true.
    for (Routine r : RoutineSet(used))
      if (const RoutineText* t = entry(r))
        for (Routine n : t->needs) grown = used.insert(n).second || grown;
  }
}

std::string pascal_prelude(const RoutineSet& used, Language language) {
  std::string out;
  // The table lists every routine after those it calls.
  for (const RoutineText& t : routine_table()) {
    // Routines not in used are skipped. Each written definition is followed by a blank line.
    if (used.count(t.routine) == 0) continue;
    out += fill(t.text, language);
    out += '\n';
  }
  return out;
}

// Printable ASCII (0x20–0x7E) goes into quoted runs, with each quote doubled. Any other byte
// closes the run and becomes #n, and Pascal joins the adjacent pieces into one string. For
// example, a'b followed by a newline gives 'a''b'#10, and é in UTF-8 gives #195#169.
std::string pascal_string_literal(std::string_view bytes) {
  // The loop would produce no text at all for empty input, which is not an expression.
  if (bytes.empty()) return "''";
  std::string out;
  bool quoted = false;
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u >= 0x7F) {
      if (quoted) out += '\'';
      quoted = false;
      out += "#" + std::to_string(u);
      continue;
    }
    if (!quoted) out += '\'';
    quoted = true;
    out += c;
    if (c == '\'') out += '\'';
  }
  if (quoted) out += '\'';
  return out;
}

// A control or non-ASCII byte comes out as a bare #n, which Pascal accepts as a Char constant.
std::string pascal_char_literal(char c) {
  return pascal_string_literal(std::string_view(&c, 1));
}

}  // namespace ormel::translate
