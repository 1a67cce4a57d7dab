/*
 * Runs a built program as a child process inside a folder, capturing its output and error streams
 * through files there. run_child forks, and the child redirects its three standard streams and
 * calls execv. The parent polls for the child to finish under a 120-second deadline, then reads
 * and deletes both capture files. slurp and spit move whole files as raw bytes, and ScratchFolder
 * owns a temporary folder for the life of the object.
 */
#pragma once
// Runs a program of the build in a folder, with a file (or nothing) on standard input.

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

namespace tesmir::test {

// Reads the whole file in binary. A file that cannot be opened yields an empty string.
inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Binary mode writes "\r\n" exactly as given.
inline void spit(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

struct ChildResult {
  // Stays -1 when the status shows neither a normal exit nor a signal.
  int exit_code = -1;  // 128 + signal when killed
  std::string out, err;
};

inline ChildResult run_child(const std::string& program, std::vector<std::string> args,
                             const std::filesystem::path& folder,
                             const std::filesystem::path& input = {}) {
  const std::filesystem::path out_path = folder / ".stdout", err_path = folder / ".stderr";
  const pid_t pid = fork();
  if (pid == 0) {
    // 126 marks a failed chdir and 127 a failed execv, so neither can be mistaken for the
    // program's own exit.
    if (chdir(folder.c_str()) != 0) _exit(126);
    // Without an existing input file the child reads /dev/null and sees end of input at once,
    // instead of sharing the test's standard input.
    const bool has_input = !input.empty() && std::filesystem::exists(input);
    const int in = open(has_input ? input.c_str() : "/dev/null", O_RDONLY);
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(in, 0);
    dup2(out, 1);
    dup2(err, 2);
    // argv[0] is the program path. args is taken by value so that data() gives the writable char
    // pointers execv expects.
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  ChildResult result;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  // Polls every 2 ms. After 120 seconds the child is killed and reaped, which gives exit_code 128
  // + 9 = 137.
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (WIFEXITED(status))
    result.exit_code = WEXITSTATUS(status);
  else if (WIFSIGNALED(status))
    result.exit_code = 128 + WTERMSIG(status);
  result.out = slurp(out_path);
  result.err = slurp(err_path);
  std::filesystem::remove(out_path);
  std::filesystem::remove(err_path);
  return result;
}

// A fresh folder under the temporary directory, removed with the object.
class ScratchFolder {
 public:
  // The pid and tag in the name keep concurrent runs apart, and a leftover folder of the same name
  // is wiped first.
  explicit ScratchFolder(const std::string& tag)
      : path_(std::filesystem::temp_directory_path() /
              ("tesmir-conv-" + std::to_string(getpid()) + "-" + tag)) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ignored;
    // Restores owner permissions on the folder before removing it. Errors go into an error_code so
    // the destructor never throws.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  // Returns a string path, the form spit's callers and the argument lists use.
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace tesmir::test
