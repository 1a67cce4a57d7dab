// Calls and returns: every box and object an activation holds goes when it returns (a run of
// many calls stays within a small budget), and what the formals hold comes back.
#include <gtest/gtest.h>

#include <string>

#include "executer/interpreter/run_error.h"
#include "executer/interpreter/runtime_errors.h"
#include "tests/support/fake_frontend.h"
#include "tests/support/run_algorithm.h"

namespace ormel {
namespace {

using testing_support::FakeFrontend;
using testing_support::run_algorithm;

constexpr const char* kSuccess = "1 0\r\nPas d'erreur";

// 200,000 activations, each with an integer, a string and temporaries of its own: far more than
// the budget if one activation's boxes outlived it.
constexpr const char* kManyCalls =
    "SOIT\n"
    "  I, T DES ENTIERS;\n"
    "  P UNE ACTION;\n"
    "DEBUT\n"
    "  T := 0;\n"
    "  POUR I := 1, 200000\n"
    "    APPEL P(T, I * 2)\n"
    "  FPOUR;\n"
    "  ECRIRE(T)\n"
    "FIN\n"
    "ACTION P(X, Y);\n"
    "SOIT\n"
    "  X, Y, L DES ENTIERS;\n"
    "  S UNE CHAINE;\n"
    "DEBUT\n"
    "  L := Y - 1;\n"
    "  S := 'abcdefghijklmnopqrstuvwxyz0123456789';\n"
    "  X := MOD(X + L + LONGCHAINE(S), 1000)\n"
    "FIN\n";

// A recursive function whose temporaries are arguments and results of other calls.
constexpr const char* kRecursive =
    "SOIT\n"
    "  R UN ENTIER;\n"
    "  F UNE FONCTION(ENTIER);\n"
    "DEBUT\n"
    "  R := F(15);\n"
    "  ECRIRE(R)\n"
    "FIN\n"
    "FONCTION F(N) : ENTIER\n"
    "SOIT\n"
    "  N UN ENTIER;\n"
    "DEBUT\n"
    "  SI N < 2 : F := N SINON F := F(N - 1) + F(N - 2) FSI\n"
    "FIN\n";

// The same from a module, whose calls copy words in and out: a function that makes words only,
// given an array element's box, and an action whose texts must go when it returns.
constexpr const char* kManyCallsFromModule =
    "SOIT\n"
    "  T UN VECTEUR(2) DE ENTIERS;\n"
    "  R UN ENTIER;\n"
    "  BOUCLE UNE ACTION;\n"
    "  F UNE FONCTION(ENTIER);\n"
    "  P UNE ACTION;\n"
    "DEBUT\n"
    "  AFF_ELEMENT(T[1], 5);\n"
    "  APPEL BOUCLE(T, R);\n"
    "  ECRIRE(R)\n"
    "FIN\n"
    "ACTION BOUCLE(V, S);\n"
    "SOIT\n"
    "  V UN VECTEUR(2) DE ENTIERS;\n"
    "  S, I, K DES ENTIERS;\n"
    "DEBUT\n"
    "  S := 0;\n"
    "  POUR I := 1, 99999\n"
    "    K := I;\n"
    "    APPEL P(K, S);\n"
    "    S := MOD(S + F(ELEMENT(V[1])), 1000)\n"
    "  FPOUR\n"
    "FIN\n"
    "FONCTION F(N) : ENTIER\n"
    "SOIT\n"
    "  N UN ENTIER;\n"
    "DEBUT\n"
    "  F := N * 3\n"
    "FIN\n"
    "ACTION P(X, Y);\n"
    "SOIT\n"
    "  X, Y DES ENTIERS;\n"
    "  C UNE CHAINE;\n"
    "DEBUT\n"
    "  C := 'abc' + 'def';\n"
    "  Y := MOD(Y + X + LONGCHAINE(C), 1000)\n"
    "FIN\n";

// A local variable holds no value in a new activation, whatever the one before left there.
constexpr const char* kFreshLocals =
    "SOIT\n"
    "  Q UNE ACTION;\n"
    "DEBUT\n"
    "  APPEL Q(1);\n"
    "  APPEL Q(2)\n"
    "FIN\n"
    "ACTION Q(K);\n"
    "SOIT\n"
    "  K, L DES ENTIERS;\n"
    "DEBUT\n"
    "  SI K = 1 : L := 5 FSI;\n"
    "  ECRIRE(L + 1)\n"
    "FIN\n";

TEST(CallFrames, ActivationsGiveBackWhatTheyHold) {
  struct Case {
    const char* name;
    const char* source;
    const char* result;
  };
  const Case cases[] = {{"many calls", kManyCalls, nullptr},
                        {"recursive", kRecursive, "610  \r\n"},
                        {"many calls from a module", kManyCallsFromModule, "979  \r\n"}};
  for (const Case& c : cases)
    for (const bool simulate : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (simulate ? " simulated" : " plain"));
      RunOptions options;
      options.simulate = simulate;
      options.memory_budget = 4u << 20;
      FakeFrontend frontend;
      auto files = run_algorithm(c.source, options, frontend);
      EXPECT_EQ(files["f_erreur.txt"], kSuccess);
      if (c.result) {
        EXPECT_EQ(files["Resultats.vqd"], c.result);
      }
    }
}

TEST(CallFrames, LocalsStartWithoutValue) {
  for (const bool simulate : {false, true}) {
    SCOPED_TRACE(simulate ? "simulated" : "plain");
    RunOptions options;
    options.simulate = simulate;
    FakeFrontend frontend;
    auto files = run_algorithm(kFreshLocals, options, frontend);
    EXPECT_EQ(files["f_erreur.txt"],
              "4 12\r\n" + std::string(run_error_text(errors::kNoValue, tesmir::Language::French)));
    EXPECT_EQ(files["Resultats.vqd"].substr(0, 5), "6  \r\n");
  }
}

}  // namespace
}  // namespace ormel
