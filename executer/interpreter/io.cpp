/*
 * Carries out the program's write and read statements by walking the parameter list of the
 * quadruple. write_statement writes constants as they stand, arrays element by element, structures
 * field by field from their type string, and scalars through value_text. Each value goes to the
 * results output, a line of the execution screen and, while tracing, the trace. read_statement
 * takes the same kinds of operands, fills each scalar, array element or structure field through
 * read_value, checks the entry with accept_datum, stores it in the cell and echoes it to the data
 * output. An array or structure operand with no live object raises an allocation error in both
 * directions.
 */
#include "executer/interpreter/io.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "executer/compiler/type_strings.h"
#include "executer/interpreter/run_state.h"
#include "executer/interpreter/value_words.h"

namespace ormel {

using tesmir::Language;
using tesmir::Text3;

namespace {

using words::kFalse;
using words::kNoValue;
using words::kTrue;

constexpr Text3 kWriteConstant{
    "Ecriture d'une constante : ", "Writing a constant : ", "كتابة ثابت : "};
constexpr Text3 kWriteString{"Ecriture d'une chaine : ", "Writing a string : ", "كتابة سللة : "};
constexpr Text3 kWriteArray{"Ecriture du tableau ", "Writing array ", "الجدول "};
constexpr Text3 kWriteScalar{"Ecriture du scalaire ", "Writing a scalar ", "كتابة نوع بسيط "};
constexpr Text3 kWriteStructure{"Ecriture de la structure ", "Writing structure ", "كتابة الهيكل "};

constexpr Text3 kPromptBoolean{"Entrez un booléen ( Vrai / Faux )",
                               "Enter a boolean ( True / Else )", "إدخال منطيقي ( صواب / خطأ )"};
constexpr Text3 kPromptCharacter{"Entrez un caractère", "Enter a charactar", "إدخال محرف"};
constexpr Text3 kPromptInteger{"Entrez un entier", "Enter an integer", "إدخال صحيح"};
constexpr Text3 kPromptString{"Entrez une chaîne de caractères", "Enter an string", "إدخال سلسلة"};

constexpr Text3 kReadBoolean{"Un booléen : ", "A boolean : ", "قضية : "};
constexpr Text3 kReadCharacter{"Un caractère : ", "Un caractère : ", "محرف : "};
constexpr Text3 kReadInteger{"Un entier : ", "An integer : ", "صحيح : "};
constexpr Text3 kReadString{"Une chaine : ", "A string : ", "سلسلة : "};

constexpr Text3 kDataArray{"Lecture du tableau ", "Reading array ", "قراءة الجدول "};
constexpr Text3 kDataScalar{"Lecture du scalaire ", "Reading scalar ", "قراءة نوع بسيط "};
constexpr Text3 kTraceScalar{"Lecture du scalaire ", "reading scalar ", "قراءة نوع بسيط "};
constexpr Text3 kTraceStructure{"Lecture de la structure ", "Reading structure ", "قراءة البنة "};

constexpr std::string_view kHeaderEnd = " : ";

// Only ASCII a to z change, so the bytes of accented or Arabic letters pass through as they are;
// for example "vrai" becomes "VRAI".
std::string upper_ascii(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}

// The first character (code point) of a UTF-8 text.
std::string_view first_letter(std::string_view s) {
  // An empty text gives an empty view.
  if (s.empty()) return s;
  std::size_t n = 1;
  while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
  return s.substr(0, n);
}

// ---- writing

// Text of one value for a type letter; false when the letter writes nothing.
bool value_text(char letter, const Obj* v, Language language, std::string& out) {
  // Only the letters B, C, E and S produce text; any other letter returns false, and write_value
  // then writes nothing at all.
  switch (letter) {
    case 'B':
    case 'C':
    case 'E':
    case 'S':
      break;
    default:
      return false;
  }
  // A cell with no content still counts as written: it shows the no-value word of the language.
  if (!v) {
    out = kNoValue[language];
    return true;
  }
  const bool text = v->kind == ObjKind::Text;
  const bool integer = v->kind == ObjKind::Int;
  switch (letter) {
    case 'B':
      // A nonzero integer shows the true word and zero the false word; text content is shown as
      // stored. Any other kind of content leaves out unchanged, which is empty when the caller is
      // write_value.
      if (integer)
        out = static_cast<const IntBox*>(v)->value != 0 ? kTrue[language] : kFalse[language];
      else if (text)
        out = static_cast<const TextBox*>(v)->text;
      break;
    case 'E':
      if (integer)
        out = std::to_string(static_cast<const IntBox*>(v)->value);
      else if (text)
        out = static_cast<const TextBox*>(v)->text;
      break;
    case 'C':
      // A character shows one char, the one that Memory::first_char takes from the text; an
      // integer content is written as its number.
      if (text)
        out.assign(1, Memory::first_char(static_cast<const TextBox*>(v)->text));
      else if (integer)
        out = std::to_string(static_cast<const IntBox*>(v)->value);
      break;
    default:  // 'S'
      if (text)
        out = static_cast<const TextBox*>(v)->text;
      else if (integer)
        out = std::to_string(static_cast<const IntBox*>(v)->value);
      break;
  }
  return true;
}

// Each value is followed by two spaces in the results output and gets its own screen line. In the
// trace, a character that has a value is followed by one space, and every other value by two.
void write_value(Run& run, char letter, const Obj* v, int line) {
  std::string text;
  if (!value_text(letter, v, run.language(), text)) return;
  auto& results = run.output().results();
  results.write(text);
  results.write("  ");
  run.frontend().add_screen_line(text);
  if (run.trace_on()) run.trace(line, text + (letter == 'C' && v ? " " : "  "));
}

// The bound is the array object's own count. Each element is written with the element letter, and
// an element cell with no content writes the no-value word.
void write_array(Run& run, const Obj* v, char element, int line) {
  const auto* a = static_cast<const ArrayObj*>(v);
  for (std::int32_t i = 0; i < a->count; ++i) write_value(run, element, a->elements[i].get(), line);
}

// ---- reading

void read_value(Run& run, char letter, Cell& cell, int line) {
  // A letter other than B, C, E or S returns without prompting, so the cell is left as it was.
  const Language language = run.language();
  std::string_view prompt;
  switch (letter) {
    case 'B':
      prompt = kPromptBoolean[language];
      break;
    case 'C':
      prompt = kPromptCharacter[language];
      break;
    case 'E':
      prompt = kPromptInteger[language];
      break;
    case 'S':
      prompt = kPromptString[language];
      break;
    default:
      return;
  }
  // An entry can be at most what the memory budget still allows (twice: the entry and the
  // box it goes to); a longer one is refused before it is ever held whole.
  const Memory& budget = run.memory();
  // Half of the remaining budget, because the entry is held once as typed and once more in the box
  // it is stored in. For example, a budget of 1000 bytes with 400 live gives room 300.
  const std::uint64_t room = (budget.budget() - budget.live_bytes()) / 2;
  // The min keeps the bound representable in size_t where size_t is narrower than 64 bits.
  const std::optional<std::string> typed = run.frontend().read_bounded_entry(
      prompt, static_cast<std::size_t>(std::min<std::uint64_t>(room, SIZE_MAX / 2)));
  // Closing the screen or a stop signal while the entry is awaited stops the run.
  if (run.frontend().stop_requested()) throw Interrupted{line};
  if (!typed) throw ReadFailure{line};
  // An entry longer than room raises the memory error before anything is stored.
  if (typed->size() > room) raise(errors::kNoMemory, line);
  std::optional<AcceptedDatum> datum = accept_datum(letter, *typed, language);
  if (!datum) throw ReadFailure{line};
  Memory& memory = run.memory();
  // B and E store the integer from accept_datum; C and S store its text.
  if (letter == 'B' || letter == 'E')
    memory.store_int(cell, datum->integer);
  else
    memory.store_text(cell, datum->text);
  // The echo is the normalised entry: an upper-cased boolean word, or an integer without leading
  // zeros.
  run.output().data().write_line(datum->echo);
  if (!run.trace_on()) return;
  std::string text;
  switch (letter) {
    case 'B':
      // The trace shows a boolean as 1 or 0.
      text = std::string(kReadBoolean[language]) + std::to_string(datum->integer);
      break;
    case 'C':
      text = std::string(kReadCharacter[language]) + datum->text;
      break;
    case 'E':
      text = std::string(kReadInteger[language]) + std::to_string(datum->integer);
      break;
    default:
      text = std::string(kReadString[language]) + datum->text;
      break;
  }
  run.trace(line, text);
}

}  // namespace

// B compares the upper-cased entry with the upper-cased true and false words of the language. It
// accepts a whole word or the first letter of either word, and gives 1 when the entry's first
// letter is the true word's first letter.
std::optional<AcceptedDatum> accept_datum(char letter, std::string_view typed, Language language) {
  AcceptedDatum d;
  switch (letter) {
    case 'B': {
      const std::string t = upper_ascii(typed);
      const std::string yes = upper_ascii(kTrue[language]);
      const std::string no = upper_ascii(kFalse[language]);
      if (t != yes && t != no && t != first_letter(yes) && t != first_letter(no))
        return std::nullopt;
      d.integer = first_letter(t) == first_letter(yes) ? 1 : 0;
      // The echo keeps the upper-cased form of what was typed.
      d.echo = t;
      return d;
    }
    case 'C':
      // Exactly one byte is accepted, so a character written with several UTF-8 bytes is refused.
      if (typed.size() != 1) return std::nullopt;
      d.text = std::string(typed);
      d.echo = d.text;
      return d;
    case 'E': {
      // Only unsigned decimal digits are accepted: no sign, no spaces, and an empty entry is
      // refused.
      if (typed.empty()) return std::nullopt;
      std::int64_t v = 0;
      for (char c : typed) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        // The bound is checked after each digit, so v never leaves int64 range. "2147483648" is
        // refused at its last digit, and "007" is accepted as 7 with the echo "7".
        if (v > 2147483647) return std::nullopt;
      }
      d.integer = static_cast<std::int32_t>(v);
      d.echo = std::to_string(d.integer);
      return d;
    }
    case 'S':
      // Any text is accepted for a string, including an empty one.
      d.text = std::string(typed);
      d.echo = d.text;
      return d;
    default:
      return std::nullopt;
  }
}

