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
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/files.h"

namespace fs = std::filesystem;
using ormel::testing_support::slurp;

namespace {

void spit(const fs::path& p, const std::string& data) {
  std::ofstream out(p, std::ios::binary);
  out << data;
}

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

struct Outcome {
  int exit_code = -1;
  std::string out, err;
};

Outcome run_executer(const fs::path& work, std::vector<std::string> args, const fs::path& input) {
  const fs::path out_path = work / ".stdout", err_path = work / ".stderr";
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(work.c_str()) != 0) _exit(126);
    int in = open(fs::exists(input) ? input.c_str() : "/dev/null", O_RDONLY);
    int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv;
    std::string program = TESMIR_EXECUTER;
    argv.push_back(program.data());
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  Outcome result;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ADD_FAILURE() << "executer did not end within 120 s";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status))
    result.exit_code = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    result.exit_code = 128 + WTERMSIG(status);
  result.out = slurp(out_path);
  result.err = slurp(err_path);
  fs::remove(out_path);
  fs::remove(err_path);
  return result;
}

// A console run loads no Qt library: the windows are a program of their own, beside it.
TEST(ConsoleMode, LoadsNoQtLibrary) {
  const fs::path work = fs::temp_directory_path() / ("tesmir-console-" + std::to_string(getpid()));
  fs::create_directories(work);
  setenv("LD_TRACE_LOADED_OBJECTS", "1", 1);  // the dynamic loader lists, then exits
  const Outcome outcome = run_executer(work, {}, {});
  unsetenv("LD_TRACE_LOADED_OBJECTS");
  fs::remove_all(work);
  EXPECT_NE(outcome.out.find("libc.so"), std::string::npos) << outcome.out;
  EXPECT_EQ(outcome.out.find("libQt"), std::string::npos) << outcome.out;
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

  const Outcome outcome = run_executer(work, args, dir / "stdin");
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
