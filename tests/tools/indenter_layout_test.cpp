// Golden indentations: each folder of tests/tools/golden holds input.alg, args (STEP and
// OUI|NON) and expected.alg, the exact file the indenter leaves. They show the layout rules:
// nested blocks, comments, long lines, module keywords and both keyword cases.
// TESMIR_UPDATE_GOLDEN=1 writes what the indenter left into expected.alg (review it).
#include <gtest/gtest.h>

#include "tool_process.h"

namespace tools_test {
namespace {

const fs::path kGolden = fs::path(TESMIR_TESTS_DIR) / "tools" / "golden";

std::vector<std::string> layout_cases() {
  std::vector<std::string> names;
  if (fs::exists(kGolden))
    for (const auto& entry : fs::directory_iterator(kGolden))
      if (fs::exists(entry.path() / "input.alg")) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> indenter_args(const fs::path& file, const fs::path& case_folder) {
  std::vector<std::string> args{file.string()};
  std::istringstream words(slurp(case_folder / "args"));
  for (std::string w; words >> w;) args.push_back(w);
  args.push_back("Fr");
  return args;
}

class Layout : public testing::TestWithParam<std::string> {};

TEST_P(Layout, LeavesExactFile) {
  const fs::path folder = kGolden / GetParam();
  const ScratchFolder work(GetParam());
  fs::copy_file(folder / "input.alg", work / "F_A_X");
  const ProgramRun run =
      run_program(TESMIR_INDENTER, indenter_args(work / "F_A_X", folder), work.path());
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(slurp(work / "f_erreur.txt"), "1 0\r\nPas d'erreur");
  const std::string indented = slurp(work / "F_A_X");
  if (std::getenv("TESMIR_UPDATE_GOLDEN")) spit(folder / "expected.alg", indented);
  EXPECT_EQ(indented, slurp(folder / "expected.alg"));

  // The expected layout is a fixed point.
  run_program(TESMIR_INDENTER, indenter_args(work / "F_A_X", folder), work.path());
  EXPECT_EQ(slurp(work / "F_A_X"), indented);
}

INSTANTIATE_TEST_SUITE_P(Golden, Layout, testing::ValuesIn(layout_cases()));

}  // namespace
}  // namespace tools_test
