/*
 * Tests english_names, which rewrites a program translated to C or Pascal into English. It renames
 * keyword-prefixed names, banners, comments, implementation descriptions and field names, with
 * some rules applying to one target only. It also tests the helpers replace_all and capitalised.
 */
#include "editor/conversion/english_names.h"

#include <gtest/gtest.h>

#include <string>

namespace tesmir::conversion {
namespace {

using enum TargetLanguage;

// Searching resumes after the inserted text, so replacing "a" with "aa" ends: "aa aa" becomes
// "aaaa aaaa".
TEST(EnglishNames, ReplaceAllResumesAfterTheInsertedText) {
  std::string text = "aa aa";
  replace_all(text, "a", "aa", false);
  EXPECT_EQ(text, "aaaa aaaa");
  replace_all(text, "", "x", false);  // an empty search text changes nothing
  EXPECT_EQ(text, "aaaa aaaa");
  std::string names = "x__y Pile_z Pile_w";
  // With the flag set, the first "__" collapses to "_", so "x__y" becomes "x_y".
  replace_all(names, "Pile_", "Stack_", true);  // each replacement collapses the first "__"
  EXPECT_EQ(names, "x_y Stack_z Stack_w");
  // The first character becomes upper case and the rest lower case. A string without letters stays
  // as it is.
  EXPECT_EQ(capitalised("CREER_LISTE"), "Creer_liste");
  EXPECT_EQ(capitalised(":"), ":");
}

struct Case {
  TargetLanguage target;
  std::string_view in, out, why;
};

const Case kCases[] = {
    {C, "Aff_adr_(p, q); Aff_adr_x", "Ass_adr_(p, q); Ass_adr_x", "keyword prefix, any suffix"},
    {C, "Pile_x := Pile_vide", "Stack_x := Stack_vide", "not whole words"},
    {Pascal, "CREER_LISTE_(l); Creer_liste_(m)", "Create_list_(l); Create_list_(m)",
     "capitals too in Pascal"},
    {C, "CREER_LISTE_(l)", "CREER_LISTE_(l)", "capitals only in Pascal"},
    {C, "Aff_struct(s, 1, v)", "Ass_struct(s, 1, v)", "Aff_struct"},
    {Pascal, "AFF_STRUCT(s)", "Ass_struct(s)", "AFF_STRUCT"},
    {C, "Fichier_ouvrir", "Queue_ouvrir", "FICHIER gives FILE, then FILE gives QUEUE"},
    {C, "/**       C o n v e r s i o n   Ormel vers C (Standard)        **/",
     "/**       T r a n s l a t i o n   Ormel to C (Standard)        **/", "C banner"},
    {Pascal, "{/**       C o n v e r s i o n  Ormel vers PASCAL (Standard)    **/}",
     "{/**       T r a n s l a t i o n   Ormel to PASCAL (Standard)   **/}", "Pascal banner"},
    {Pascal, "PROGRAM Mon_programme;\n{ Piles }\n{ Tableaux dynamiques }",
     "PROGRAM My_program;\n{ Stacks }\n{ Dynamic arrays }", "Pascal comments"},
    {C, "/** Piles **/\n/* Fin du fichier */\nprintf(\"Pile vide\")",
     "/** Stacks**/ \n/* End of file */\nprintf(\"Stack is empty\")", "C comments"},
    {C, "{ Piles }", "{ Piles }", "Pascal comments only in Pascal"},
    {Pascal, "{ Implementation : LISTE DE ENTIERS } x { Implementation : TABLEAU DE BOOLEENS }",
     "{ -Implementation- : LIST Of INTEGERS } x { -Implementation- : ARRAY OF BOOLEANS }",
     "Pascal descriptions"},
    {Pascal, "{ Implementation : LISTE DE LISTE DE ENTIERS }",
     "{ -Implementation- : LIST Of LISTE DE INTEGERS }", "first occurrence only"},
    {Pascal, "{ Implementation : FICHIER DE ENTIERS }", "{ -Implementation- : QUEUE OF INTEGERS }",
     "pairs act on each other's output"},
    {Pascal, "{ Implementation :} ENTIERS", "{ -Implementation- :} ENTIERS", "block ends at }"},
    {C, "/** Implementation **\\: PILE DE CHAINES DE CARACTERES **/ ENTIERS",
     "/** -Implementation- **\\: STACK OF STRINGS **/ ENTIERS", "C descriptions"},
    {C, "int x; /* ENTIERS */", "int x; /* ENTIERS */", "no block: unchanged"},
    {Pascal, "p^.Champ1 := q^Champ2; t: Typechamp3; MonChamp",
     "p^.Field1 := q^Field2; t: Typefield3; MonField", "Pascal fields"},
    {C, "p->Champ1 = s.Champ2; Typechamp3 t; MonChamp",
     "p->Field1 = s.Field2; Typefield3 t; MonField", "C fields"},
    {C, "", "", "empty"},
};

// Each case runs with its own target, and its reason is printed on failure.
TEST(EnglishNames, RewritesTheTargetProgram) {
  for (const Case& c : kCases)
    EXPECT_EQ(english_names(std::string(c.in), c.target), c.out) << c.why;
}

}  // namespace
}  // namespace tesmir::conversion
