/*
 * Rewrites a file in one atomic step. It first resolves the path to the real regular file and
 * checks that the file can be written. It then writes the new contents into a hidden temporary
 * file in the same directory, with the same permission bits, syncs it and renames it over the
 * target. HeldSignals blocks interruption signals for the whole write and rename. On any failure
 * the temporary file is removed and tesmir::IoError is thrown with the path and the system's
 * message.
 */
#include "tools/indenter/file_replace.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "common/io_error.h"

namespace ormel::indent {

namespace fs = std::filesystem;

namespace {

// Holds back the signals that end a program from a terminal or a desktop until the end of the
// scope, so that no temporary file is left behind by them.
class HeldSignals {
 public:
  HeldSignals() {
    sigset_t held;
    sigemptyset(&held);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, s);
    // previous_ saves the mask the caller had, so the destructor restores it exactly. Signals that
    // were already blocked stay blocked, and held ones are delivered only after the restore.
    sigprocmask(SIG_BLOCK, &held, &previous_);
  }
  ~HeldSignals() { sigprocmask(SIG_SETMASK, &previous_, nullptr); }
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t previous_;
};

[[noreturn]] void fail(const std::string& path, int error) {
  throw tesmir::IoError(path + ": " + std::strerror(error));
}

// Loops because write may take fewer bytes than asked: for 10 bytes, a return of 4 leaves 6 for
// the next call. EINTR is retried, and any other error returns false with errno set.
bool write_all(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

void replace_file(const std::string& path, std::string_view contents) {
  std::error_code ec;
  // Following symbolic links puts the temporary file beside the real file, so the rename replaces
  // that file and not the link.
  const fs::path target = fs::canonical(path, ec);
  if (ec) fail(path, ec.value());
  struct stat info {};
  if (::stat(target.c_str(), &info) != 0) fail(path, errno);
  if (!S_ISREG(info.st_mode)) fail(path, EINVAL);
  if (::access(target.c_str(), W_OK) != 0) fail(path, errno);

  const HeldSignals held;
  std::string temporary =
      (target.parent_path() / ("." + target.filename().string() + ".indent-XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) fail(path, errno);
  const bool written =
      ::fchmod(fd, info.st_mode & 07777) == 0 && write_all(fd, contents) && ::fsync(fd) == 0;
  // Saved before close, which may overwrite errno.
  const int write_error = errno;
  if (::close(fd) != 0 || !written) {
    // If the writing steps succeeded, the failure came from close, so errno is current. Otherwise
    // the earlier saved error is the one to report.
    const int error = written ? errno : write_error;
    ::unlink(temporary.c_str());
    fail(path, error);
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    fail(path, error);
  }
}

}  // namespace ormel::indent
