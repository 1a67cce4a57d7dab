// An ELEMENT or AFF_ELEMENT whose one index is a variable plus or minus a constant computes the
// index itself in a plain run: results and errors are those of a simulated run, which computes
// the index into its temporary first.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "executer/interpreter/run_error.h"
#include "executer/interpreter/runtime_errors.h"
#include "tests/support/fake_frontend.h"
#include "tests/support/run_algorithm.h"

namespace ormel {
namespace {

using testing_support::FakeFrontend;
using testing_support::run_algorithm;

// Builds the expected f_erreur.txt for a failed run: "4", the program line, CRLF, then the French
// text of the error number. A successful run instead gives "1 0\r\nPas d'erreur".
std::string failure(int number, int line) {
  return "4 " + std::to_string(line) + "\r\n" +
         std::string(run_error_text(number, tesmir::Language::French));
}

struct Case {
  const char* name;
  const char* source;
  std::string outcome;  // f_erreur.txt
};

// Traced for the first case: V starts as 1,4,9,16,25. For I = 2, V[3] = 1 + 9 = 10 and S = 10. For
// I = 3, V[4] = 4 + 16 = 20 and S = 30. For I = 4, V[5] = 10 + 25 = 35 and S = 65. Then V[3 - 2]
// is 1 and P[2] is NIL, giving "65  1  Vrai". In the error cases J never gets a value, I + 5 = 6
// exceeds the bound 5, and D is read after LIBER_TAB.
const Case kCases[] = {
    {"i + 1, i - 1, 1 + i, a list element",
     "SOIT\n"
     "  V UN VECTEUR(5) DE ENTIERS;\n"
     "  P UN VECTEUR(2) DE LISTE DE ENTIERS;\n"
     "  I, S DES ENTIERS;\n"
     "DEBUT\n"
     "  POUR I := 1, 5 AFF_ELEMENT(V[I], I * I) FPOUR;\n"
     "  S := 0;\n"
     "  POUR I := 2, 4\n"
     "    AFF_ELEMENT(V[I + 1], ELEMENT(V[I - 1]) + ELEMENT(V[1 + I]));\n"
     "    S := S + ELEMENT(V[I + 1])\n"
     "  FPOUR;\n"
     "  I := 3;\n"
     "  AFF_ELEMENT(P[I - 1], NIL);\n"
     "  ECRIRE(S, ELEMENT(V[I - 2]), ELEMENT(P[I - 1]) = NIL)\n"
     "FIN\n",
     "1 0\r\nPas d'erreur"},
    {"index variable without value",
     "SOIT\n"
     "  V UN VECTEUR(5) DE ENTIERS;\n"
     "  I, J DES ENTIERS;\n"
     "DEBUT\n"
     "  I := 1;\n"
     "  AFF_ELEMENT(V[I + 1], 4);\n"
     "  ECRIRE(ELEMENT(V[J + 1]))\n"
     "FIN\n",
     failure(errors::kNoValue, 7)},
    {"index out of bounds",
     "SOIT\n"
     "  V UN VECTEUR(5) DE ENTIERS;\n"
     "  I UN ENTIER;\n"
     "DEBUT\n"
     "  I := 1;\n"
     "  AFF_ELEMENT(V[I + 1], 4);\n"
     "  ECRIRE(ELEMENT(V[I + 5]))\n"
     "FIN\n",
     failure(errors::kArrayIndex, 7)},
    {"released array, through the machine",
     "SOIT\n"
     "  D UN TABLEAU(4) DYNAMIQUE DE ENTIERS;\n"
     "  I UN ENTIER;\n"
     "DEBUT\n"
     "  I := 2;\n"
     "  ALLOC_TAB(D);\n"
     "  AFF_ELEMENT(D[I - 1], 7);\n"
     "  ECRIRE(ELEMENT(D[I - 1]));\n"
     "  LIBER_TAB(D);\n"
     "  ECRIRE(ELEMENT(D[I - 1]))\n"
     "FIN\n",
     failure(errors::kArrayNotAllocated, 10)},
};

// files[false] holds the plain run and files[true] the simulated one. Both must give the case's
// error file and the same results file, and a nullptr entry in results skips the check against a
// literal.
TEST(FoldedIndex, PlainRunsAsSimulated) {
  const char* const results[] = {"65  1  Vrai  \r\n", nullptr, nullptr, nullptr};
  for (std::size_t i = 0; i < std::size(kCases); ++i) {
    const Case& c = kCases[i];
    SCOPED_TRACE(c.name);
    testing_support::RunFiles files[2];
    for (const bool simulate : {false, true}) {
      RunOptions options;
      options.simulate = simulate;
      FakeFrontend frontend;
      files[simulate] = run_algorithm(c.source, options, frontend);
      EXPECT_EQ(files[simulate]["f_erreur.txt"], c.outcome);
    }
    EXPECT_EQ(files[0]["Resultats.vqd"], files[1]["Resultats.vqd"]);
    if (results[i]) {
      EXPECT_EQ(files[0]["Resultats.vqd"], results[i]);
    }
  }
}

}  // namespace
}  // namespace ormel
