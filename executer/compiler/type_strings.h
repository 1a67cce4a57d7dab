#pragma once
// Reading the type strings of Ormel: the first letter is the class; machines, arrays,
// structures and files carry more characters (element types, bounds, fields, a header).

#include <string>
#include <string_view>
#include <vector>

namespace ormel {

// Class letter of a type string, or a blank for an empty one.
constexpr char type_class(std::string_view type) {
  return type.empty() ? ' ' : type[0];
}

// True when the class is one of the letters given.
constexpr bool class_in(std::string_view type, std::string_view letters) {
  return !type.empty() && letters.find(type[0]) != std::string_view::npos;
}

// Characters and strings mix freely in assignments and comparisons.
constexpr bool both_text(std::string_view a, std::string_view b) {
  return class_in(a, "CS") && class_in(b, "CS");
}

// Equal types, or both of class C or S.
constexpr bool same_or_text(std::string_view a, std::string_view b) {
  return a == b || both_text(a, b);
}

// A type string that ends with a machine letter or a digit lacks its element: "E" is added.
std::string complete_type(std::string type);

// The bounds of an array type ("10,20" for "TS10,20E").
std::string_view array_bounds(std::string_view type);
// Number of bounds of an array type.
int bound_count(std::string_view type);
// Texts of the bounds, in order.
std::vector<std::string_view> bound_texts(std::string_view type);

// Element type of a machine, array or file type: the text after the class letter (after the
// degree of an m-ary tree, after the bounds of an array, up to the header of a file); "E"
// when nothing follows.
std::string_view element_type(std::string_view type);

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
