/*
 * Parses the compiler's type strings at run time. array_bounds reads the comma-separated bounds of
 * an array type. fields_of splits a structure's field list into Field records, and field_list cuts
 * that list out of a structure type.
 */
#include "executer/interpreter/type_shape.h"

#include <limits>

namespace ormel::shape {

namespace {

bool is_digit(char c) {
  return c >= '0' && c <= '9';
}

// End of the bounds of an array type: the run of digits and commas from its third character.
std::size_t bounds_end(std::string_view type) {
  // A type shorter than two characters has no bounds: starting at its size makes the scan return
  // at once.
  std::size_t i = type.size() < 2 ? type.size() : 2;
  while (i < type.size() && (is_digit(type[i]) || type[i] == ',')) ++i;
  return i;
}

}  // namespace

std::vector<std::int32_t> array_bounds(std::string_view type) {
  std::vector<std::int32_t> bounds;
  const std::size_t end = bounds_end(type);
  std::int64_t n = 0;
  bool any = false;
  for (std::size_t i = type.size() < 2 ? type.size() : 2; i < end; ++i) {
    if (type[i] == ',') {
      bounds.push_back(static_cast<std::int32_t>(n));
      n = 0;
      any = false;
    } else {
      // An overlong number is clamped to the int32 maximum after each digit, so n never overflows
      // int64.
      n = n * 10 + (type[i] - '0');
      if (n > std::numeric_limits<std::int32_t>::max())
        n = std::numeric_limits<std::int32_t>::max();
      any = true;
    }
  }
  // For "TS10,20E" this yields {10,20}. A trailing comma adds no empty bound, and "TSE" gives no
  // bounds at all.
  if (any) bounds.push_back(static_cast<std::int32_t>(n));
  return bounds;
}

std::vector<Field> fields_of(std::string_view list) {
  std::vector<Field> fields;
  std::size_t i = 0;
  while (i < list.size()) {
    Field f;
    f.letter = list[i];
    if (f.is_array()) {
      const std::size_t start = i;
      i += 2;  // letter and "S"
      std::int64_t n = 0;
      while (i < list.size() && is_digit(list[i])) {
        n = n * 10 + (list[i] - '0');
        if (n > std::numeric_limits<std::int32_t>::max())
          n = std::numeric_limits<std::int32_t>::max();
        ++i;
      }
      f.bound = static_cast<std::int32_t>(n);
      if (i < list.size()) f.element = list[i++];
      // An array field cut short, such as a lone "T", leaves i past the end after the skip of two.
      // Clamping keeps the substring and the outer loop within the list.
      if (i > list.size()) i = list.size();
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
  // For "(SEC)" this gives "EC"; fewer than three characters give an empty list.
  return type.size() >= 3 ? type.substr(2, type.size() - 3) : std::string_view();
}

}  // namespace ormel::shape
