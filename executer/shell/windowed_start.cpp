#include "executer/shell/windowed_start.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>

namespace ormel {

namespace {

// The folder of the running program, "/" ended; "" when unknown.
std::string own_folder() {
  std::string path(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= path.size()) return {};
  path.resize(static_cast<std::size_t>(n));
  return path.substr(0, path.rfind('/') + 1);
}

sigset_t stop_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&set, s);
  return set;
}

}  // namespace

int start_windowed(char** argv, tesmir::Language language) {
  const std::string program = own_folder() + kWindowedProgram;
  // Held back across the exec (a blocked signal stays pending), taken once the windowed
  // program's handlers are in place: a stop in the first milliseconds is not lost.
  const sigset_t stops = stop_signals();
  sigset_t previous;
  sigprocmask(SIG_BLOCK, &stops, &previous);
  ::execv(program.c_str(), argv);
  const int error = errno;
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  static constexpr tesmir::Text3 kCannotStart{"executer : impossible de lancer ",
                                              "executer: cannot start ", "executer: تعذر تشغيل "};
  const std::string_view text = kCannotStart[language];
  std::fprintf(stderr, "%.*s%s (%s)\n", static_cast<int>(text.size()), text.data(), program.c_str(),
               std::strerror(error));
  return 1;
}

}  // namespace ormel
