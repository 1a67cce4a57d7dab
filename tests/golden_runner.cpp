// Golden runs: every folder under tests/golden that holds "algo.alg" is one case.
//   algo.alg        the algorithm (French keywords), copied to F_A_X in a fresh folder
//   cmd             optional: parameters 2 to 5, e.g. "V F 2 An" (default "F F 2 Fr")
//   stdin           optional: the data entries, one per line
//   files/          optional: files put in the folder before the run
//   expected/NAME   the exact bytes the run must leave in the folder under NAME; the special
//                   names "stdout", "stderr" and "exit_code" compare the process's own output
//   expected/absent optional: names of files the run must not leave
// The executer runs in console mode with the folder as its current directory.
// TESMIR_UPDATE_GOLDEN=1 writes what the run left into expected/ (review it before committing).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace fs = std::filesystem;
using ormel::testing_support::slurp;
using ormel::testing_support::spit;

namespace {

std::vector<std::string> case_names() {
  std::vector<std::string> names;
  const fs::path root(TESMIR_GOLDEN_DIR);
  if (!fs::exists(root)) return names;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().filename() == "algo.alg")
      names.push_back(fs::relative(entry.path().parent_path(), root).string());
  std::sort(names.begin(), names.end());
  return names;
}

ormel::testing_support::ProgramRun run_executer(const fs::path& work, std::vector<std::string> args,
                                                const fs::path& input) {
  auto run = ormel::testing_support::run_program(TESMIR_EXECUTER, std::move(args), work, input);
  if (run.timed_out) ADD_FAILURE() << "executer did not end within 120 s";
  return run;
}

// A console run loads no Qt library: the windows are a program of their own, beside it.
// Whether linked statically or not, the console executer names no Qt library to load.
TEST(ConsoleMode, LoadsNoQtLibrary) {
  const std::string image = slurp(TESMIR_EXECUTER);
  ASSERT_FALSE(image.empty());
  EXPECT_EQ(image.find("libQt6"), std::string::npos);
  EXPECT_TRUE(fs::exists(fs::path(TESMIR_EXECUTER).parent_path() / "executer_windows"));
}

class Golden : public testing::TestWithParam<std::string> {};

TEST_P(Golden, RunLeavesExactFiles) {
  const fs::path dir = fs::path(TESMIR_GOLDEN_DIR) / GetParam();
  const fs::path work =
      fs::temp_directory_path() / ("tesmir-golden-" + std::to_string(getpid()) + "-" +
                                   std::to_string(std::hash<std::string>{}(GetParam())));
  fs::remove_all(work);
  fs::create_directories(work);
  if (fs::exists(dir / "files"))
    fs::copy(dir / "files", work,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  fs::copy_file(dir / "algo.alg", work / "F_A_X", fs::copy_options::overwrite_existing);

  std::vector<std::string> args{(work / "F_A_X").string()};
  std::string cmd = fs::exists(dir / "cmd") ? slurp(dir / "cmd") : "F F 2 Fr";
  std::istringstream words(cmd);
  for (std::string w; words >> w;) args.push_back(w);
  args.push_back("--console");

  const auto outcome = run_executer(work, args, dir / "stdin");
  const fs::path expected = dir / "expected";

  if (std::getenv("TESMIR_UPDATE_GOLDEN")) {
    fs::create_directories(expected);
    for (const auto& entry : fs::directory_iterator(work))
      if (entry.path().filename() != "F_A_X")
        fs::copy_file(entry.path(), expected / entry.path().filename(),
                      fs::copy_options::overwrite_existing);
    spit(expected / "exit_code", std::to_string(outcome.exit_code) + "\n");
    if (!outcome.out.empty()) spit(expected / "stdout", outcome.out);
    if (!outcome.err.empty()) spit(expected / "stderr", outcome.err);
  }

  ASSERT_TRUE(fs::exists(expected)) << "no expected/ folder in " << dir;
  for (const auto& entry : fs::directory_iterator(expected)) {
    const std::string name = entry.path().filename().string();
    const std::string want = slurp(entry.path());
    if (name == "stdout")
      EXPECT_EQ(outcome.out, want) << "stdout";
    else if (name == "stderr")
      EXPECT_EQ(outcome.err, want) << "stderr";
    else if (name == "exit_code")
      EXPECT_EQ(std::to_string(outcome.exit_code) + "\n", want);
    else if (name == "absent") {
      std::istringstream names(want);
      for (std::string n; names >> n;) EXPECT_FALSE(fs::exists(work / n)) << n << " must not exist";
    } else {
      ASSERT_TRUE(fs::exists(work / name)) << name << " was not written";
      EXPECT_EQ(slurp(work / name), want) << "file " << name << " differs";
    }
  }
  if (!testing::Test::HasFailure())
    fs::remove_all(work);
  else
    std::cerr << "run left in " << work << "\n";
}

INSTANTIATE_TEST_SUITE_P(Runs, Golden, testing::ValuesIn(case_names()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Golden);

}  // namespace
