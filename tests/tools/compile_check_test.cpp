// The compile check and the indenter against the real executer: on every algorithm of the
// golden corpus, on prefixes of them (errors of every kind at every place) and on the fuzz
// corpora, both write exactly the outcome file the executer writes after compiling.
#include <gtest/gtest.h>

#include "tool_process.h"

namespace tools_test {
namespace {

const std::string kSuccess = "1 0\r\nPas d'erreur";

struct CheckCase {
  std::string name;
  std::string source;
  std::string language;
  fs::path folder;  // golden case folder: its files/ and stdin
};

std::vector<CheckCase> check_cases() {
  std::vector<CheckCase> cases;
  for (const CorpusCase& c : corpus(true, true)) {
    const std::string source = slurp(c.algorithm);
    const std::string language = case_language(c);
    cases.push_back(CheckCase{c.name, source, language, c.folder});
    if (c.folder.empty()) continue;
    // Cut short, an algorithm fails in a comment, a string, a statement or a module; the cut
    // moves from case to case.
    const size_t quarter = 1 + cases.size() % 3;
    cases.push_back(CheckCase{c.name + "_cut" + std::to_string(quarter),
                              source.substr(0, source.size() * quarter / 4), language, c.folder});
  }
  return cases;
}

// A folder holding the algorithm as F_A_X and the case's files; returns its file names.
std::vector<std::string> prepare(const ScratchFolder& work, const CheckCase& c) {
  if (!c.folder.empty() && fs::exists(c.folder / "files"))
    fs::copy(c.folder / "files", work.path(), fs::copy_options::recursive);
  spit(work / "F_A_X", c.source);
  return work.names();
}

std::vector<std::string> plus_verdict(std::vector<std::string> names) {
  names.push_back("f_erreur.txt");
  std::sort(names.begin(), names.end());
  return names;
}

void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << c.name;
}

class AgainstExecuter : public testing::TestWithParam<CheckCase> {};

TEST_P(AgainstExecuter, SameOutcomeFile) {
  const CheckCase& c = GetParam();
  const fs::path input = c.folder.empty() ? fs::path() : c.folder / "stdin";

  const ScratchFolder executer_folder("executer");
  prepare(executer_folder, c);
  // A run that does not end is stopped: its compilation verdict is already written.
  run_program(TESMIR_EXECUTER,
              {(executer_folder / "F_A_X").string(), "F", "F", "2", c.language, "--console"},
              executer_folder.path(), input, std::chrono::seconds(60));
  ASSERT_TRUE(fs::exists(executer_folder / "f_erreur.txt"));
  const std::string by_executer = slurp(executer_folder / "f_erreur.txt");
  const bool compiles = by_executer.rfind("2 ", 0) != 0;

  const ScratchFolder check_folder("check");
  const auto names = prepare(check_folder, c);
  const ProgramRun check = run_program(
      TESMIR_COMPILER, {(check_folder / "F_A_X").string(), c.language}, check_folder.path());
  EXPECT_EQ(check.exit_code, 0) << check.err;
  EXPECT_EQ(slurp(check_folder / "f_erreur.txt"), compiles ? kSuccess : by_executer);
  // No listing or dump file beside the algorithm.
  EXPECT_EQ(check_folder.names(), plus_verdict(names));

  const ScratchFolder indent_folder("indent");
  prepare(indent_folder, c);
  const ProgramRun indent =
      run_program(TESMIR_INDENTER, {(indent_folder / "F_A_X").string(), "3", "OUI", c.language},
                  indent_folder.path());
  EXPECT_EQ(indent.exit_code, 0) << indent.err;
  EXPECT_EQ(slurp(indent_folder / "f_erreur.txt"), compiles ? kSuccess : by_executer);
  if (!compiles) {
    EXPECT_EQ(slurp(indent_folder / "F_A_X"), c.source) << "file touched";
  }
  EXPECT_EQ(indent_folder.names(), plus_verdict(names));
}

INSTANTIATE_TEST_SUITE_P(Corpus, AgainstExecuter, testing::ValuesIn(check_cases()),
                         [](const testing::TestParamInfo<CheckCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace tools_test
