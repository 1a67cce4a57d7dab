#pragma once
// Runs a program in a folder of its own, as the editor does, with a file (or nothing) on its
// standard input, and collects what it wrote; and the scratch folders such runs work in.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/support/files.h"

namespace ormel::testing_support {

inline void spit(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct ProgramRun {
  int exit_code = -1;  // 128 + signal when killed
  bool timed_out = false;
  std::string out, err;
};

// `program` is a path, or a name looked up in PATH when it holds no '/'. When the run outlasts
// `timeout`, it is sent `signal` and waited for. Its output goes through files beside the
// folder, so that the folder holds only what the program itself wrote.
inline ProgramRun run_program(const std::string& program, std::vector<std::string> args,
                              const std::filesystem::path& folder,
                              const std::filesystem::path& input = {},
                              std::chrono::milliseconds timeout = std::chrono::seconds(120),
                              int signal = SIGKILL) {
  namespace fs = std::filesystem;
  const auto output_path = [&](pid_t pid, const char* suffix) {
    return folder.parent_path() / (folder.filename().string() + "." + std::to_string(pid) + suffix);
  };
  const pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    const bool has_input = !input.empty() && fs::exists(input);
    const int in = open(has_input ? input.c_str() : "/dev/null", O_RDONLY);
    const int out = open(output_path(getpid(), ".out").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(output_path(getpid(), ".err").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    std::string name = program;
    std::vector<char*> argv{name.data()};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execvp(name.c_str(), argv.data());
    _exit(127);
  }
  ProgramRun run;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, signal);
      waitpid(pid, &status, 0);
      run.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  if (WIFEXITED(status))
    run.exit_code = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    run.exit_code = 128 + WTERMSIG(status);
  const fs::path out_path = output_path(pid, ".out"), err_path = output_path(pid, ".err");
  run.out = slurp(out_path);
  run.err = slurp(err_path);
  std::error_code ignored;
  fs::remove(out_path, ignored);
  fs::remove(err_path, ignored);
  return run;
}

// A fresh folder under the temporary directory, removed with the object (even when a test
// took its rights away).
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& tag) {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("tesmir-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + "-" + tag);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  // Names of the files in the folder, sorted.
  std::vector<std::string> names() const {
    std::vector<std::string> result;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      result.push_back(entry.path().filename().string());
    std::sort(result.begin(), result.end());
    return result;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace ormel::testing_support
