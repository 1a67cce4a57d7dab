// A string appended to itself (`S := S + x`) grows in place: every file of the run is the same
// as with a concatenation that is not stored back into its first operand.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/fake_frontend.h"
#include "tests/support/run_algorithm.h"

namespace ormel {
namespace {

using testing_support::FakeFrontend;
using testing_support::run_algorithm;

// `@` stands for the variable the statement changes.
std::string algorithm(const std::string& statement) {
  auto in = [&statement](const std::string& name) {
    std::string s = statement;
    for (std::size_t at = s.find('@'); at != std::string::npos; at = s.find('@'))
      s.replace(at, 1, name);
    return s;
  };
  return "SOIT\n"
         "  S, U DES CHAINES;\n"
         "  C UN CAR;\n"
         "  I UN ENTIER;\n"
         "  AJOUT UNE ACTION;\n"
         "DEBUT\n"
         "  S := 'ab';\n"
         "  C := 'z';\n"
         "  POUR I := 1, 4\n"
         "    " +
         in("S") +
         ";\n"
         "    ECRIRE(S, LONGCHAINE(S))\n"
         "  FPOUR;\n"
         "  U := S;\n"
         "  APPEL AJOUT(S);\n"
         "  ECRIRE(S, U, CARACT(S, LONGCHAINE(S)))\n"
         "FIN\n"
         "ACTION AJOUT(P);\n"
         "SOIT\n"
         "  P UNE CHAINE;\n"
         "DEBUT\n"
         "  " +
         in("P") +
         ";\n"
         "  ECRIRE(P, S)\n"
         "FIN\n";
}

// The two forms number their temporaries differently.
std::string without_temporary_numbers(const std::string& trace) {
  std::string out;
  for (std::size_t i = 0; i < trace.size();) {
    if (trace.compare(i, 4, "Temp") == 0) {
      out += "Temp";
      for (i += 4; i < trace.size() && trace[i] >= '0' && trace[i] <= '9';) ++i;
    } else {
      out += trace[i++];
    }
  }
  return out;
}

struct Case {
  const char* in_place;  // first operand stored back: appended in place
  const char* copied;    // the same value through a concatenation that is not
};

constexpr Case kCases[] = {
    {"@ := @ + 'xy'", "@ := '' + @ + 'xy'"},
    {"@ := @ + @", "@ := '' + @ + @"},
    {"@ := @ + C", "@ := '' + @ + C"},
    {"@ := @ + ''", "@ := '' + @ + ''"},
    {"@ := @ + CARACT(@, 1) + 'q'", "@ := '' + @ + CARACT(@, 1) + 'q'"},
};

TEST(TextAppend, SameFilesAsACopiedConcatenation) {
  for (const bool simulate : {false, true})
    for (const Case& c : kCases) {
      SCOPED_TRACE(std::string(c.in_place) + (simulate ? " simulated" : " plain"));
      RunOptions options;
      options.simulate = simulate;
      FakeFrontend f1, f2;
      auto in_place = run_algorithm(algorithm(c.in_place), options, f1);
      auto copied = run_algorithm(algorithm(c.copied), options, f2);
      EXPECT_EQ(in_place["f_erreur.txt"], "1 0\r\nPas d'erreur");
      for (const char* file : {"Resultats.vqd", "f_erreur.txt"})
        EXPECT_EQ(in_place[file], copied[file]) << file;
      EXPECT_EQ(without_temporary_numbers(in_place["simulation.vqd"]),
                without_temporary_numbers(copied["simulation.vqd"]));
    }
}

// The formal parameter shares its argument's box: the argument sees the append at once.
TEST(TextAppend, KnownValues) {
  RunOptions options;
  FakeFrontend frontend;
  auto files = run_algorithm(algorithm("@ := @ + 'xy'"), options, frontend);
  EXPECT_EQ(files["Resultats.vqd"],
            "abxy  4  \r\nabxyxy  6  \r\nabxyxyxy  8  \r\nabxyxyxyxy  10  \r\n"
            "abxyxyxyxyxy  abxyxyxyxyxy  \r\n"
            "abxyxyxyxyxy  abxyxyxyxy  y  \r\n");
}

}  // namespace
}  // namespace ormel
