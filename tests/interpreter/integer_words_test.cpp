// Integers held in operands' cells without a box: whatever a variable shares with another
// name (a formal given the same variable twice, a main variable also named in the module, a
// formal that came from the main zone) still sees every store made through the other name.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fake_frontend.h"
#include "tests/support/run_algorithm.h"

namespace ormel {
namespace {

using testing_support::FakeFrontend;
using testing_support::run_algorithm;

struct Case {
  const char* name;
  const char* source;
  const char* result;  // Resultats.vqd
};

// B given twice from a module's own zone: Y sees the store made through X.
constexpr const char* kSameVariableTwice =
    "SOIT\n"
    "  A UN ENTIER;\n"
    "  Q, P DES ACTIONS;\n"
    "DEBUT\n"
    "  A := 1;\n"
    "  APPEL Q(A);\n"
    "  ECRIRE(A)\n"
    "FIN\n"
    "ACTION Q(Z);\n"
    "SOIT\n"
    "  Z, B DES ENTIERS;\n"
    "DEBUT\n"
    "  B := Z + 9;\n"
    "  APPEL P(B, B);\n"
    "  Z := B\n"
    "FIN\n"
    "ACTION P(X, Y);\n"
    "SOIT\n"
    "  X, Y DES ENTIERS;\n"
    "DEBUT\n"
    "  X := X + 1;\n"
    "  ECRIRE(Y);\n"
    "  Y := Y * 2\n"
    "FIN\n";

// A main variable given to a module that also names it.
constexpr const char* kMainVariableNamedInside =
    "SOIT\n"
    "  A UN ENTIER;\n"
    "  P UNE ACTION;\n"
    "DEBUT\n"
    "  A := 1;\n"
    "  APPEL P(A);\n"
    "  ECRIRE(A)\n"
    "FIN\n"
    "ACTION P(X);\n"
    "SOIT\n"
    "  X UN ENTIER;\n"
    "DEBUT\n"
    "  X := X + 4;\n"
    "  ECRIRE(A);\n"
    "  A := A + 1;\n"
    "  ECRIRE(X)\n"
    "FIN\n";

// A formal shared with a main variable given on to another module beside a local of the
// module; a recursive function whose formal, written, goes back into its argument.
constexpr const char* kPassedOn =
    "SOIT\n"
    "  R, A UN ENTIER;\n"
    "  F UNE FONCTION(ENTIER);\n"
    "  G, H DES ACTIONS;\n"
    "DEBUT\n"
    "  A := 3;\n"
    "  R := F(A);\n"
    "  ECRIRE(R, A);\n"
    "  APPEL G(A);\n"
    "  ECRIRE(A)\n"
    "FIN\n"
    "FONCTION F(N) : ENTIER;\n"
    "SOIT\n"
    "  N UN ENTIER;\n"
    "DEBUT\n"
    "  SI N < 2 : F := N\n"
    "  SINON F := F(N - 1) + F(N - 2) FSI;\n"
    "  N := N + 100\n"
    "FIN\n"
    "ACTION G(X);\n"
    "SOIT\n"
    "  X, T DES ENTIERS;\n"
    "DEBUT\n"
    "  T := X * 2;\n"
    "  APPEL H(T, X);\n"
    "  X := T + A\n"
    "FIN\n"
    "ACTION H(U, V);\n"
    "SOIT\n"
    "  U, V DES ENTIERS;\n"
    "DEBUT\n"
    "  U := U + V;\n"
    "  V := 0\n"
    "FIN\n";

constexpr Case kCases[] = {
    {"same variable twice", kSameVariableTwice, "11  \r\n22  \r\n"},
    {"main variable named inside", kMainVariableNamedInside, "5  \r\n6  \r\n6  \r\n"},
    {"passed on", kPassedOn, "2  103  \r\n309  \r\n"},
};

TEST(IntegerWords, SharedCellsSeeEveryStore) {
  for (const bool simulate : {false, true})
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(c.name) + (simulate ? " simulated" : " plain"));
      RunOptions options;
      options.simulate = simulate;
      FakeFrontend frontend;
      auto files = run_algorithm(c.source, options, frontend);
      EXPECT_EQ(files["f_erreur.txt"], "1 0\r\nPas d'erreur");
      EXPECT_EQ(files["Resultats.vqd"], c.result);
    }
}

}  // namespace
}  // namespace ormel
