/*
 * Checks the text drawings of the executer's memory displays: framed variable boxes, value text
 * for each kind and language, field content listings, one-way, bidirectional and binary-tree
 * cells, and M-ary nodes. Each test builds values with ShownValue's factories and passes them to
 * one display function, which appends to a Lines buffer. The test then compares whole lines, so
 * the expected strings fix every column width and all padding. Arabic name conversion and width
 * counted in characters are checked because both move the frame.
 */
#include "executer/machines/display.h"

#include <gtest/gtest.h>

namespace ormel {
namespace {

using tesmir::Language;

// variable_box appends to a Lines owned by the caller, so this wrapper gives each check a fresh
// buffer to compare.
Lines box(std::string_view name, std::string_view value) {
  Lines out;
  variable_box(out, name, value);
  return out;
}

// The name is right-aligned in a 20-column field, followed by five spaces and a bar. The value is
// right-aligned in a 12-column compartment. Here "x" is 19 spaces plus one letter, and "5" is 11
// spaces plus one digit.
TEST(VariableBox, IntegerValueRightAlignedInFrame) {
  const Lines out = box("x", "5");
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0], "                         +------------+");
  EXPECT_EQ(out[1], "                   x     |           5|");
  // The bottom border is the same line as the top one.
  EXPECT_EQ(out[2], out[0]);
}

// A zero pointer reads NIL in French. The 23-character name overflows the 20-column field with no
// truncation and pushes the bar three columns to the right.
TEST(VariableBox, NilPointerAndLongNameShiftTheLine) {
  EXPECT_EQ(box("P", value_text(ShownValue::of_pointer(0), Language::French))[1],
            "                   P     |         NIL|");
  EXPECT_EQ(box("UN_NOM_BIEN_TROP_LONG_X", "12")[1], "UN_NOM_BIEN_TROP_LONG_X     |          12|");
}

// Eighteen spaces plus two Arabic letters fill the same 20 columns as 19 spaces plus "x". The
// padding therefore counts code points, not UTF-8 bytes.
TEST(VariableBox, ArabicNameCountsCharactersNotBytes) {
  const std::string name = display_name("AB", Language::Arabic);  // two letters, four bytes
  EXPECT_EQ(name, "اب");
  EXPECT_EQ(box(name, "1")[1], std::string(18, ' ') + "اب     |           1|");
}

// Only Arabic output converts names, and only their Latin letters. Digits are kept, and a name
// already written in Arabic letters comes back unchanged.
TEST(DisplayName, ConvertsOnlyLatinNamesInArabic) {
  EXPECT_EQ(display_name("X1", Language::French), "X1");
  EXPECT_EQ(display_name("C1", Language::Arabic), "ت1");
  EXPECT_EQ(display_name("ززز12", Language::Arabic), "ززز12");
}

