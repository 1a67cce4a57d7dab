// Machines give their memory back: cells removed from stacks and queues, released cells and
// nodes, released arrays and structures do not accumulate. Each algorithm runs under a small
// memory budget that only a run without leaks stays inside; a leak ends in run-time error 11.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "common/frontend.h"
#include "common/text_file.h"
#include "executer/compiler/compiler.h"
#include "executer/interpreter/run.h"
#include "tests/support/fake_frontend.h"

namespace ormel {
namespace {

namespace fs = std::filesystem;

// First line of f_erreur.txt after compiling and running `source` under `budget` bytes.
std::string outcome_of(const std::string& source, std::uint64_t budget) {
  std::string pattern = (fs::temp_directory_path() / "ormel_mXXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  const std::string out = dir.string() + "/";
  std::string first_line;
  {
    Compiler compiler(source, out);
    Program program = compiler.compile();
    RunOptions options;
    options.output_dir = out;
    options.memory_budget = budget;
    testing_support::FakeFrontend frontend;
    frontend.out_of_entries = "";
    run(program, options, frontend);
    first_line = tesmir::split_lines(tesmir::read_file(out + "f_erreur.txt")).at(0);
  }
  fs::remove_all(dir);
  return first_line;
}

constexpr std::uint64_t kSmallBudget = 4u << 20;

TEST(MachineMemory, RemovedAndReleasedObjectsAreGivenBack) {
  struct Case {
    const char* what;
    const char* source;
  };
  const Case cases[] = {
      {"stack", R"(SOIT P UNE PILE DE ENTIERS; V, I DES ENTIERS;
DEBUT CREERPILE(P);
  POUR I := 1, 400000 EMPILER(P, I); DEPILER(P, V) FPOUR FIN)"},
      {"queue", R"(SOIT F UNE FILE DE CHAINES; V UNE CHAINE; I UN ENTIER;
DEBUT CREERFILE(F);
  POUR I := 1, 400000 ENFILER(F, 'abc'); DEFILER(F, V) FPOUR FIN)"},
      {"list", R"(SOIT P UN POINTEUR VERS UNE LISTE DE ENTIERS; I UN ENTIER;
DEBUT POUR I := 1, 400000 ALLOUER(P); AFF_VAL(P, I); LIBERER(P) FPOUR FIN)"},
      {"tree", R"(SOIT N, G DES POINTEURS VERS UN ARB DE ENTIERS; I UN ENTIER;
DEBUT POUR I := 1, 200000
  CREERNOEUD(N); CREERNOEUD(G); AFF_FG(N, G); AFF_PERE(G, N);
  LIBERERNOEUD(G); LIBERERNOEUD(N) FPOUR FIN)"},
      {"array", R"(SOIT T UN TABLEAU(100) DYNAMIQUE DE ENTIERS; I UN ENTIER;
DEBUT POUR I := 1, 20000 ALLOC_TAB(T); AFF_ELEMENT(T[5], I); LIBER_TAB(T) FPOUR FIN)"},
  };
  for (const Case& c : cases) EXPECT_EQ(outcome_of(c.source, kSmallBudget), "1 0") << c.what;
}

TEST(MachineMemory, LiveCellsBeyondTheBudgetAreRunTimeError11) {
  EXPECT_EQ(outcome_of(R"(SOIT P UNE PILE DE ENTIERS; I UN ENTIER;
DEBUT CREERPILE(P);
  POUR I := 1, 400000 EMPILER(P, I) FPOUR FIN)",
                       kSmallBudget),
            "4 3");
}

}  // namespace
}  // namespace ormel
