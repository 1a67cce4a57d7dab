/*
 * Replaces a file whole or not at all. The constructor checks the target, then creates a new file
 * with a unique name in the same folder. write() appends to it through stdio, and commit() closes
 * it and renames it over the target. Every failure goes through fail(), which reads errno, removes
 * the new file through discard() and throws IoError naming the target. The destructor also calls
 * discard(), so a writer dropped before commit() leaves nothing behind.
 */
#include "common/whole_file_writer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "common/io_error.h"

namespace tesmir {

WholeFileWriter::WholeFileWriter(std::string path) : path_(std::move(path)) {
  struct stat st {};
  // These checks run before any file is created. An existing target without write permission would
  // otherwise still be replaced, because rename() needs only permission on the folder.
  if (stat(path_.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      errno = EISDIR;
      fail("cannot create");
    }
    if (access(path_.c_str(), W_OK) != 0) fail("cannot create");
  }
  // Same folder, so that the final rename never crosses file systems; O_EXCL so that nothing
  // already there (or planted there) is written through.
  std::random_device random;
  int fd = -1;
  // Only a name that is already taken (EEXIST) leads to another try, up to 100 tries. Any other
  // error stops at once.
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temp_path_ = path_ + ".part-" + std::to_string(getpid()) + "-" + std::to_string(random());
    fd = open(temp_path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    // The last name tried was either someone else's file or was never created, so discard() must
    // not unlink it.
    temp_path_.clear();
    fail("cannot create");
  }
  if (stat(path_.c_str(), &st) == 0) fchmod(fd, st.st_mode & 07777);  // keep an existing mode
  file_.reset(fdopen(fd, "wb"));
  if (!file_) {
    // close() may change errno, and fail() reports errno.
    const int saved = errno;
    close(fd);
    errno = saved;
    fail("cannot create");
  }
}

WholeFileWriter::~WholeFileWriter() {
  discard();
}

void WholeFileWriter::discard() {
  file_.reset();
  if (!temp_path_.empty()) {
    unlink(temp_path_.c_str());
    temp_path_.clear();
  }
}

void WholeFileWriter::fail(const std::string& what) {
  // The message is taken first, because the unlink in discard() can change errno.
  const std::string reason = std::strerror(errno);
  discard();
  throw IoError(what + " " + path_ + ": " + reason);
}

void WholeFileWriter::write(std::string_view text) {
  if (!file_) fail("cannot write");
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size())
    fail("cannot write");
}

void WholeFileWriter::commit() {
  if (!file_) fail("cannot write");
  // The handle is released before fclose(), so a failing fclose() is not followed by a second
  // close from discard(). fclose() frees the stream even when it fails.
  std::FILE* f = file_.release();
  if (std::fclose(f) != 0) fail("cannot write");
  if (std::rename(temp_path_.c_str(), path_.c_str()) != 0) fail("cannot write");
  // After the rename the temporary name no longer names our file. Clearing it keeps the destructor
  // from unlinking whatever may later hold that name.
  temp_path_.clear();
}

}  // namespace tesmir
