// Integer operations with a constant operand, which the loader reads once: the same wrapping,
// truncation, errors and branches as with a variable operand.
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

struct Case {
  const char* expression;  // of X (7), M (-7) and B (2147483647)
  const char* shown;       // as ECRIRE writes it, or "" for an error
  int error = 0;
};

constexpr Case kCases[] = {
    {"B + 1", "-2147483648"},
    {"1 + B", "-2147483648"},
    {"M - 2147483647", "2147483642"},
    {"B * 3", "2147483645"},
    {"3 * M", "-21"},
    {"M / 2", "-3"},
    {"X / 2", "3"},
    {"MOD(M, 2)", "-1"},
    {"MOD(X, 3)", "1"},
    {"X / 0", "", errors::kDivisionByZero},
    {"MOD(X, 0)", "", errors::kDivisionByZero},
    {"Z + 1", "", errors::kNoValue},
};

TEST(ConstantOperand, ValuesAndErrors) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.expression);
    const std::string source = std::string(
                                   "SOIT X, M, B, Y, Z DES ENTIERS;\n"
                                   "DEBUT\n"
                                   "  X := 7; M := 0 - 7; B := 2147483647;\n"
                                   "  Y := ") +
                               c.expression + ";\n  ECRIRE(Y)\nFIN\n";
    FakeFrontend frontend;
    auto files = run_algorithm(source, RunOptions{}, frontend);
    if (c.error == 0)
      EXPECT_EQ(files["Resultats.vqd"], std::string(c.shown) + "  \r\n");
    else
      EXPECT_EQ(files["f_erreur.txt"],
                "4 4\r\n" + std::string(run_error_text(c.error, tesmir::Language::French)));
  }
}

// Loops whose conditions compare with a constant, taken both ways.
TEST(ConstantOperand, ComparisonsBranchBothWays) {
  const std::string source =
      "SOIT I, N, S DES ENTIERS;\n"
      "DEBUT\n"
      "  S := 0; I := 0;\n"
      "  TQ I < 10\n"
      "    I := I + 1;\n"
      "    SI I = 3 : S := S + 100 FSI;\n"
      "    SI I <> 4 : S := S + 1 FSI;\n"
      "    SI I <= 2 : S := S + 1000 FSI;\n"
      "    SI I > 8 : S := S + 10000 FSI;\n"
      "    SI I >= 10 : S := S + 100000 FSI\n"
      "  FTQ;\n"
      "  ECRIRE(I, S)\n"
      "FIN\n";
  FakeFrontend frontend;
  auto files = run_algorithm(source, RunOptions{}, frontend);
  EXPECT_EQ(files["Resultats.vqd"], "10  122109  \r\n");
}

}  // namespace
}  // namespace ormel