// Constants go out followed by one space, each on its own screen line. Every operand of the
// statement lands on one results line, which is ended after the loop.
void write_statement(Run& run, const Instr& instr) {
  const Language language = run.language();
  const int line = instr.line;
  auto& results = run.output().results();
  for (const Operand& o : instr.list) {
    if (o.is_constant()) {
      results.write(o.text);
      results.write(" ");
      run.frontend().add_screen_line(o.text);
      if (run.trace_on()) {
        // The trace label separates integer and boolean constants from string constants.
        const bool numeric = o.letter() == 'E' || o.letter() == 'B';
        run.trace(line, std::string(numeric ? kWriteConstant[language] : kWriteString[language]) +
                            std::string(o.text) + " ");
      }
      continue;
    }
    // Only operands of kind L, X or Y are taken as values; operands of any other kind are skipped.
    if (o.kind != 'L' && o.kind != 'X' && o.kind != 'Y') continue;
    const Obj* v = run.value(o);
    if (is_array(o.type)) {
      if (!v || v->kind != ObjKind::Array || v->released()) raise(errors::kArrayNotAllocated, line);
      run.trace(line,
                std::string(kWriteArray[language]) + std::string(o.name) + std::string(kHeaderEnd));
      // The element letter is the last character of the array's type string.
      write_array(run, v, o.type.back(), line);
    } else if (is_structure(o.type)) {
      if (!v || v->kind != ObjKind::Fields || v->released())
        raise(errors::kStructureNotAllocated, line);
      run.trace(line, std::string(kWriteStructure[language]) + std::string(o.name) +
                          std::string(kHeaderEnd));
      const auto* block = static_cast<const FieldBlock*>(v);
      // The field types are parsed again from the type string on each statement. The loop stops at
      // the shorter of the field list and the block, and an array field whose cell does not hold
      // an array is skipped.
      const std::vector<TypeField> fields = fields_of(field_list(o.type));
      for (std::size_t k = 0; k < fields.size() && k < static_cast<std::size_t>(block->count);
           ++k) {
        const Obj* f = block->fields[k].get();
        if (fields[k].is_array()) {
          if (f && f->kind == ObjKind::Array) write_array(run, f, fields[k].element, line);
        } else {
          write_value(run, fields[k].letter, f, line);
        }
      }
    } else {
      // The header is traced only for scalar letters, but write_value is still called and produces
      // nothing for other letters.
      if (is_scalar_letter(o.letter()))
        run.trace(line, std::string(kWriteScalar[language]) + std::string(o.name) +
                            std::string(kHeaderEnd));
      write_value(run, o.letter(), v, line);
    }
  }
  results.end_line();
}

