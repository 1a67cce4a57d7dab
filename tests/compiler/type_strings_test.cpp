// The one reader of type strings: what each kind of type string yields.
#include "executer/compiler/type_strings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ormel {
namespace {

struct ShapeCase {
  std::string_view type;
  char type_class;
  bool array, structure, is_static_type, dynamic;
  std::string_view element;
  std::vector<std::int32_t> bounds;
};

// The table shows how type strings are read. The first character is the class, and the empty
// string gives a blank. T and V strings are arrays with comma-separated bounds after a second
// letter. The T cases are static and the V case is dynamic. A missing element reads as "E", so
// "TS5" and "" both give "E". An empty bound reads 0, so "TS10,,3E" gives {10, 0, 3]. A bound too
// large for 32 bits is capped, so "TS99999999999E" gives 2147483647.
TEST(TypeStrings, ClassesKindsElementsAndBounds) {
  const std::vector<ShapeCase> cases = {
      {"", ' ', false, false, false, false, "E", {}},
      {"E", 'E', false, false, false, false, "E", {}},
      {"S", 'S', false, false, false, false, "E", {}},
      {"LE", 'L', false, false, false, false, "E", {}},
      {"L", 'L', false, false, false, false, "E", {}},
      {"D(SES)", 'D', false, false, false, false, "(SES)", {}},
      {"PS", 'P', false, false, false, false, "S", {}},
      {"ALE", 'A', false, false, false, false, "LE", {}},
      {"M3E", 'M', false, false, false, false, "E", {}},
      {"M12(SEB)", 'M', false, false, false, false, "(SEB)", {}},
      {"TS10E", 'T', true, false, true, false, "E", {10}},
      {"TS10,20C", 'T', true, false, true, false, "C", {10, 20}},
      {"VD5S", 'V', true, false, false, true, "S", {5}},
      {"TS5", 'T', true, false, true, false, "E", {5}},
      {"TS99999999999E", 'T', true, false, true, false, "E", {2147483647}},
      {"TS10,,3E", 'T', true, false, true, false, "E", {10, 0, 3}},
      {"TS5(SEE)", 'T', true, false, true, false, "(SEE)", {5}},
      {"(SES)", '(', false, true, true, false, "SES)", {}},
      {"(DEVS3C)", '(', false, true, false, true, "DEVS3C)", {}},
      {"HE*EB", 'H', false, false, false, false, "E", {}},
      {"H(SES)", 'H', false, false, false, false, "(SES)", {}},
  };
  // SCOPED_TRACE puts the type string into every failure message from this case.
  for (const ShapeCase& c : cases) {
    SCOPED_TRACE(std::string(c.type));
    EXPECT_EQ(type_class(c.type), c.type_class);
    EXPECT_EQ(is_array(c.type), c.array);
    EXPECT_EQ(is_structure(c.type), c.structure);
    // The ShapeCase flag counts only together with array or structure, so a plain type never
    // expects a static answer.
    EXPECT_EQ(is_static_array(c.type), c.array && c.is_static_type);
    EXPECT_EQ(is_static_structure(c.type), c.structure && c.is_static_type);
    // Only arrays and structures carry a meaningful dynamic flag in the table, so it is compared
    // only for them.
    if (c.array || c.structure) {
      EXPECT_EQ(is_dynamic(c.type), c.dynamic);
    }
    // The element of a structure is not compared, so the "SES)" entries in the table go unchecked.
    if (!c.structure) {
      EXPECT_EQ(element_type(c.type), c.element);
    }
    // Bounds are compared only for arrays, and bound_count must equal the number of values: 3 for
    // "TS10,,3E".
    if (c.array) {
      EXPECT_EQ(bound_values(c.type), c.bounds);
      EXPECT_EQ(bound_count(c.type), static_cast<int>(c.bounds.size()));
    }
  }
}

// Of these letters, only C and S are text letters. Scalar letters are those two plus E and B. The
// blank and every other letter are neither.
TEST(TypeStrings, LettersOfCellValuesAndOfTexts) {
  for (char letter : std::string_view("EBCSLDAMPFTV(HW ")) {
    SCOPED_TRACE(letter);
    const bool text = letter == 'C' || letter == 'S';
    EXPECT_EQ(is_text_letter(letter), text);
    EXPECT_EQ(is_scalar_letter(letter), text || letter == 'E' || letter == 'B');
  }
}

// fields_of cuts a field list into one TypeField per field. An array field takes its class letter,
// kind letter, bounds and element, so "EVS5CB" gives "E", "VS5C" and "B".
TEST(TypeStrings, FieldsOfStructuresAndHeaders) {
  struct FieldCase {
    std::string_view list;
    std::vector<std::string_view> types;
    std::vector<std::int32_t> bounds;  // 0 for a simple field
    std::string_view elements;         // element letter of array fields, '-' for the others
  };
  const std::vector<FieldCase> cases = {
      {"", {}, {}, ""},
      {"ESB", {"E", "S", "B"}, {0, 0, 0}, "---"},
      {"EVS5CB", {"E", "VS5C", "B"}, {0, 5, 0}, "-C-"},
      {"TS12E", {"TS12E"}, {12}, "E"},
      {"TS99999999999S", {"TS99999999999S"}, {2147483647}, "S"},
      // A cut array field keeps what is there.
      {"ETS4", {"E", "TS4"}, {0, 4}, "-E"},
      {"ET", {"E", "T"}, {0, 0}, "-E"},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(std::string(c.list));
    const std::vector<TypeField> fields = fields_of(c.list);
    // ASSERT rather than EXPECT, so the loop below never indexes past c.types or c.elements.
    ASSERT_EQ(fields.size(), c.types.size());
    for (std::size_t k = 0; k < fields.size(); ++k) {
      EXPECT_EQ(fields[k].type, c.types[k]);
      EXPECT_EQ(fields[k].letter, c.types[k].front());
      EXPECT_EQ(fields[k].is_array(), c.elements[k] != '-');
      // A cut array field still counts as an array: "ET" yields a field "T" with bound 0 and
      // element 'E'.
      if (fields[k].is_array()) {
        EXPECT_EQ(fields[k].bound, c.bounds[k]);
        EXPECT_EQ(fields[k].element, c.elements[k]);
      }
    }
  }
  // field_list drops the opening "(S" and the closing ")". header_letters keeps what follows '*'
  // and gives empty text when there is no '*'.
  EXPECT_EQ(field_list("(SEVS5CB)"), "EVS5CB");
  EXPECT_EQ(field_list("()"), "");
  EXPECT_EQ(structure_fields("(SEVS5CB)"), (std::vector<std::string_view>{"E", "VS5C", "B"}));
  EXPECT_EQ(header_letters("HE*EB"), "EB");
  EXPECT_EQ(header_letters("HE"), "");
}

// The degree is the number after M. Without digits it is 0, and a larger value is capped at 1000.
TEST(TypeStrings, DegreeOfMaryTrees) {
  EXPECT_EQ(mary_degree("M3E"), 3);
  EXPECT_EQ(mary_degree("M12(SES)"), 12);
  EXPECT_EQ(mary_degree("ME"), 0);
  EXPECT_EQ(mary_degree("M99999999E"), 1000);
}

// An argument fits when it equals the formal parameter, or when C and S are swapped. W fits L, D,
// A and M formals but not P or T. Array bounds must match, and an empty argument never fits.
TEST(TypeStrings, ArgumentsForFormalParameters) {
  struct FitCase {
    std::string_view arg, formal;
    bool fits;
  };
  const std::vector<FitCase> cases = {
      {"E", "E", true},   {"C", "S", true},     {"S", "C", true},       {"E", "B", false},
      {"W", "LE", true},  {"W", "DS", true},    {"W", "AE", true},      {"W", "M3E", true},
      {"W", "PE", false}, {"W", "TS5E", false}, {"TS5E", "TS5E", true}, {"TS5E", "TS6E", false},
      {"", "E", false},
  };
  for (const FitCase& c : cases)
    EXPECT_EQ(argument_fits(c.arg, c.formal), c.fits) << c.arg << " for " << c.formal;
}

}  // namespace
}  // namespace ormel
