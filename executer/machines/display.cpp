/*
 * Turns already-extracted values into the fixed-width text lines of the trace's memory drawings,
 * in French, English or Arabic as picked by indexing each three-word table with the language.
 * display_width counts columns in code points, and every padded compartment goes through
 * append_right_aligned, so Arabic and accented labels line up with ASCII ones. value_text gives
 * the plain form of a ShownValue, while value_cell and link_cell wrap a value or an address for
 * the framed cell drawings. The framed drawings share one shape: frame, middle row, frame,
 * caption. Nothing here reads machine memory; each function only builds strings or appends them to
 * the caller's Lines.
 */
#include "executer/machines/display.h"

#include <charconv>

#include "common/arabic_name.h"
#include "executer/compiler/type_strings.h"
#include "executer/interpreter/value_words.h"

namespace ormel {

using tesmir::Language;
using tesmir::Text3;

namespace {

using words::kFalse;
using words::kNoValue;
using words::kTrue;
// Each Text3 holds one wording per language and is indexed by tesmir::Language.
constexpr Text3 kFieldLabel{"Champ", "Field", "حقل"};
constexpr Text3 kNilElement{"NIL", "NIL", "لا شيء"};
constexpr Text3 kAddressContent{"Contenu de l'adresse ", "Address content ", "محتوى العنوان "};
// Captions printed under a drawing's frame; their spacing is set by hand so each word sits under
// its 12-column compartment.
constexpr Text3 kOneWayHeader{"     Valeur       Adresse", "     Value        Address",
                              "     قيمة         عنوان"};
constexpr Text3 kBidirectionalHeader{"     Adrg        Valeur      Adrd",
                                     "     L_Adr       Value       R_Adr",
                                     "     عنوان_يسار       قيمة   عنوان_يمين"};
constexpr Text3 kBinaryHeader{"      Fg         Valeur         Fd",
                              "      L_child    Value          R_child",
                              "      إبن_يسار           قيمة   إبن_يمين "};
constexpr Text3 kDegreeField{" >> Champ Degre = ", " >> Degree field = ", " >> حقل درجة = "};
constexpr Text3 kChildWord{"Fils", "Child", "إبن"};
constexpr Text3 kValueWord{"Valeur", "Value", "قيمة"};

// A fixed NIL that link compartments and value_text use in every language, unlike kNilElement,
// which element_entry picks by language.
constexpr std::string_view kNil = "NIL";

std::string spaces(std::size_t n) {
  return std::string(n, ' ');
}

// A link compartment: "NIL" or the address, in w columns.
std::string link_cell(std::int64_t address, std::size_t w) {
  // Address 0 is the NIL pointer: right_aligned("NIL", 12) gives nine spaces and then NIL.
  return right_aligned(address == 0 ? std::string(kNil) : address_text(address), w);
}

// A value compartment of a cell display: pointers as "@" and the address in w - 1 columns.
std::string value_cell(const ShownValue& v, std::size_t w, Language language) {
  // A null pointer falls through to value_text, which writes NIL. For address 1234 and w = 12 the
  // result is "@", 8 spaces and "1234", still 12 columns.
  if (v.kind == ShownValue::Kind::Pointer && v.address != 0)
    return "@" + right_aligned(address_text(v.address), w - 1);
  return right_aligned(value_text(v, language), w);
}

// The frame line and compartments of the bidirectional and binary displays.
void three_compartments(Lines& out, std::string_view name, std::int64_t left,
                        const ShownValue& value, std::int64_t right, std::string_view header,
                        Language language) {
  // The 15 columns of indent match the 10-column name plus 5 spaces of the middle row. The 38
  // dashes equal three 12-column compartments plus their two inner bars, so the frame's corners
  // meet the row's outer bars.
  const std::string frame = spaces(15) + "+" + std::string(38, '-') + "+";
  out.push_back(frame);
  out.push_back(right_aligned(name, 10) + spaces(5) + "|" + link_cell(left, 12) + "|" +
                value_cell(value, 12, language) + "|" + link_cell(right, 12) + "|");
  out.push_back(frame);
  out.push_back(spaces(15) + std::string(header));
}

}  // namespace

std::size_t display_width(std::string_view text) {
  std::size_t n = 0;
  // Counts each byte that is not a UTF-8 continuation byte (10xxxxxx), which is one per code
  // point: "é" (0xC3 0xA9) counts 1, and a three-letter Arabic word of two-byte letters counts 3.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void append_right_aligned(std::string& out, std::string_view text, std::size_t w) {
  const std::size_t width = display_width(text);
  // There is no truncation: a text as wide as w or wider is appended whole, which pushes the
  // following bars to the right.
  if (width < w) out.append(w - width, ' ');
  out += text;
}

std::string right_aligned(std::string_view text, std::size_t w) {
  std::string s;
  append_right_aligned(s, text, w);
  return s;
}

std::string address_text(std::int64_t printed) {
  // Keeps only the low 32 bits and reads them as signed: 0xFFFFFFFF prints -1 and 0x100000005
  // prints 5.
  return std::to_string(static_cast<std::int32_t>(static_cast<std::uint32_t>(printed)));
}

std::string display_name(std::string_view name, Language language) {
  // Only the Arabic version converts names; other languages get the name bytes unchanged.
  if (language != Language::Arabic) return std::string(name);
  // Any byte of 0x80 or above means the name is already in a non-ASCII script and is returned as
  // it is, so only all-ASCII names reach tesmir::arabic_name.
  for (unsigned char c : name)
    if (c >= 0x80) return std::string(name);
  return tesmir::arabic_name(name);
}

std::string_view true_word(Language language) {
  return kTrue[language];
}
std::string_view false_word(Language language) {
  return kFalse[language];
}
std::string_view no_value_word(Language language) {
  return kNoValue[language];
}

void append_value_text(std::string& out, const ShownValue& v, Language language) {
  // 16 bytes hold any int32 in decimal, the longest being -2147483648 at 11 characters, so
  // to_chars always has room.
  char digits[16];
  auto number = [&](std::int32_t n) {
    out.append(digits, std::to_chars(digits, digits + sizeof digits, n).ptr);
  };
  switch (v.kind) {
    case ShownValue::Kind::Empty:
      out += kNoValue[language];
      return;
    case ShownValue::Kind::Integer:
      number(v.integer);
      return;
    case ShownValue::Kind::Boolean:
      // A Boolean keeps its truth in integer, and any nonzero value reads as the true word.
      out += v.integer != 0 ? kTrue[language] : kFalse[language];
      return;
    case ShownValue::Kind::Text:
      out += v.text;
      return;
    case ShownValue::Kind::Pointer:
      // Unlike value_cell and element_entry, a non-null pointer is written here as the bare signed
      // address, with no @ prefix.
      if (v.address == 0)
        out += kNil;
      else
        number(static_cast<std::int32_t>(static_cast<std::uint32_t>(v.address)));
      return;
  }
}

std::string value_text(const ShownValue& v, Language language) {
  std::string s;
  append_value_text(s, v, language);
  return s;
}

namespace {
// 25 spaces, a bar, 12 dashes and a bar: the same columns as the middle row's 20-column name, 5
// spaces and 12-column value.
constexpr std::string_view kVariableBoxFrame = "                         +------------+";
}  // namespace

std::string_view variable_box_frame() {
  return kVariableBoxFrame;
}

void append_variable_box_row(std::string& out, std::string_view name, const ShownValue& value,
                             Language language) {
  append_right_aligned(out, name, 20);
  out += "     |";
  // Integer digits are ASCII, so the byte count from to_chars is also the column count and
  // display_width can be skipped; the padding comes out the same as in the general branch.
  if (value.kind == ShownValue::Kind::Integer) {  // most boxes: digits are one column each
    char digits[16];
    const auto n = static_cast<std::size_t>(
        std::to_chars(digits, digits + sizeof digits, value.integer).ptr - digits);
    if (n < 12) out.append(12 - n, ' ');
    out.append(digits, n);
  } else if (value.kind == ShownValue::Kind::Text) {
    append_right_aligned(out, value.text, 12);
  } else {
    std::string text;
    append_value_text(text, value, language);
    append_right_aligned(out, text, 12);
  }
  out += '|';
}

void variable_box(Lines& out, std::string_view name, std::string_view value) {
  const std::string frame(kVariableBoxFrame);
  out.push_back(frame);
  out.push_back(right_aligned(name, 20) + spaces(5) + "|" + right_aligned(value, 12) + "|");
  out.push_back(frame);
}

void content_lines(Lines& out, std::int64_t address, std::span<const ShownField> fields,
                   Language language) {
  out.push_back(std::string(kAddressContent[language]) + address_text(address) + " :");
  const std::string label(kFieldLabel[language]);
  // k numbers fields by position, counting fields that print no line as well, so every field keeps
  // its own number.
  int k = 0;
  for (const ShownField& f : fields) {
    ++k;
    if (is_scalar_letter(f.letter)) {
      out.push_back(label + std::to_string(k) + " : " + value_text(f.value, language) + "  ");
    } else if (f.letter == 'T' || f.letter == 'V') {
      // The vector caption is the same in every language.
      out.push_back(label + std::to_string(k) + " (Vecteur ) : ");
      for (const ShownValue& e : f.elements) {
        // Character elements without a value are skipped, so only filled characters get a line.
        // Other element kinds print every slot, and an empty slot prints the no-value word.
        if (f.element_letter == 'C') {
          if (e.kind != ShownValue::Kind::Empty) out.push_back(value_text(e, language) + " ");
        } else {
          out.push_back(value_text(e, language) + "  ");
        }
      }
    }
  }
}

void one_way_cell_display(Lines& out, std::string_view name, const ShownValue& value,
                          std::int64_t next, Language language) {
  // The 25 dashes span the 12-column value compartment, the bar between, and the 12-column link
  // compartment.
  const std::string frame = spaces(25) + "+" + std::string(25, '-') + "+";
  out.push_back(frame);
  out.push_back(right_aligned(name, 20) + spaces(5) + "|" + value_cell(value, 12, language) + "|" +
                link_cell(next, 12) + "|");
  out.push_back(frame);
  out.push_back(spaces(25) + std::string(kOneWayHeader[language]));
}

void bidirectional_cell_display(Lines& out, std::string_view name, std::int64_t left,
                                const ShownValue& value, std::int64_t right, Language language) {
  three_compartments(out, name, left, value, right, kBidirectionalHeader[language], language);
}

void binary_node_display(Lines& out, std::string_view name, std::int64_t left,
                         const ShownValue& value, std::int64_t right, Language language) {
  three_compartments(out, name, left, value, right, kBinaryHeader[language], language);
}

void mary_node_display(Lines& out, int order, std::string_view name, const ShownMaryNode& node,
                       Language language) {
  // Clamps the order to 1..4, the size of the ShownMaryNode arrays: order 0 draws as 1 and order 7
  // draws as 4.
  const int m = order < 1 ? 1 : order > 4 ? 4 : order;
  out.push_back(std::string(kDegreeField[language]) + std::to_string(node.degree));
  // Order m gives m child compartments and m - 1 value compartments, 2m - 1 in all, each 11
  // columns plus a bar. For m = 3 there are 12 * 5 - 1 = 59 dashes, so the frame is 61 characters,
  // the same as the row's 1 + 2 * 24 + 12.
  const std::string frame = spaces(15) + "+" + std::string(12 * (2 * m - 1) - 1, '-') + "+";
  out.push_back(frame);
  std::string row = right_aligned(name, 10) + spaces(5) + "|";
  for (int k = 1; k < m; ++k) {
    row += link_cell(node.children[k - 1], 11) + "|";
    // Value compartments past the degree are blank: with degree 1 and m = 3, value 1 is filled and
    // value 2 is blank. Child compartments are always drawn.
    row += (k > node.degree ? spaces(11) : value_cell(node.values[k - 1], 11, language)) + "|";
  }
  row += link_cell(node.children[m - 1], 11) + "|";
  out.push_back(row);
  out.push_back(frame);
  std::string header = spaces(15);
  // Captions run Child1 Value1 … Childm, spaced by hand to fall under the alternating
  // compartments.
  for (int k = 1; k < m; ++k) {
    header += std::string(kChildWord[language]) + std::to_string(k) + spaces(8) +
              std::string(kValueWord[language]) + std::to_string(k) + spaces(6);
  }
  header += std::string(kChildWord[language]) + std::to_string(m);
  out.push_back(header);
}

std::string element_entry(std::string_view prefix, const ShownValue& v, Language language) {
  std::string s(prefix);
  if (v.kind == ShownValue::Kind::Pointer)
    s += v.address == 0 ? std::string(kNilElement[language]) : "@" + address_text(v.address);
  else
    s += value_text(v, language);
  return s;
}

}  // namespace ormel
