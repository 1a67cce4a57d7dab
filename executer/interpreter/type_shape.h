#pragma once
// What the run time reads from type strings: classes, array bounds and element types, the
// fields of a structure. Type strings come from the compiler (first letter = class; arrays
// "T"/"V", "S" or "D", bounds "10,20", element type; structures "(", "S" or "D", fields, ")").

#include <cstdint>
#include <string_view>
#include <vector>

namespace ormel::shape {

inline char letter(std::string_view type) {
  return type.empty() ? ' ' : type.front();
}
inline bool is_scalar(char letter) {
  return letter == 'E' || letter == 'B' || letter == 'C' || letter == 'S';
}
inline bool is_array(std::string_view type) {
  return !type.empty() && (type[0] == 'T' || type[0] == 'V');
}
inline bool is_structure(std::string_view type) {
  return !type.empty() && type[0] == '(';
}
// Arrays and structures whose second letter is "S" (any other is dynamic).
inline bool is_static(std::string_view type) {
  return type.size() > 1 && type[1] == 'S';
}
inline bool is_static_array(std::string_view type) {
  return is_array(type) && is_static(type);
}
inline bool is_static_structure(std::string_view type) {
  return is_structure(type) && is_static(type);
}

// Bounds of an array type: the comma-separated numbers from its third character (a number too
// large for 32 bits counts as 2147483647).
std::vector<std::int32_t> array_bounds(std::string_view array_type);
// Element type of an array type: what follows the bounds, "E" when nothing does.
inline std::string_view array_element_type(std::string_view array_type) {
  std::size_t i = array_type.size() < 2 ? array_type.size() : 2;
  while (i < array_type.size() &&
         ((array_type[i] >= '0' && array_type[i] <= '9') || array_type[i] == ','))
    ++i;
  return i < array_type.size() ? array_type.substr(i) : std::string_view("E");
}

// One field of a structure or one characteristic of a file header.
struct Field {
  char letter = 'E';       // 'T' or 'V' for an array field
  std::string_view type;   // "E", or the whole array field "TS5E"
  std::int32_t bound = 0;  // array field
  char element = 'E';      // array field: element letter
  bool is_array() const { return letter == 'T' || letter == 'V'; }
};

// Fields of a field list: one letter each, except an array field: "T" or "V", one more
// letter, the bound digits, the element letter.
std::vector<Field> fields_of(std::string_view field_list);
// Field list of a structure type: from its third character to its last but one.
std::string_view field_list(std::string_view structure_type);

}  // namespace ormel::shape
