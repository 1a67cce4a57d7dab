// A creation operation writes its trace line as it places its values: when a later value
// fails, the header and the values placed before it stay in simulation.vqd, on their own line
// before the error lines.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_algorithm.h"

namespace ormel {
namespace {

constexpr char kDeclarations[] =
    "SOIT\n"
    "  L UN POINTEUR VERS UNE LISTE DE ENTIERS;\n"
    "  B UN POINTEUR VERS UNE LISTEBI DE ENTIERS;\n"
    "  P UNE PILE DE ENTIERS;\n"
    "  F UNE FILE DE ENTIERS;\n"
    "  A UN POINTEUR VERS UN ARB DE ENTIERS;\n"
    "  M UN POINTEUR VERS UN ARM(3) DE ENTIERS;\n"
    "  T UN TABLEAU(4) DE ENTIERS;\n"
    "  X UN ENTIER;\n"
    "DEBUT\n";

TEST(CreationTrace, ValuesPlacedBeforeAFailingOneStayInTheTrace) {
  struct Case {
    const char* statement;  // on line 11, with X (no value) third of four values
    const char* line;       // the creation's trace line as the failure leaves it
  };
  const Case cases[] = {
      {"CREER_LISTE(L, [5, 3, X, 7])", " 11Liste créée : 5 --> 3"},
      {"CREER_LISTEBI(B, [5, 3, X, 7])", " 11Liste bidirectionnelle créée : 5 <--> 3"},
      {"CREER_PILE(P, [5, 3, X, 7])", " 11Pile Créée : P =  --> 5 --> 3"},
      {"CREER_FILE(F, [5, 3, X, 7])", " 11File d'attente créée : F =  --> 5 --> 3"},
      {"CREER_ARB(A, [5, 3, X, 7])", " 11Arbre de recherche binaire créé : A = 5  3  "},
      {"CREER_ARM(M, [5, 3, X, 7])", " 11Arbre de recherche m-aire créé : M = 5  3  "},
      {"INIT_TAB(T, [5, 3, X, 7])", " 11Tableau créé : T =    5   3"},
  };
  for (const Case& c : cases) {
    RunOptions options;
    options.simulate = true;
    options.unlimited = true;
    testing_support::FakeFrontend frontend;
    auto files = testing_support::run_algorithm(
        std::string(kDeclarations) + "  " + c.statement + "\nFIN\n", options, frontend);
    EXPECT_NE(files["simulation.vqd"].find(std::string(c.line) +
                                           "\r\n 11 >>> Erreur à l'éxécution ( Ligne 11 ) : \r\n"),
              std::string::npos)
        << c.statement << "\n"
        << files["simulation.vqd"];
    EXPECT_EQ(files["f_erreur.txt"],
              "4 11\r\n**** Expression non calculable $ ( Abscence d'initialisation de variables "
              ") !!!")
        << c.statement;
  }
}

}  // namespace
}  // namespace ormel
