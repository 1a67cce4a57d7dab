// SIGINT stops a console run of the real executer like a run-time error without message window.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The executer of the same build tree: <build>/tests/interpreter_tests -> <build>/executer.
fs::path executer_path() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "executer" / "executer";
}

TEST(ConsoleInterrupt, SigintEndsAnEndlessLoopWithOutcome4) {
  const fs::path executer = executer_path();
  if (!fs::exists(executer)) GTEST_SKIP() << "no executer at " << executer;
  const fs::path dir = fs::temp_directory_path() / ("tesmir-sigint-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "F_A_X") << "SOIT\n  X UN ENTIER;\nDEBUT\n  X := 0;\n  ECRIRE('debut');\n"
                                  "  TQ VRAI :\n    X := X + 1\n  FTQ\nFIN\n";
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    freopen("/dev/null", "r", stdin);
    freopen((dir / "out").c_str(), "w", stdout);
    freopen((dir / "err").c_str(), "w", stderr);
    execl(executer.c_str(), executer.c_str(), (dir / "F_A_X").c_str(), "V", "F", "2", "Fr",
          "--console", static_cast<char*>(nullptr));
    _exit(127);
  }
  // The compilation's outcome "1 0" is written just before the run starts; the signal handler
  // is in place by then.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (slurp(dir / "f_erreur.txt").rfind("1 0", 0) != 0 &&
         std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  kill(pid, SIGINT);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  const std::string outcome = slurp(dir / "f_erreur.txt");
  EXPECT_TRUE(outcome == "4 7\r\n**** Exécution interrompue !!!" ||
              outcome == "4 8\r\n**** Exécution interrompue !!!")
      << outcome;
  const std::string line = outcome.substr(2, 1);
  EXPECT_EQ(
      slurp(dir / "Resultats.vqd"),
      "debut \r\nErreur à l'éxécution : **** Exécution interrompue !!! ( Ligne " + line + " )\r\n");
  EXPECT_TRUE(slurp(dir / "simulation.vqd")
                  .ends_with("  " + line + "....... Fin simulation avec échec ........\r\n"));
  EXPECT_EQ(slurp(dir / "err"), "");  // no message window
  fs::remove_all(dir);
}

}  // namespace
