#pragma once
// The corpus the tools are run on, and the running of programs from test support.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace tools_test {

namespace fs = std::filesystem;

using ormel::testing_support::ProgramRun;
using ormel::testing_support::run_program;
using ormel::testing_support::ScratchFolder;
using ormel::testing_support::slurp;
using ormel::testing_support::spit;

// Every algorithm of the golden corpus (folder relative to tests/golden) and of the fuzz
// corpora (relative to tests/).
struct CorpusCase {
  std::string name;    // printable, unique
  fs::path algorithm;  // the file
  fs::path folder;     // its golden case folder, or empty
};

inline std::vector<CorpusCase> corpus(bool golden, bool fuzz) {
  std::vector<CorpusCase> cases;
  const fs::path tests(TESMIR_TESTS_DIR);
  auto add = [&](const fs::path& file, const fs::path& folder) {
    std::string name = fs::relative(file, tests).string();
    for (char& c : name)
      if (!isalnum(static_cast<unsigned char>(c))) c = '_';
    cases.push_back(CorpusCase{name, file, folder});
  };
  if (golden && fs::exists(tests / "golden"))
    for (const auto& entry : fs::recursive_directory_iterator(tests / "golden"))
      if (entry.is_regular_file() && entry.path().filename() == "algo.alg")
        add(entry.path(), entry.path().parent_path());
  if (fuzz)
    for (const fs::path& dir : {tests / "compiler" / "fuzz_inputs", tests / "fuzz" / "corpus"})
      if (fs::exists(dir))
        for (const auto& entry : fs::recursive_directory_iterator(dir))
          if (entry.is_regular_file()) add(entry.path(), {});
  std::sort(cases.begin(), cases.end(),
            [](const CorpusCase& a, const CorpusCase& b) { return a.name < b.name; });
  return cases;
}

inline void PrintTo(const CorpusCase& c, std::ostream* os) {
  *os << c.name;
}

// The interface language code of a golden case ("Fr" when it has no cmd file).
inline std::string case_language(const CorpusCase& c) {
  if (c.folder.empty() || !fs::exists(c.folder / "cmd")) return "Fr";
  std::istringstream words(slurp(c.folder / "cmd"));
  std::string word, last = "Fr";
  while (words >> word) last = word;
  return last;
}

}  // namespace tools_test
