/*
 * Reads Ormel type strings by position: the class letter at index 0, then for arrays and
 * structures a static or dynamic letter at index 1, followed by bounds, degree digits, fields or a
 * file header. after_bounds finds where an array's run of digits and commas ends, and
 * array_bounds, element_type and is_readable all rely on it. bound_texts splits that run, and
 * bound_count and bound_values build on it. Digit runs are read with saturation, so an oversized
 * number clamps instead of overflowing. Apart from complete_type, results are views into the
 * argument or a literal "E", so the caller's string must outlive them.
 */
#include "executer/compiler/type_strings.h"

#include <algorithm>
#include <limits>

namespace ormel {

namespace {

constexpr bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// Index of the first character after the bounds of an array type.
size_t after_bounds(std::string_view type) {
  // Skips the class letter and the static or dynamic letter, and a string shorter than two has no
  // bounds. For "TS10,20E" the scan stops at index 7, the 'E'.
  size_t i = type.size() < 2 ? type.size() : 2;
  while (i < type.size() && (is_digit(type[i]) || type[i] == ',')) ++i;
  return i;
}

// Adds a digit to a number that saturates at the largest 32-bit integer.
constexpr std::int64_t saturated(std::int64_t n, char digit) {
  // n never exceeds the 32-bit maximum, so n * 10 + 9 fits in 64 bits and a long digit run clamps
  // at 2147483647 without overflow.
  return std::min<std::int64_t>(n * 10 + (digit - '0'), std::numeric_limits<std::int32_t>::max());
}

}  // namespace

std::string complete_type(std::string type) {
  if (!type.empty()) {
    const char last = type.back();
    // A trailing digit or one of these letters means the element is missing, so "M3" becomes "M3E"
    // and "TS10" becomes "TS10E".
    if (is_digit(last) || std::string_view("DLMAFP").find(last) != std::string_view::npos)
      type += 'E';
  }
  return type;
}

std::string_view array_bounds(std::string_view type) {
  if (type.size() < 2) return {};
  // For "TS10,20E" this is substr(2, 7 - 2), giving "10,20". A two-character type gives an empty
  // view.
  return type.substr(2, after_bounds(type) - 2);
}

std::vector<std::string_view> bound_texts(std::string_view type) {
  std::vector<std::string_view> bounds;
  std::string_view rest = array_bounds(type);
  // An empty piece before a comma is kept (",5" gives "", "5"), but a trailing comma adds nothing
  // ("10," gives "10").
  while (!rest.empty()) {
    const size_t comma = rest.find(',');
    bounds.push_back(rest.substr(0, comma));
    if (comma == std::string_view::npos) break;
    rest.remove_prefix(comma + 1);
  }
  return bounds;
}

int bound_count(std::string_view type) {
  return static_cast<int>(bound_texts(type).size());
}

std::vector<std::int32_t> bound_values(std::string_view type) {
  std::vector<std::int32_t> bounds;
  for (std::string_view text : bound_texts(type)) {
    std::int64_t n = 0;
    // An empty bound text yields 0.
    for (char c : text) n = saturated(n, c);
    bounds.push_back(static_cast<std::int32_t>(n));
  }
  return bounds;
}

int mary_degree(std::string_view type) {
  int m = 0;
  for (std::size_t i = 1; i < type.size() && is_digit(type[i]); ++i)
    m = std::min(m * 10 + (type[i] - '0'), 1000);
  return m;
}

std::string_view element_type(std::string_view type) {
  std::string_view element;
  switch (type_class(type)) {
    case 'T':
    case 'V':
      element = type.substr(after_bounds(type));
      break;
    case 'M': {
      size_t i = 1;
      while (i < type.size() && is_digit(type[i])) ++i;
      element = type.substr(i);
      break;
    }
    case 'H':
      element =
          type.substr(1, type.find('*') == std::string_view::npos ? type.npos : type.find('*') - 1);
      break;
    default:
      element = type.empty() ? type : type.substr(1);
  }
  // "TS10" or "M3" leave nothing after the bounds or degree, so they read as integers.
  return element.empty() ? std::string_view("E") : element;
}

std::vector<TypeField> fields_of(std::string_view list) {
  std::vector<TypeField> fields;
  std::size_t i = 0;
  while (i < list.size()) {
    TypeField f;
    f.letter = list[i];
    if (f.is_array()) {
      const std::size_t start = i;
      // min keeps i inside the list when an array letter is its last character.
      i = std::min(i + 2, list.size());  // the letter and its "S"
      std::int64_t n = 0;
      for (; i < list.size() && is_digit(list[i]); ++i) n = saturated(n, list[i]);
      f.bound = static_cast<std::int32_t>(n);
      // If the list ends before the element letter, element keeps 'E' and type stops after the
      // digits.
      if (i < list.size()) f.element = list[i++];
      f.type = list.substr(start, i - start);
    } else {
      f.type = list.substr(i, 1);
      ++i;
    }
    fields.push_back(f);
  }
  return fields;
}

std::string_view field_list(std::string_view type) {
  // For "(SEVS5C)" this gives "EVS5C".
  return type.size() >= 3 ? type.substr(2, type.size() - 3) : std::string_view();
}

std::vector<std::string_view> structure_fields(std::string_view type) {
  std::vector<std::string_view> fields;
  if (type_class(type) != '(') return fields;
  size_t i = 2;
  while (i < type.size() && type[i] != ')') {
    const size_t start = i;
    if (type[i] == 'T' || type[i] == 'V') {
      i += 2;  // the letter and its "S"
      while (i < type.size() && is_digit(type[i])) ++i;
      // For "(SEVS5C)" the fields are "E" and "VS5C". A ')' right after the digits is left for the
      // loop test rather than taken as the element.
      if (i < type.size() && type[i] != ')') ++i;  // element letter
    } else {
      ++i;
    }
    fields.push_back(type.substr(start, i - start));
  }
  return fields;
}

std::string_view header_letters(std::string_view type) {
  const size_t star = type.find('*');
  if (type_class(type) != 'H' || star == std::string_view::npos) return {};
  return type.substr(star + 1);
}

bool is_readable(std::string_view type) {
  if (class_in(type, "EBCS(")) return true;
  if (class_in(type, "TV")) {
    const size_t i = after_bounds(type);
    // "TS10E" is readable, but an array whose element is a structure or another class is not.
    return i < type.size() && std::string_view("EBSC").find(type[i]) != std::string_view::npos;
  }
  return false;
}

}  // namespace ormel
