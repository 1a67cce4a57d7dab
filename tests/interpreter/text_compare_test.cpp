// A character taken from a text and compared at once (`SI CARACT(S, I) <> C`) is compared where
// it is: every file of the run is the same as when the character goes through a variable first.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fake_frontend.h"
#include "tests/support/run_algorithm.h"

namespace ormel {
namespace {

using testing_support::FakeFrontend;
using testing_support::run_algorithm;

// `@` stands for the character. Both forms run the same statements on the same line, so that
// an error is raised at the same line with the same number.
std::string algorithm(const std::string& condition, const std::string& character, int from,
                      int to) {
  std::string c = condition;
  for (std::size_t at = c.find('@'); at != std::string::npos; at = c.find('@'))
    c.replace(at, 1, character);
  return "SOIT\n"
         "  S, L DES CHAINES;\n"
         "  C, D, E DES CARACTERES;\n"
         "  I UN ENTIER;\n"
         "DEBUT\n"
         "  S := 'abc';\n"
         "  L := 'bz';\n"
         "  C := 'b';\n"
         "  POUR I := " +
         std::to_string(from) + ", " + std::to_string(to) +
         "\n"
         "    D := " +
         (character == "D" ? "CARACT(S, I)" : "C") + "; SI " + c +
         " : ECRIRE(I, 'o') SINON ECRIRE(I, 'n') FSI\n"
         "  FPOUR\n"
         "FIN\n";
}

struct Case {
  const char* condition;
  int from, to;  // past 3: a wrong index
};

constexpr Case kCases[] = {
    {"@ = C", 1, 3},  {"@ <> C", 1, 3}, {"@ # C", 1, 3},  {"@ < C", 1, 3},
    {"@ <= C", 1, 3}, {"@ > C", 1, 3},  {"@ >= C", 1, 3}, {"C < @", 1, 3},
    {"C >= @", 1, 3}, {"@ < L", 1, 3},  {"L < @", 1, 3},  {"@ = 'c'", 1, 3},
    {"@ = C", 2, 4},  {"C <> @", 0, 1}, {"@ = E", 1, 2},  {"E < @", 1, 2},
};

TEST(TextCompare, CharacterComparedWhereItIs) {
  for (const bool simulate : {false, true})
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(c.condition) + (simulate ? " simulated" : " plain"));
      RunOptions options;
      options.simulate = simulate;
      FakeFrontend f1, f2;
      auto direct =
          run_algorithm(algorithm(c.condition, "CARACT(S, I)", c.from, c.to), options, f1);
      auto through = run_algorithm(algorithm(c.condition, "D", c.from, c.to), options, f2);
      for (const char* file : {"Resultats.vqd", "f_erreur.txt"})
        EXPECT_EQ(direct[file], through[file]) << file;
    }
}

TEST(TextCompare, KnownValues) {
  struct Known {
    const char* condition;
    int to;
    const char* results;
    const char* outcome;  // first line of f_erreur.txt
  };
  const Known known[] = {
      {"@ <> C", 3, "1  o \r\n2  n \r\n3  o \r\n", "1 0"},
      {"C < @", 3, "1  n \r\n2  n \r\n3  o \r\n", "1 0"},
      {"@ < L", 3, "1  o \r\n2  o \r\n3  n \r\n", "1 0"},
      {"@ = C", 4, "1  n \r\n2  o \r\n3  n \r\n", "4 10"},  // string index error, line 10
  };
  for (const Known& k : known) {
    SCOPED_TRACE(k.condition);
    FakeFrontend frontend;
    auto files = run_algorithm(algorithm(k.condition, "CARACT(S, I)", 1, k.to), {}, frontend);
    EXPECT_EQ(files["Resultats.vqd"].substr(0, std::string(k.results).size()), k.results);
    const std::string& outcome = files["f_erreur.txt"];
    EXPECT_EQ(outcome.substr(0, outcome.find('\r')), k.outcome);
  }
}

// Every operator, the character on either side and through a variable: o where it holds.
TEST(TextCompare, EveryOperator) {
  struct Known {
    const char* op;
    const char* holds;  // for 'a', 'b', 'c' against 'b'
  };
  const Known known[] = {{"=", "non"},  {"<>", "ono"}, {"#", "ono"}, {"<", "onn"},
                         {"<=", "oon"}, {">", "nno"},  {">=", "noo"}};
  for (const Known& k : known)
    for (const char* character : {"CARACT(S, I)", "D"})
      for (const bool swapped : {false, true}) {
        const std::string condition =
            swapped ? std::string("C ") + k.op + " @" : std::string("@ ") + k.op + " C";
        SCOPED_TRACE(condition + " with " + character);
        // Swapped, 'b' op x holds where x op 'b' holds for the mirror of x around 'b'.
        std::string expected;
        for (int i = 0; i < 3; ++i)
          expected += std::to_string(i + 1) + "  " + k.holds[swapped ? 2 - i : i] + " \r\n";
        FakeFrontend frontend;
        auto files = run_algorithm(algorithm(condition, character, 1, 3), {}, frontend);
        EXPECT_EQ(files["Resultats.vqd"], expected);
      }
}

}  // namespace
}  // namespace ormel
