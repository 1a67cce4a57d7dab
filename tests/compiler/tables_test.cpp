// Type strings of declarations, constant lists across modules, the type-string pool, and every
// capacity at its exact limit.
#include <gtest/gtest.h>

#include "tests/support/compile_helper.h"

namespace ormel {
namespace {

using testing_support::compile_text;

struct TypeCase {
  const char* declaration;  // declares X
  const char* type;
};

const TypeCase kTypes[] = {
    {"X UNE PILE DE LISTE DE CHAINE", "PLS"},
    {"X UN VECTEUR(10,20) DE ENTIER", "TS10,20E"},
    {"X UNE LISTE DE (ENTIER, CHAINE)", "L(SES)"},
    {"X UNE LISTE", "LE"},
    {"X UN ARM(3)", "M3E"},
    {"X UNE STRUCTURE(ENTIER, VECTEUR(5) DE CHAINE)", "(SEVS5S)"},
    {"X UNE STRUCTURE(TABLEAU(2), CAR)", "(STS2EC)"},
    {"X UN FICHIER DE ENTIER BUFFER B", "HE"},
    {"X UN FICHIER DE ENTIER ENTETE(ENTIER, CAR) BUFFER B", "HE*EC"},
    {"X UN FICHIER DE VECTEUR(4) DE CAR BUFFER B", "HVS4C"},
    {"X UN POINTEUR VERS UNE LISTE DE ENTIER", "LE"},
    {"X: POINTEUR VERS ARB DE (ENTIER, BOOLEEN)", "A(SEB)"},
    {"X UNE LISTEBI DE ARB DE ENTIER", "DAE"},
    {"X DES TABLEAUX(3) DYNAMIQUES DE CAR", "TD3C"},
    {"X UN TABLEAU(3) DE LISTE", "TS3LE"},
    {"X UNE STRUCTURE(ENTIER) DYNAMIQUES", "(SE)"},
    {"X UNE STRUCTURE(ENTIER) DYNAMIQUE", "(DE)"},
    {"X : (ENTIER, BOOLEEN)", "(SEB)"},
    {"X DES CARACTERES", "C"},
    {"X UN BOOLEEN", "B"},
};

class TypeStrings : public ::testing::TestWithParam<TypeCase> {};

TEST_P(TypeStrings, EncodeTheDeclaredType) {
  const auto outcome =
      compile_text(std::string("SOIT ") + GetParam().declaration + ";\nDEBUT FIN\n");
  ASSERT_FALSE(outcome.error) << outcome.error->number;
  const ModuleTables& t = outcome.program->module(1).tables;
  ASSERT_EQ(t.ident_names[0], "X");
  EXPECT_EQ(t.type_of(t.ident_objects[0]), GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Declarations, TypeStrings, ::testing::ValuesIn(kTypes));

TEST(Declarations, BufferStaticArraysAndStructuresAndHeaders) {
  const auto outcome = compile_text(
      "SOIT F, G DES FICHIERS DE (ENTIER, CHAINE) ENTETE(ENTIER) BUFFER B;\n"
      "T, U DES TABLEAUX(2, 3);\nDEBUT FIN\n");
  ASSERT_FALSE(outcome.error);
  const ModuleTables& t = outcome.program->module(1).tables;
  // The header applies to each file of the list; both "Df" point at one header constant.
  EXPECT_EQ(t.type_of(1), "H(SES)*E");
  EXPECT_EQ(t.type_of(2), "H(SES)*E");
  EXPECT_EQ(t.quad(1).op, OpCode::Df);
  EXPECT_EQ(t.quad(2).op, OpCode::Df);
  for (int i : {1, 2}) {
    EXPECT_EQ(t.quad(i).o2, 2);
    EXPECT_EQ(t.quad(i).o3, 3);
  }
  EXPECT_EQ(t.object(3).kind, 'C');
  EXPECT_EQ(outcome.program->string_constant(1).text, "E");
  // The buffer is a static structure of the element type.
  EXPECT_EQ(t.type_of(4), "(SES)");
  EXPECT_EQ(t.quad(3).op, OpCode::Ds);
  EXPECT_EQ(t.quad(3).o1, 4);
  // Two static arrays share one list of bound constants.
  EXPECT_EQ(t.quad(4).op, OpCode::Dt);
  EXPECT_EQ(t.quad(5).op, OpCode::Dt);
  EXPECT_EQ(t.quad(4).o2, t.quad(5).o2);
  EXPECT_EQ(t.quad(4).o3, 2);
  EXPECT_EQ(t.list(t.quad(4).o2).size(), 2u);
  // Cells are given in declaration order from 3.
  EXPECT_EQ(t.object(1).address, 3);
  EXPECT_EQ(t.object(4).address, 5);
}

TEST(Tables, ConstantsAcrossModulesAndPoolReuse) {
  const auto outcome = compile_text(
      "SOIT A UN ENTIER; L UNE LISTE DE ENTIER; P UNE ACTION;\n"
      "DEBUT A := 5; A := 5; ECRIRE('x') FIN\n"
      "ACTION P SOIT B UN ENTIER; DEBUT B := 5; ECRIRE('x', 7) FIN\n");
  ASSERT_FALSE(outcome.error);
  const Program& p = *outcome.program;
  const ModuleTables& main = p.module(1).tables;
  const ModuleTables& action = p.module(2).tables;
  // One object for two uses in one module; a second object in another module, same rank.
  EXPECT_EQ(main.quad(1).o3, main.quad(2).o3);
  const int main_five = main.quad(1).o3;
  const int action_five = action.quad(2).o3;
  EXPECT_EQ(main.object(main_five).address, 1);
  EXPECT_EQ(action.object(action_five).kind, 'C');
  EXPECT_EQ(action.object(action_five).address, 1);
  ASSERT_EQ(p.numeric_constants.size(), 2u);
  EXPECT_EQ(p.numeric(1).module, 2);
  EXPECT_EQ(p.numeric(1).object, action_five);
  EXPECT_EQ(p.numeric(2).text, "7");
  // "x" and the called name "P": the action's use of "x" points at rank 1 too.
  EXPECT_EQ(p.string_constant(1).text, "x");
  EXPECT_EQ(p.string_constant(1).module, 2);
  // Pool: a type string already present is reused, "E" first, then "LE", then "S".
  EXPECT_EQ(main.pool, "ELES");
  EXPECT_EQ(main.type_of(1), "E");
  EXPECT_EQ(main.object(2).type_start, 2);
  EXPECT_EQ(action.pool, "ES");
}

// Sources at and one past each capacity.
std::string repeated(const std::string& item, int count, const std::string& separator,
                     int per_line = 10) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (i > 0) out += separator;
    if (i > 0 && i % per_line == 0) out += "\n";
    std::string text = item;
    for (size_t at; (at = text.find('#')) != std::string::npos;)
      text.replace(at, 1, std::to_string(i));
    out += text;
  }
  return out;
}

std::string quads(int n) {
  return "SOIT A UN ENTIER;\nDEBUT\n" + repeated("A := A", n, "; ") + "\nFIN\n";
}
std::string identifiers(int n) {
  return "SOIT " + repeated("V#", n, ", ") + " DES ENTIERS;\nDEBUT FIN\n";
}
std::string objects(int n) {  // every constant is an object
  return "DEBUT ECRIRE(" + repeated("#", n, ", ") + ")\nFIN\n";
}
std::string lists(int n) {
  return "DEBUT\n" + repeated("ECRIRE(1)", n, "; ") + "\nFIN\n";
}
std::string pool(int length) {  // one structure whose type string has this length
  return "SOIT S UNE STRUCTURE(" + repeated("ENTIER", length - 3, ", ") + ");\nDEBUT FIN\n";
}
std::string modules(int n) {  // n modules in all, main included
  std::string source = "SOIT " + repeated("P#", n - 1, ", ") + " DES ACTIONS;\nDEBUT FIN\n";
  for (int i = 0; i < n - 1; ++i) source += "ACTION P" + std::to_string(i) + " DEBUT FIN\n";
  return source;
}
std::string nesting(int parens) {
  return "SOIT A UN ENTIER;\nDEBUT A :=\n" + repeated("(", parens, "", 100) + "\nA\n" +
         repeated(")", parens, "", 100) + "\nFIN\n";
}

struct CapacityCase {
  const char* name;
  std::string (*source)(int);
  int limit;
  int error;
};

const CapacityCase kCapacities[] = {
    {"quadruples", quads, 350, 33}, {"identifiers", identifiers, 100, 2},
    {"objects", objects, 200, 13},  {"lists", lists, 99, 23},
    {"pool", pool, 254, 26},        {"modules", modules, 50, 46},
    {"nesting", nesting, 254, 8},
};

class Capacities : public ::testing::TestWithParam<CapacityCase> {};

TEST_P(Capacities, LimitCompilesOneMoreIsRefused) {
  const CapacityCase& c = GetParam();
  const auto at_limit = compile_text(c.source(c.limit));
  EXPECT_FALSE(at_limit.error) << at_limit.error->number;
  const auto over = compile_text(c.source(c.limit + 1));
  ASSERT_TRUE(over.error);
  EXPECT_EQ(over.error->kind, ErrorKind::Semantic);
  EXPECT_EQ(over.error->number, c.error);
}

INSTANTIATE_TEST_SUITE_P(Tables, Capacities, ::testing::ValuesIn(kCapacities),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tables, QuadrupleCountAtTheLimit) {
  const auto outcome = compile_text(quads(350));
  ASSERT_FALSE(outcome.error);
  EXPECT_EQ(outcome.program->module(1).tables.quads.size(), 350u);
}

}  // namespace
}  // namespace ormel
