#pragma once
// Memory drawings of the simulation trace: the variable box, the content lines of a structure,
// the four cell displays and the element line. Pure formatting: every function takes plain
// values (names already in their display script, values as ShownValue, addresses as printed
// integers) and returns line texts without the line field, which the trace writer adds.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/language.h"

namespace ormel {

// A value as the drawings see it. The caller picks the kind from the type letter:
// E -> Integer, B -> Boolean, C and S -> Text, any other letter -> Pointer.
struct ShownValue {
  enum class Kind : std::uint8_t { Empty, Integer, Boolean, Text, Pointer };
  Kind kind = Kind::Empty;   // Empty: a non-pointer slot that holds no value yet
  std::int32_t integer = 0;  // Integer, Boolean (1 true, 0 false)
  std::string_view text;     // Text
  std::int64_t address = 0;  // Pointer: printed address, 0 for NIL

  static ShownValue empty() { return {}; }
  static ShownValue of_integer(std::int32_t v) { return {Kind::Integer, v, {}, 0}; }
  static ShownValue of_boolean(bool v) { return {Kind::Boolean, v ? 1 : 0, {}, 0}; }
  static ShownValue of_text(std::string_view t) { return {Kind::Text, 0, t, 0}; }
  static ShownValue of_pointer(std::int64_t a) { return {Kind::Pointer, 0, {}, a}; }
};

// Number of characters (code points) of a UTF-8 text: widths of the drawings count these.
std::size_t display_width(std::string_view text);

// Text right-aligned in w columns; a longer text is returned whole.
std::string right_aligned(std::string_view text, std::size_t w);
void append_right_aligned(std::string& out, std::string_view text, std::size_t w);

// A printed address: the low 32 bits as a signed decimal number.
std::string address_text(std::int64_t printed);

// A name as the drawings write it: converted back to Arabic letters in the Arabic version
// (a name already in Arabic script, such as an unnamed temporary's, stays as it is).
std::string display_name(std::string_view name, tesmir::Language language);

// Plain form of a value (variable box, content lines, value lines): integer, truth word,
// text, "NIL" or the address. An empty slot gives the field-without-value word.
std::string value_text(const ShownValue& v, tesmir::Language language);
void append_value_text(std::string& out, const ShownValue& v, tesmir::Language language);

// Words of the drawings.
std::string_view true_word(tesmir::Language language);
std::string_view false_word(tesmir::Language language);
std::string_view no_value_word(tesmir::Language language);

// One field of a structure (or of a file header) for the content lines.
struct ShownField {
  char letter = 'E';                 // field type letter; 'T' or 'V' for an array field
  ShownValue value;                  // simple field
  char element_letter = 'E';         // array field: its element letter
  std::vector<ShownValue> elements;  // array field: elements 1 to bound
};

// Lines appended to `out`, each without line field and line end.
using Lines = std::vector<std::string>;

// Variable box: three lines, `value` already written (see value_text).
void variable_box(Lines& out, std::string_view name, std::string_view value);
// Its first and last line, and its middle line appended to `out` (the trace writes a box
// straight from these, without building its lines).
std::string_view variable_box_frame();
void append_variable_box_row(std::string& out, std::string_view name, const ShownValue& value,
                             tesmir::Language language);

// Content lines of a structure or file header at `address`.
void content_lines(Lines& out, std::int64_t address, std::span<const ShownField> fields,
                   tesmir::Language language);

// One-way list cell after AFF_ADR / AFF_VAL.
void one_way_cell_display(Lines& out, std::string_view name, const ShownValue& value,
                          std::int64_t next, tesmir::Language language);

// Bidirectional cell after AFF_ADRD / AFF_ADRG / AFF_VAL.
void bidirectional_cell_display(Lines& out, std::string_view name, std::int64_t left,
                                const ShownValue& value, std::int64_t right,
                                tesmir::Language language);

// Binary node after AFF_FG / AFF_FD / AFF_INFO.
void binary_node_display(Lines& out, std::string_view name, std::int64_t left,
                         const ShownValue& value, std::int64_t right, tesmir::Language language);

// m-ary node of order m (1..4) after AFF_FILS / AFF_INFOR.
struct ShownMaryNode {
  std::int32_t degree = 0;
  std::array<std::int64_t, 4> children{};
  std::array<ShownValue, 4> values{};
};
void mary_node_display(Lines& out, int order, std::string_view name, const ShownMaryNode& node,
                       tesmir::Language language);

// Element line entry: the prefix then the value, without line end. Pointers read "@" and the
// address, or the language's NIL word.
std::string element_entry(std::string_view prefix, const ShownValue& v, tesmir::Language language);

}  // namespace ormel
