// Calls of modules that hold only words give back, in a plain run, exactly what a simulated run
// gives back: a variable comes back changed, a result is read after the call (the last one when
// the function does not set it again), and a temporary that only the call reads gets nothing.
#include <gtest/gtest.h>

#include "tests/support/fake_frontend.h"
#include "tests/support/run_algorithm.h"

namespace ormel {
namespace {

using testing_support::FakeFrontend;
using testing_support::run_algorithm;

constexpr char kCalls[] =
    "SOIT\n"
    "  A, S DES ENTIERS;\n"
    "  DRIVE UNE ACTION;\n"
    "  INCR UNE ACTION;\n"
    "  G UNE FONCTION(ENTIER);\n"
    "DEBUT\n"
    "  APPEL DRIVE;\n"
    "  ECRIRE(A, S)\n"
    "FIN\n"
    "ACTION DRIVE;\n"
    "SOIT\n"
    "  I, B DES ENTIERS;\n"
    "DEBUT\n"
    "  B := 1;\n"
    "  S := 0;\n"
    "  POUR I := 1, 3\n"
    "    APPEL INCR(B);\n"
    "    APPEL INCR(B + I);\n"
    "    S := S + G(3 - I)\n"
    "  FPOUR;\n"
    "  A := B\n"
    "FIN\n"
    "ACTION INCR(X);\n"
    "SOIT\n"
    "  X UN ENTIER;\n"
    "DEBUT\n"
    "  X := X + 10\n"
    "FIN\n"
    "FONCTION G(N) : ENTIER\n"
    "SOIT\n"
    "  N UN ENTIER;\n"
    "DEBUT\n"
    "  SI N > 0 : G := N * 2 FSI;\n"
    "  N := N + 1\n"
    "FIN\n";

TEST(WordCalls, PlainRunsAsSimulated) {
  for (const bool simulate : {false, true}) {
    SCOPED_TRACE(simulate ? "simulated" : "plain");
    RunOptions options;
    options.simulate = simulate;
    FakeFrontend frontend;
    testing_support::RunFiles files = run_algorithm(kCalls, options, frontend);
    EXPECT_EQ(files["f_erreur.txt"], "1 0\r\nPas d'erreur");
    // B: 1 + 3 × 10. S: G(2) + G(1) + G(0), which keeps the result of G(1).
    EXPECT_EQ(files["Resultats.vqd"], "31  8  \r\n");
  }
}

}  // namespace
}  // namespace ormel