// Booleans take each language's word. Text is shown as it is, and a non-zero pointer in decimal. A
// zero pointer is NIL even in Arabic. As worked numbers, 0x1'0000'0010 keeps 0x10, which is 16,
// and 0xFFFF'FFF0 reads as -16. An empty value is "Nil" in English.
TEST(ValueText, ByKindAndLanguage) {
  struct Case {
    ShownValue v;
    Language l;
    std::string want;
  };
  const Case cases[] = {
      {ShownValue::of_integer(-42), Language::French, "-42"},
      {ShownValue::of_boolean(true), Language::French, "Vrai"},
      {ShownValue::of_boolean(false), Language::English, "False"},
      {ShownValue::of_boolean(true), Language::Arabic, "صواب"},
      {ShownValue::of_text("abc"), Language::French, "abc"},
      {ShownValue::of_pointer(65552), Language::French, "65552"},
      {ShownValue::of_pointer(0), Language::Arabic, "NIL"},
      {ShownValue::of_pointer(0x1'0000'0010), Language::French, "16"},  // low 32 bits
      {ShownValue::of_pointer(0xFFFF'FFF0), Language::French, "-16"},   // signed
      {ShownValue::empty(), Language::English, "Nil"},
  };
  for (const Case& c : cases) EXPECT_EQ(value_text(c.v, c.l), c.want);
}

// The pointer field makes no line, yet the numbering keeps the field's index, so Champ4 follows
// Champ2. Simple fields end in two spaces, and an empty value reads "Neant". A vector field prints
// a header and then one line per element. In the fifth field, only "a " appears, with a single
// trailing space.
TEST(ContentLines, SimpleAndVectorFields) {
  std::vector<ShownField> fields(5);
  fields[0] = {'E', ShownValue::of_integer(7), 'E', {}};
  fields[1] = {'S', ShownValue::empty(), 'E', {}};
  fields[2] = {'L', ShownValue::of_pointer(0), 'E', {}};  // pointer field: no line
  fields[3] = {'T', {}, 'E', {ShownValue::of_integer(1), ShownValue::empty()}};
  fields[4] = {'V', {}, 'C', {ShownValue::of_text("a"), ShownValue::empty()}};
  Lines out;
  content_lines(out, 65568, fields, Language::French);
  const Lines want = {"Contenu de l'adresse 65568 :",
                      "Champ1 : 7  ",
                      "Champ2 : Neant  ",
                      "Champ4 (Vecteur ) : ",
                      "1  ",
                      "Neant  ",
                      "Champ5 (Vecteur ) : ",
                      "a "};
  EXPECT_EQ(out, want);

  Lines en;
  // first(1) passes only the first field, which shows the English header and field wording.
  content_lines(en, 65568, std::span(fields).first(1), Language::English);
  EXPECT_EQ(en, (Lines{"Address content 65568 :", "Field1 : 7  "}));
}

// Value and link sit in two 12-column compartments inside a 25-dash frame. A zero link prints NIL,
// and the fourth line labels the compartments.
TEST(OneWayCell, ValueAndNilLink) {
  Lines out;
  one_way_cell_display(out, "P", ShownValue::of_integer(3), 0, Language::French);
  const Lines want = {
      "                         +-------------------------+",
      "                   P     |           3|         NIL|",
      "                         +-------------------------+",
      "                              Valeur       Adresse",
  };
  EXPECT_EQ(out, want);
}

// A non-zero pointer value gets '@' at the left edge of its compartment, with the number
// right-aligned in the remaining 11 columns. A zero pointer value prints NIL with no '@'.
TEST(OneWayCell, PointerValueTakesAtSignAndLink) {
  Lines out;
  one_way_cell_display(out, "P", ShownValue::of_pointer(65552), 65568, Language::English);
  EXPECT_EQ(out[1], "                   P     |@      65552|       65568|");
  EXPECT_EQ(out[3], "                              Value        Address");
  Lines nil;
  one_way_cell_display(nil, "P", ShownValue::of_pointer(0), 65568, Language::Arabic);
  EXPECT_EQ(nil[1], "                   P     |         NIL|       65568|");
  EXPECT_EQ(nil[3], std::string(25, ' ') + "     قيمة         عنوان");
}

// With three compartments the frame starts at column 15 and the name field is 10 wide. Each line
// then measures 15 + 1 + 36 + 3 = 55 columns at most, which the loop checks. A zero left link
// shows NIL, and the text value is right-aligned like numbers.
TEST(BidirectionalAndBinary, ThreeCompartmentsKeepTheFrameAligned) {
  Lines bi;
  bidirectional_cell_display(bi, "Q", 0, ShownValue::of_text("ab"), 65552, Language::French);
  const Lines want = {
      "               +--------------------------------------+",
      "         Q     |         NIL|          ab|       65552|",
      "               +--------------------------------------+",
      "                    Adrg        Valeur      Adrd",
  };
  EXPECT_EQ(bi, want);
  for (const std::string& line : bi) EXPECT_LE(display_width(line), 55u);

  Lines bin;
  // The 13-character name overflows the 10-column field and shifts the bar. The left child prints
  // as a number, the empty value as "Nil", and the zero right child as "NIL".
  binary_node_display(bin, "RACINE_LONGUE", 65552, ShownValue::empty(), 0, Language::English);
  EXPECT_EQ(bin[1], "RACINE_LONGUE     |       65552|         Nil|         NIL|");
  EXPECT_EQ(bin[3], "                     L_child    Value          R_child");
  Lines ar;
  binary_node_display(ar, "ب", 0, ShownValue::of_integer(1), 0, Language::Arabic);
  EXPECT_EQ(ar[3], std::string(15, ' ') + "      إبن_يسار           قيمة   إبن_يمين ");
}

// Child and value compartments alternate, 11 columns each: three children and two values for order
// 3, inside a frame of 59 dashes. The first line gives the degree. The second value slot is blank
// because the degree is 1, and the zero children show NIL.
TEST(MaryNode, OrderThreeWithOneKey) {
  ShownMaryNode node;
  node.degree = 1;
  node.children = {65552, 0, 0, 0};
  node.values[0] = ShownValue::of_integer(10);
  Lines out;
  mary_node_display(out, 3, "M", node, Language::French);
  const Lines want = {
      " >> Champ Degre = 1",
      "               +-----------------------------------------------------------+",
      "         M     |      65552|         10|        NIL|           |        NIL|",
      "               +-----------------------------------------------------------+",
      "               Fils1        Valeur1      Fils2        Valeur2      Fils3",
  };
  EXPECT_EQ(out, want);
}

// All children are left unset and every one prints NIL. The pointer value takes '@' followed by
// the number right-aligned in 11 columns. With order 1 only one child compartment is drawn, in an
// 11-dash frame, and no value compartment appears.
TEST(MaryNode, PointerValuesAndOrderOne) {
  ShownMaryNode node;
  node.degree = 2;
  node.values[0] = ShownValue::of_pointer(65552);
  node.values[1] = ShownValue::of_pointer(0);
  Lines out;
  mary_node_display(out, 3, "M", node, Language::English);
  EXPECT_EQ(out[0], " >> Degree field = 2");
  EXPECT_EQ(out[2], "         M     |        NIL|@     65552|        NIL|        NIL|        NIL|");
  EXPECT_EQ(out[4], "               Child1        Value1      Child2        Value2      Child3");

  Lines one;
  mary_node_display(one, 1, "M", node, Language::French);
  EXPECT_EQ(one[1], "               +-----------+");
  EXPECT_EQ(one[2], "         M     |        NIL|");
  EXPECT_EQ(one[4], "               Fils1");
}

// The prefix is placed directly before the value text. A pointer gets '@' with no space. A zero
// pointer is NIL in French and an Arabic word in Arabic. A boolean uses the language's word.
TEST(ElementEntry, PrefixAndValueByLanguage) {
  EXPECT_EQ(element_entry(" --> ", ShownValue::of_integer(3), Language::French), " --> 3");
  EXPECT_EQ(element_entry("   ", ShownValue::of_pointer(65552), Language::French), "   @65552");
  EXPECT_EQ(element_entry("   ", ShownValue::of_pointer(0), Language::French), "   NIL");
  EXPECT_EQ(element_entry("   ", ShownValue::of_pointer(0), Language::Arabic), "   لا شيء");
  EXPECT_EQ(element_entry("", ShownValue::of_boolean(false), Language::French), "Faux");
}

}  // namespace
}  // namespace ormel
