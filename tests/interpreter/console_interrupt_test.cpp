// Stopping the real executer in every state: signals during a loop, while it waits for a data
// line or for room in a full pipe, before it has even started; and the writes that fail (a pipe
// without reader, a file size limit), which end with exit code 1 and no file claiming success.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "tests/support/files.h"

namespace {

namespace fs = std::filesystem;
using ormel::testing_support::slurp;

// The executer of the same build tree: <build>/tests/interpreter_tests -> <build>/executer.
fs::path executer_path() {
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "executer" / "executer";
}

constexpr char kEndlessLoop[] =
    "SOIT\n  X UN ENTIER;\nDEBUT\n  X := 0;\n  ECRIRE('debut');\n"
    "  TQ VRAI :\n    X := X + 1\n  FTQ\nFIN\n";
// The loop's jump back is its comparison itself, which must still see the stop.
constexpr char kEndlessComparedLoop[] =
    "SOIT\n  X UN ENTIER;\nDEBUT\n  X := 0;\n  ECRIRE('debut');\n"
    "  TQ X >= 0 :\n    X := MOD(X + 1, 1000)\n  FTQ\nFIN\n";
// The "else" ends the loop's body: its jump goes straight back to the test, and still polls.
constexpr char kEndlessBranchingLoop[] =
    "SOIT\n  X UN ENTIER;\nDEBUT\n  X := 0;\n  ECRIRE('debut');\n"
    "  TQ X >= 0 :\n    SI X < 500 :\n      X := X + 1\n    SINON\n      X := 0\n    FSI\n"
    "  FTQ\nFIN\n";
// NON fused with the loop's test, copied by the jump back.
constexpr char kEndlessNegatedLoop[] =
    "SOIT\n  X UN ENTIER;\n  FINI UN BOOLEEN;\nDEBUT\n  X := 0;\n  FINI := FAUX;\n"
    "  ECRIRE('debut');\n  TQ NON FINI :\n    X := MOD(X + 1, 1000)\n  FTQ\nFIN\n";
constexpr char kEndlessWrites[] =
    "SOIT\n  I UN ENTIER;\nDEBUT\n  I := 0;\n  TQ VRAI :\n    ECRIRE(I)\n  FTQ\nFIN\n";
constexpr char kReadAfterWrite[] =
    "SOIT\n  N UN ENTIER;\nDEBUT\n  ECRIRE('avant');\n  LIRE(N)\nFIN\n";
constexpr char kOneWrite[] = "DEBUT ECRIRE('a') FIN\n";

constexpr char kInterrupted[] = "**** Exécution interrompue !!!";

enum class Input { Null, SilentPipe };           // /dev/null, or a pipe that never gets data
enum class Output { File, FullPipe, NoReader };  // a file, a pipe nobody reads, a closed pipe
enum class Send { AfterCompile, BeforeStart };   // once "1 0" is written; pending before exec

struct Case {
  const char* name;
  const char* source;
  const char* simulate;
  Input input;
  Output output;
  int signal;  // 0: none
  Send send;
  rlim_t file_size_limit;  // 0: none
  int exit_code;
  const char* outcome;        // exact f_erreur.txt; nullptr: the file must not exist
  const char* results_start;  // Resultats.vqd begins with this
};

const Case kCases[] = {
    {"SigintInALoop", kEndlessLoop, "V", Input::Null, Output::File, SIGINT, Send::AfterCompile, 0,
     0, nullptr, "debut \r\nErreur à l'éxécution : **** Exécution interrompue !!! ( Ligne "},
    {"SigintInAComparedLoop", kEndlessComparedLoop, "F", Input::Null, Output::File, SIGINT,
     Send::AfterCompile, 0, 0, nullptr,
     "debut \r\nErreur à l'éxécution : **** Exécution interrompue !!! ( Ligne "},
    {"SigintInABranchingLoop", kEndlessBranchingLoop, "F", Input::Null, Output::File, SIGINT,
     Send::AfterCompile, 0, 0, nullptr,
     "debut \r\nErreur à l'éxécution : **** Exécution interrompue !!! ( Ligne "},
    {"SigintInANegatedLoop", kEndlessNegatedLoop, "F", Input::Null, Output::File, SIGINT,
     Send::AfterCompile, 0, 0, nullptr,
     "debut \r\nErreur à l'éxécution : **** Exécution interrompue !!! ( Ligne "},
    {"SigtermWhileWaitingForData", kReadAfterWrite, "F", Input::SilentPipe, Output::File, SIGTERM,
     Send::AfterCompile, 0, 0, "4 5\r\n**** Exécution interrompue !!!",
     "avant \r\nErreur à l'éxécution : **** Exécution interrompue !!! ( Ligne 5 )\r\n"},
    {"SighupWhileStandardOutputIsFull", kEndlessWrites, "F", Input::Null, Output::FullPipe, SIGHUP,
     Send::AfterCompile, 0, 0, nullptr, "0  \r\n"},
    {"SigtermBeforeTheProgramStarts", kOneWrite, "F", Input::Null, Output::File, SIGTERM,
     Send::BeforeStart, 0, 0, "4 1\r\n**** Exécution interrompue !!!",
     "Erreur à l'éxécution : **** Exécution interrompue !!! ( Ligne 1 )\r\n"},
    {"StandardOutputWithoutReader", kEndlessWrites, "F", Input::Null, Output::NoReader, 0,
     Send::AfterCompile, 0, 1, nullptr, ""},
    {"FileSizeLimit", kEndlessWrites, "F", Input::Null, Output::File, 0, Send::AfterCompile,
     64 * 1024, 1, nullptr, "0  \r\n0  \r\n"},
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class ConsoleStop : public testing::TestWithParam<Case> {};

TEST_P(ConsoleStop, EndsWithAnHonestOutcome) {
  const Case& c = GetParam();
  const fs::path executer = executer_path();
  if (!fs::exists(executer)) GTEST_SKIP() << "no executer at " << executer;
  const fs::path dir =
      fs::temp_directory_path() / ("tesmir-stop-" + std::to_string(getpid()) + "-" + c.name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "F_A_X") << c.source;

  int in_pipe[2] = {-1, -1}, out_pipe[2] = {-1, -1};
  if (c.input == Input::SilentPipe) {
    ASSERT_EQ(pipe(in_pipe), 0);
  }
  if (c.output != Output::File) {
    ASSERT_EQ(pipe(out_pipe), 0);
  }
  if (c.output == Output::NoReader) {
    close(out_pipe[0]);
    out_pipe[0] = -1;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    const int in = c.input == Input::SilentPipe ? in_pipe[0] : open("/dev/null", O_RDONLY);
    const int out = c.output == Output::File
                        ? open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)
                        : out_pipe[1];
    const int err = open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    signal(SIGPIPE, SIG_DFL);
    if (c.file_size_limit) {
      const rlimit limit{c.file_size_limit, c.file_size_limit};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (c.send == Send::BeforeStart) {
      // Blocked and pending across exec: the executer takes it as soon as it can.
      sigset_t set;
      sigemptyset(&set);
      sigaddset(&set, c.signal);
      sigprocmask(SIG_BLOCK, &set, nullptr);
      raise(c.signal);
    }
    execl(executer.c_str(), executer.c_str(), (dir / "F_A_X").c_str(), c.simulate, "F", "2", "Fr",
          "--console", static_cast<char*>(nullptr));
    _exit(127);
  }
  if (in_pipe[0] >= 0) close(in_pipe[0]);
  if (out_pipe[1] >= 0) close(out_pipe[1]);

  if (c.signal && c.send == Send::AfterCompile) {
    // The compilation's outcome "1 0" is written just before the run starts; give the run time
    // to reach the state under test (in the loop, waiting for data, blocked on the full pipe).
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (slurp(dir / "f_erreur.txt").rfind("1 0", 0) != 0 &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Waiting for a data entry shows in its prompt on standard error.
    while (c.input == Input::SilentPipe &&
           slurp(dir / "err").find("Entrez un entier") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(pid, c.signal);
  }
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      FAIL() << "the executer did not end";
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (in_pipe[1] >= 0) close(in_pipe[1]);
  if (out_pipe[0] >= 0) close(out_pipe[0]);

  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), c.exit_code);
  const std::string outcome = slurp(dir / "f_erreur.txt");
  if (c.outcome) {
    EXPECT_EQ(outcome, c.outcome);
  } else if (c.exit_code == 0) {
    // Stopped inside the loop: the line depends on where the signal fell.
    EXPECT_TRUE(outcome.starts_with("4 ") && outcome.ends_with(kInterrupted)) << outcome;
  } else {
    EXPECT_FALSE(fs::exists(dir / "f_erreur.txt")) << outcome;
    // One line on standard error says what failed.
    const std::string err = slurp(dir / "err");
    EXPECT_TRUE(err.starts_with("executer : erreur de fichier : ") && err.ends_with("\n") &&
                err.find('\n') == err.size() - 1)
        << err;
  }
  EXPECT_TRUE(slurp(dir / "Resultats.vqd").starts_with(c.results_start));
  if (std::string(c.simulate) == "V") {
    EXPECT_TRUE(
        slurp(dir / "simulation.vqd").ends_with("....... Fin simulation avec échec ........\r\n"));
  }
  if (!testing::Test::HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Signals, ConsoleStop, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Without any display the windows cannot open: one line on standard error, exit code 1, and
// no file written.
TEST(WindowedWithoutDisplay, EndsWithOneLineAndExitCode1) {
  const fs::path executer = executer_path();
  if (!fs::exists(executer)) GTEST_SKIP() << "no executer at " << executer;
  const fs::path dir = fs::temp_directory_path() / ("tesmir-nodisplay-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "F_A_X") << kOneWrite;
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(dir.c_str()) != 0) _exit(126);
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) unsetenv(name);
    freopen("/dev/null", "r", stdin);
    freopen((dir / "out").c_str(), "w", stdout);
    freopen((dir / "err").c_str(), "w", stderr);
    execl(executer.c_str(), executer.c_str(), (dir / "F_A_X").c_str(), "F", "F", "2", "An",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(slurp(dir / "err"), "executer: cannot open the windows (no display); use --console\n");
  for (const char* name : {"f_erreur.txt", "Fcompil.vqd", "Resultats.vqd"})
    EXPECT_FALSE(fs::exists(dir / name)) << name;
  if (!testing::Test::HasFailure()) fs::remove_all(dir);
}

}  // namespace
