#pragma once
// Reading the type strings of Ormel, for the compiler that writes them, the run time and the
// machines that act on them, and the translators. The first letter is the class; machines,
// arrays, structures and files carry more characters: "M3E" (degree, element), "TS10,20E"
// (static or dynamic, bounds, element), "(SEVS5C)" (static or dynamic, fields), "HE*EB" (file
// element, header letters).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ormel {

// Class letter of a type string, or a blank for an empty one.
constexpr char type_class(std::string_view type) {
  return type.empty() ? ' ' : type[0];
}

// Letters of values held in a cell rather than pointed to: integers, booleans, characters and
// strings.
constexpr bool is_scalar_letter(char letter) {
  return letter == 'E' || letter == 'B' || letter == 'C' || letter == 'S';
}
// Characters and strings, which mix freely.
constexpr bool is_text_letter(char letter) {
  return letter == 'C' || letter == 'S';
}

// True when the class is one of the letters given.
constexpr bool class_in(std::string_view type, std::string_view letters) {
  return !type.empty() && letters.find(type[0]) != std::string_view::npos;
}

// Characters and strings mix freely in assignments and comparisons.
constexpr bool both_text(std::string_view a, std::string_view b) {
  return is_text_letter(type_class(a)) && is_text_letter(type_class(b));
}

// Equal types, or both of class C or S.
constexpr bool same_or_text(std::string_view a, std::string_view b) {
  return a == b || both_text(a, b);
}

constexpr bool is_array(std::string_view type) {
  return class_in(type, "TV");
}
constexpr bool is_structure(std::string_view type) {
  return type_class(type) == '(';
}
// Arrays and structures whose second letter is "S" (any other is dynamic).
constexpr bool is_static(std::string_view type) {
  return type.size() > 1 && type[1] == 'S';
}
// Arrays and structures allocated with ALLOC_TAB or ALLOC_STRUCT.
constexpr bool is_dynamic(std::string_view type) {
  return type.size() > 1 && type[1] == 'D';
}
constexpr bool is_static_array(std::string_view type) {
  return is_array(type) && is_static(type);
}
constexpr bool is_static_structure(std::string_view type) {
  return is_structure(type) && is_static(type);
}

// Whether an argument of type `arg` is taken for a formal parameter of type `formal`:
// characters and strings mix, NIL ("W") goes to lists, bidirectional lists and trees, other
// types must be equal.
constexpr bool argument_fits(std::string_view arg, std::string_view formal) {
  const char a = type_class(arg), f = type_class(formal);
  if (is_text_letter(a) && is_text_letter(f)) return true;
  if (arg == "W" && std::string_view("ADLM").find(f) != std::string_view::npos) return true;
  return arg == formal;
}

// A type string that ends with a machine letter or a digit lacks its element: "E" is added.
std::string complete_type(std::string type);

// The bounds of an array type ("10,20" for "TS10,20E").
std::string_view array_bounds(std::string_view type);
// Number of bounds of an array type.
int bound_count(std::string_view type);
// Texts of the bounds, in order.
std::vector<std::string_view> bound_texts(std::string_view type);

// Values of the bounds of an array type (a number too large for 32 bits counts as 2147483647).
std::vector<std::int32_t> bound_values(std::string_view type);

// Degree of an m-ary tree type ("M3E": 3), at most 1000; 0 when none is written.
int mary_degree(std::string_view type);

// Element type of a machine, array or file type: the text after the class letter (after the
// degree of an m-ary tree, after the bounds of an array, up to the header of a file); "E"
// when nothing follows.
std::string_view element_type(std::string_view type);

// One field of a structure or one characteristic of a file header.
struct TypeField {
  char letter = 'E';       // 'T' or 'V' for an array field
  std::string_view type;   // "E", or the whole array field "TS5E"
  std::int32_t bound = 0;  // array field
  char element = 'E';      // array field: element letter
  constexpr bool is_array() const { return letter == 'T' || letter == 'V'; }
};

// Fields of a field list: one letter each, except an array field: "T" or "V", one more letter,
// the bound digits, the element letter.
std::vector<TypeField> fields_of(std::string_view field_list);
// Field list of a structure type: from its third character to its last but one.
std::string_view field_list(std::string_view structure_type);

// Fields of a structure type "(S...)", a vector field ("VS5E") counting as one.
std::vector<std::string_view> structure_fields(std::string_view type);

// Header letters of a file type ("EB" for "HE*EB"); empty without a header.
std::string_view header_letters(std::string_view type);
inline bool has_header(std::string_view type) {
  return type_class(type) == 'H' && type.find('*') != std::string_view::npos;
}

// Types that LIRE can read and ECRIRE can write.
bool is_readable(std::string_view type);

}  // namespace ormel