// The headers go to different places by operand type: the array header to the data output only,
// the structure header to the trace only, and the scalar header to both. Elements and fields are
// read in index order, one prompt each.
void read_statement(Run& run, const Instr& instr) {
  const Language language = run.language();
  const int line = instr.line;
  auto& data = run.output().data();
  for (const Operand& o : instr.list) {
    if (o.kind != 'L' && o.kind != 'X' && o.kind != 'Y') continue;
    Cell& cell = run.cell(o);
    const Obj* v = cell.get();
    if (is_array(o.type)) {
      if (!v || v->kind != ObjKind::Array || v->released()) raise(errors::kArrayNotAllocated, line);
      data.write_line(std::string(kDataArray[language]) + std::string(o.name) +
                      std::string(kHeaderEnd));
      // cell.get() yields a const pointer, but the elements are filled through their own cells, so
      // constness is cast away here.
      auto* a = const_cast<ArrayObj*>(static_cast<const ArrayObj*>(v));
      const char element = o.type.back();
      for (std::int32_t i = 0; i < a->count; ++i) read_value(run, element, a->elements[i], line);
    } else if (is_structure(o.type)) {
      if (!v || v->kind != ObjKind::Fields || v->released())
        raise(errors::kStructureNotAllocated, line);
      run.trace(line, std::string(kTraceStructure[language]) + std::string(o.name) +
                          std::string(kHeaderEnd));
      auto* block = const_cast<FieldBlock*>(static_cast<const FieldBlock*>(v));
      const std::vector<TypeField> fields = fields_of(field_list(o.type));
      for (std::size_t k = 0; k < fields.size() && k < static_cast<std::size_t>(block->count);
           ++k) {
        Obj* f = block->fields[k].get();
        if (fields[k].is_array()) {
          // An array field whose cell holds no array object reads nothing.
          if (!f || f->kind != ObjKind::Array) continue;
          auto* a = static_cast<ArrayObj*>(f);
          for (std::int32_t i = 0; i < a->count; ++i)
            read_value(run, fields[k].element, a->elements[i], line);
        } else {
          read_value(run, fields[k].letter, block->fields[k], line);
        }
      }
    } else if (is_scalar_letter(o.letter())) {
      data.write_line(std::string(kDataScalar[language]) + std::string(o.name) +
                      std::string(kHeaderEnd));
      run.trace(line, std::string(kTraceScalar[language]) + std::string(o.name) +
                          std::string(kHeaderEnd));
      read_value(run, o.letter(), cell, line);
    }
  }
}

}  // namespace ormel
