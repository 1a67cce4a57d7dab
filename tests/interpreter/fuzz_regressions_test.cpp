// Algorithms at the runtime's edges, kept from the compile-then-run fuzzing (tests/fuzz/run_fuzz):
// each is compiled and run whole and must end in its defined outcome, never a crash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "executer/compiler/compiler.h"
#include "executer/interpreter/run.h"
#include "tests/support/fake_frontend.h"
#include "tests/support/files.h"

namespace ormel {
namespace {

namespace fs = std::filesystem;
using ormel::testing_support::slurp;

struct EdgeCase {
  const char* name;
  const char* algorithm;
  bool simulate;
  const char* outcome;  // f_erreur.txt
  const char* results;  // Resultats.vqd
};

class FuzzRegressionTest : public testing::TestWithParam<EdgeCase> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tesmir-fuzz-regression-" + std::to_string(getpid()) + "-" + GetParam().name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_P(FuzzRegressionTest, EndsInItsOutcome) {
  const EdgeCase& c = GetParam();
  const std::string out = dir_.string() + "/";
  Compiler compiler(c.algorithm, out);
  Program program = compiler.compile();
  RunOptions options;
  options.simulate = c.simulate;
  options.output_dir = out;
  options.memory_budget = 16u << 20;
  // Every entry is the empty text; the run stops at its first poll (after the look before its
  // first step).
  testing_support::FakeFrontend frontend;
  frontend.out_of_entries = "";
  frontend.stop_after = 1;
  run(program, options, frontend);
  EXPECT_EQ(slurp(dir_ / "f_erreur.txt"), c.outcome);
  EXPECT_EQ(slurp(dir_ / "Resultats.vqd"), c.results);
}

const EdgeCase kCases[] = {
    // 2e9 cubed elements do not even fit in 64 bits: refused before anything is made. The
    // declaration comes before any statement, hence line 0.
    {"ElementCountBeyond64Bits",
     "SOIT\n  T UN TABLEAU(2000000000, 2000000000, 2000000000) DE ENTIERS;\n"
     "DEBUT\n  ECRIRE(ELEMENT(T[1, 1, 1]))\nFIN\n",
     true, "4 0\r\n**** Espace mémoire insuffisant !!!",
     "Erreur à l'éxécution : **** Espace mémoire insuffisant !!! ( Ligne 0 )\r\n"},
    // The loop counter wraps at the top of the integer range like every addition.
    {"LoopCounterWrapsAtTheTop",
     "SOIT\n  I, N, X DES ENTIERS;\nDEBUT\n  N := 0;\n  POUR I := 2147483646, 2147483647\n"
     "    ECRIRE(I);\n    N := N + 1;\n    X := 1 / (N - 3)\n  FPOUR\nFIN\n",
     false, "4 9\r\n**** Division par zéro !!!",
     "2147483646  \r\n2147483647  \r\n-2147483648  \r\n"
     "Erreur à l'éxécution : **** Division par zéro !!! ( Ligne 9 )\r\n"},
    // A degree far past the order, then a negative one, drawn while tracing; a child reached
    // after its release is error 21.
    {"MaryDegreeOutOfRangeThenReleasedChild",
     "SOIT\n  M, N DES POINTEURS VERS UN ARM(4) DE ENTIERS;\nDEBUT\n"
     "  CREER_ARM(M, [5, 3, 9, 1, 7, 4, 8, 2]);\n  AFF_DEGRE(M, 2147483647);\n"
     "  N := FILS(M, 2);\n  AFF_DEGRE(N, -3);\n  AFF_FILS(M, 1, M);\n  AFF_INFOR(N, 1, 6);\n"
     "  LIBERERNOEUD(N);\n  ECRIRE(DEGRE(FILS(M, 2)))\nFIN\n",
     true, "4 11\r\n**** Objet déjà libéré !!!",
     "Erreur à l'éxécution : **** Objet déjà libéré !!! ( Ligne 11 )\r\n"},
    // Cells reached through a kept pointer after LIBERER of the first one.
    {"ListCellsAfterRelease",
     "SOIT\n  L, Q DES POINTEURS VERS UNE LISTE DE ENTIERS;\nDEBUT\n"
     "  CREER_LISTE(L, [1, 2, 3]);\n  Q := SUIVANT(L);\n  LIBERER(L);\n  ECRIRE(VALEUR(Q));\n"
     "  AFF_ADR(Q, L);\n  ECRIRE(VALEUR(SUIVANT(Q)))\nFIN\n",
     true, "4 9\r\n**** Objet déjà libéré !!!",
     "2  \r\nErreur à l'éxécution : **** Objet déjà libéré !!! ( Ligne 9 )\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Edges, FuzzRegressionTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<EdgeCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace ormel
