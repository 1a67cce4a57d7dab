#pragma once
// Runs the real programs in a folder of their own, as the editor does, and reads what they leave.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace tools_test {

namespace fs = std::filesystem;

inline std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void spit(const fs::path& p, const std::string& data) {
  std::ofstream out(p, std::ios::binary);
  out << data;
}

// A fresh folder under the system's temporary folder, removed at the end of the test.
class WorkFolder {
 public:
  explicit WorkFolder(const std::string& tag) {
    static int counter = 0;
    path_ = fs::temp_directory_path() / ("tesmir-tools-" + std::to_string(getpid()) + "-" +
                                         std::to_string(++counter) + "-" + tag);
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~WorkFolder() { fs::remove_all(path_); }
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  const fs::path& path() const { return path_; }
  fs::path operator/(const std::string& name) const { return path_ / name; }

  // Names of the files in the folder, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> result;
    for (const auto& entry : fs::directory_iterator(path_))
      result.push_back(entry.path().filename().string());
    std::sort(result.begin(), result.end());
    return result;
  }

 private:
  fs::path path_;
};

struct ProgramRun {
  int exit_code = -1;  // 128 + signal when killed
  std::string out, err;
};

// Starts program with args in folder, standard input from stdin_file (or empty); ends it after
// timeout. The optional kill_after sends that signal after the given time instead.
inline ProgramRun run_program(const std::string& program, std::vector<std::string> args,
                              const fs::path& folder, const fs::path& stdin_file = {},
                              std::chrono::milliseconds timeout = std::chrono::seconds(120),
                              int signal = SIGKILL) {
  const fs::path out_path = folder.parent_path() / (folder.filename().string() + ".out");
  const fs::path err_path = folder.parent_path() / (folder.filename().string() + ".err");
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    const bool has_input = !stdin_file.empty() && fs::exists(stdin_file);
    const int in = open(has_input ? stdin_file.c_str() : "/dev/null", O_RDONLY);
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::vector<char*> argv;
    std::string name = program;
    argv.push_back(name.data());
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, signal);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ProgramRun run;
  if (WIFEXITED(status))
    run.exit_code = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    run.exit_code = 128 + WTERMSIG(status);
  run.out = slurp(out_path);
  run.err = slurp(err_path);
  fs::remove(out_path);
  fs::remove(err_path);
  return run;
}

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
