// Golden quadruples of each statement form: index, line, op, o1, o2, o3 ("g": module 1's object).
#include <gtest/gtest.h>

#include <sstream>

#include "executer/compiler/quad_listing.h"
#include "tests/support/compile_helper.h"

namespace ormel {
namespace {

using testing_support::compile_text;

// Blanks collapsed, so that expectations read as plain rows.
std::string normalized(const std::string& text) {
  // Each input line becomes its words joined by single blanks, so column widths in the listing
  // don't matter. Every output row ends in a newline, empty lines included.
  std::istringstream in(text);
  std::string line, out;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string word, row;
    while (words >> word) row += (row.empty() ? "" : " ") + word;
    out += row + "\n";
  }
  return out;
}

// module is the 1-based rank of the module whose quads are listed.
struct QuadCase {
  const char* name;
  const char* source;
  int module;
  const char* quads;
};

const QuadCase kCases[] = {
    {"if_without_else", "SOIT A UN ENTIER;\nDEBUT\nSI A > 1\n: A := 2\nFSI\nFIN\n", 1,
     "1 3 Si 0 0 0\n"
     "2 3 > 1 2 3\n"
     "3 3 B 3 4 5\n"
     "4 4 Aff 1 0 4\n"},
    {"if_with_else", "SOIT A UN ENTIER;\nDEBUT\nSI A = 1 : A := 2\nSINON A := 3\nFSI\nFIN\n", 1,
     "1 3 Si 0 0 0\n"
     "2 3 = 1 2 3\n"
     "3 3 B 3 4 6\n"
     "4 3 Aff 1 0 4\n"
     "5 3 Br 7 0 0\n"
     "6 4 Aff 1 0 5\n"},
    {"while", "SOIT A UN ENTIER;\nDEBUT\nTANTQUE A < 10 :\nA := A + 1\nFTQ\nFIN\n", 1,
     "1 3 Tque 0 0 0\n"
     "2 3 < 1 2 3\n"
     "3 3 B 3 4 8\n"
     "4 3 Itertq 0 0 0\n"
     "5 4 +E 1 4 5\n"
     "6 4 Aff 1 0 5\n"
     "7 4 Br 2 0 0\n"
     "8 6 Fintque 0 0 0\n"},
    {"for_with_variable_bound",
     "SOIT I, N DES ENTIERS;\nDEBUT\nPOUR I := 1, N :\nECRIRE(I)\nFPOUR\nFIN\n", 1,
     "1 3 := 1 0 3\n"
     "2 3 Pour 0 0 0\n"
     "3 3 <= 1 2 5\n"
     "4 3 B 5 5 9\n"
     "5 3 Iterp 1 0 0\n"
     "6 4 Ecrire 1 1 0\n"
     "7 4 +E 1 3 1\n"
     "8 4 Br 3 0 0\n"
     "9 6 Fpour 0 0 0\n"},
    {"for_with_step", "SOIT I UN ENTIER;\nDEBUT\nPOUR I := 10, 1, -1 : ECRIRE(I) FPOUR\nFIN\n", 1,
     "1 3 := 1 0 2\n"
     "2 3 -U 3 0 4\n"
     "3 3 Pour 0 0 0\n"
     "4 3 < 4 7 5\n"
     "5 3 B 5 6 8\n"
     "6 3 >= 1 3 6\n"
     "7 3 Br 9 0 0\n"
     "8 3 <= 1 3 6\n"
     "9 3 B 6 10 14\n"
     "10 3 Iterp 1 0 0\n"
     "11 3 Ecrire 1 1 0\n"
     "12 3 +E 1 4 1\n"
     "13 3 Br 4 0 0\n"
     "14 4 Fpour 0 0 0\n"},
    {"precedence_and_synonyms",
     "SOIT A, B, C, D DES ENTIERS; X, Y DES BOOLEENS;\nDEBUT\nA := -B + C * D;\n"
     "X := NON X & Y ! (A #= B)\nFIN\n",
     1,
     "1 3 -U 2 0 7\n"
     "2 3 *E 3 4 8\n"
     "3 3 +E 7 8 9\n"
     "4 3 Aff 1 0 9\n"
     "5 4 Non 5 0 10\n"
     "6 4 ET 10 6 11\n"
     "7 4 # 1 2 12\n"
     "8 4 OU 11 12 13\n"
     "9 4 Aff 5 0 13\n"},
    {"multiplication_takes_the_line_being_read", "SOIT A UN ENTIER;\nDEBUT\nA := A * 2\nFIN\n", 1,
     "1 4 *E 1 2 3\n"
     "2 3 Aff 1 0 3\n"},
};

// The trailing comments give source line numbers, to be read against the line column of the
// expected quads.
const char* const kCallSource =
    "SOIT X UN ENTIER; P UNE ACTION; F UNE FONCTION(ENTIER);\n"  // 1
    "DEBUT\n"
    "APPEL P(1, X);\n"  // 3
    "X := F(2, 'a')\n"  // 4
    "FIN\n"
    "ACTION P(A, B)\n"  // 6
    "SOIT A, B DES ENTIERS;\n"
    "DEBUT\n"
    "X := A\n"  // 9
    "FIN\n"
    "FONCTION F(A, B) : ENTIER\n"  // 11
    "SOIT A UN ENTIER; B UNE CHAINE;\n"
    "DEBUT\n"
    "F := A\n"  // 14
    "FIN\n";

const QuadCase kCallCases[] = {
    {"call_main", kCallSource, 1,
     "1 3 Aff 3 0 2\n"
     "2 3 Appel 4 1 2\n"
     "3 4 Aff 7 0 6\n"
     "4 4 Aff 9 0 8\n"
     "5 4 Appel 10 2 3\n"
     "6 4 Aff 1 0 5\n"},
    {"call_action", kCallSource, 2,
     "1 4 Proc 2 1 2\n"
     "2 9 Aff 1g 0 1\n"
     "3 9 Ret 0 0 0\n"},
    {"call_function", kCallSource, 3,
     "1 9 Proc 3 1 3\n"
     "2 14 Aff 1 0 2\n"
     "3 14 Ret 0 0 0\n"},
    {"machine_operations",
     "SOIT L UNE LISTE DE ENTIER; T UN TABLEAU(3, 4) DE ENTIER; M UN ARM(3) DE ENTIER;\n"
     "S UNE STRUCTURE(ENTIER, CHAINE); DEBUT\n"
     "ALLOUER(L); AFF_VAL(L, 5); AFF_ELEMENT(T[1, 2], VALEUR(L)); CREER_ARM(M, [1, 2]);\n"
     "AFF_STRUCT(S, 2, 'x'); L := SUIVANT(L); ECRIRE(ELEMENT(T[2, INFOR(FILS(M, 1), 2)]))\n"
     "FIN\n",
     1,
     "1 0 Dt 4 1 2\n"
     "2 0 Ds 6 0 0\n"
     "3 3 Allouer 0 0 1\n"
     "4 3 Aff_val 1 0 7\n"
     "5 3 Valeur 1 0 10\n"
     "6 3 Aff_element 4 2 10\n"
     "7 3 CREER_ARM 5 3 2\n"
     "8 4 AFF_STRUCT 6 2 11\n"
     "9 4 Suivant 1 0 12\n"
     "10 4 Aff 1 0 12\n"
     "11 4 Fils 5 8 13\n"
     "12 4 Infor 13 9 14\n"
     "13 4 Element 4 4 15\n"
     "14 4 Ecrire 5 1 0\n"},
    {"file_operations",
     "SOIT F UN FICHIER DE (ENTIER, CHAINE) ENTETE (ENTIER, CHAINE) BUFFER B;\nDEBUT\n"
     "OUVRIR(F, 'data', 'N'); ECRIRESEQ(F, B); AFF_ENTETE(F, 2, 'c'); LIREDIR(F, B, ENTETE(F, 1));"
     " FERMER(F)\nFIN\n",
     1,
     "1 0 Df 1 2 2\n"
     "2 0 Ds 3 0 0\n"
     "3 3 Ouvrir 1 4 5\n"
     "4 3 ECRIRESEQ 1 3 0\n"
     "5 3 AFF_ENTETE 1 2 7\n"
     "6 3 ENTETE 1 1 9\n"
     "7 3 LIREDIR 1 3 9\n"
     "8 3 Fermer 0 0 1\n"},
};

class QuadGolden : public ::testing::TestWithParam<QuadCase> {};

TEST_P(QuadGolden, EmitsTheExpectedQuadruples) {
  const QuadCase& c = GetParam();
  const auto outcome = compile_text(c.source);
  // outcome.error is dereferenced only in the failure message, once the assertion has found it
  // set.
  ASSERT_FALSE(outcome.error) << "error " << outcome.error->number << " line " << outcome.line;
  EXPECT_EQ(normalized(format_module_quads(outcome.program->module(c.module))), c.quads);
}

// Each instance is named after its case's name field, so a failure names the statement form.
INSTANTIATE_TEST_SUITE_P(Statements, QuadGolden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(ModulesAndMachines, QuadGolden, ::testing::ValuesIn(kCallCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuadDetails, CallsRecordModulesConstantsAndParameterLists) {
  const auto outcome = compile_text(kCallSource);
  ASSERT_FALSE(outcome.error);
  const Program& p = *outcome.program;
  ASSERT_EQ(p.module_count(), 3);
  EXPECT_EQ(p.loaded_module, 3);
  EXPECT_EQ(p.module(1).zone_length, 8);
  EXPECT_EQ(p.module(2).name, "P");
  EXPECT_FALSE(p.module(2).is_function);
  EXPECT_EQ(p.module(2).zone_length, 5);
  EXPECT_TRUE(p.module(3).is_function);
  // The function's result type is held as the same letter that type strings use for ENTIER.
  EXPECT_EQ(p.module(3).result_type, "E");
  EXPECT_EQ(p.module(3).zone_length, 6);

  // Called names join the string constants; constants keep their order of first use.
  ASSERT_EQ(p.string_constants.size(), 3u);
  EXPECT_EQ(p.string_constant(1).text, "P");
  EXPECT_EQ(p.string_constant(2).text, "a");
  EXPECT_EQ(p.string_constant(3).text, "F");
  ASSERT_EQ(p.numeric_constants.size(), 2u);
  EXPECT_EQ(p.numeric(1).text, "1");
  EXPECT_EQ(p.numeric(2).text, "2");

  // Argument lists of main: the call of the function begins with its result temporary.
  const ModuleTables& main = p.module(1).tables;
  // Each entry pairs an object with flag 1. Object 9, typed S, is the copy of the 'a' argument.
  EXPECT_EQ(main.list(1), (ParamList{{3, 1}, {1, 1}}));
  EXPECT_EQ(main.list(2), (ParamList{{5, 1}, {7, 1}, {9, 1}}));
  EXPECT_EQ(main.type_of(9), "S");

  // Formal parameters: list 1, the function's result first; cells from 3 (action) or 4.
  const ModuleTables& action = p.module(2).tables;
  // Formal parameters get cells starting at 3: P's A and B sit at 3 and 4. In F, the result object
  // named F takes cell 3, which pushes A and B to 4 and 5.
  EXPECT_EQ(action.list(1), (ParamList{{1, 1}, {2, 1}}));
  EXPECT_EQ(action.object(1).address, 3);
  EXPECT_EQ(action.object(2).address, 4);
  const ModuleTables& function = p.module(3).tables;
  EXPECT_EQ(function.list(1), (ParamList{{1, 1}, {2, 1}, {3, 1}}));
  EXPECT_EQ(function.name_of(1), "F");
  EXPECT_EQ(function.object(1).address, 3);
  EXPECT_EQ(function.object(2).address, 4);
  EXPECT_EQ(function.type_of(3), "S");
  EXPECT_EQ(function.object(3).address, 5);
}

TEST(QuadDetails, FileHeaderIsAStringConstantOfItsLetters) {
  // kCallCases[4] is the file_operations case. Its header (ENTIER, CHAINE) appears as "*ES" after
  // the element type, and the header letters "ES" are stored as string constant 1.
  const auto files = compile_text(kCallCases[4].source);
  ASSERT_FALSE(files.error);
  const ModuleTables& t = files.program->module(1).tables;
  EXPECT_EQ(t.type_of(1), "H(SES)*ES");
  EXPECT_EQ(t.type_of(3), "(SES)");
  EXPECT_EQ(files.program->string_constant(1).text, "ES");
}

}  // namespace
}  // namespace ormel
