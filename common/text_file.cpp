/*
 * Creates, writes, reads and splits the text files of both programs, and turns each stdio or POSIX
 * failure into an IoError that names the path and the errno text. TextFileWriter owns one FILE
 * opened through create_file. Its write, flush and close throw on failure, while its destructor
 * only flushes and ignores any error.
 */
#include "common/text_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/io_error.h"

namespace tesmir {

namespace {
[[noreturn]] void fail(const std::string& what, const std::string& path) {
  throw IoError(what + " " + path + ": " + std::strerror(errno));
}
}  // namespace

std::FILE* create_file(const std::string& path, LinkPolicy links) {
  if (links == LinkPolicy::Follow) return std::fopen(path.c_str(), "wb");
  // O_NOFOLLOW refuses a link (ELOOP) without touching its target; the link then goes.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      std::FILE* f = ::fdopen(fd, "wb");
      // The descriptor is closed here when fdopen fails, because no FILE owns it yet.
      if (!f) ::close(fd);
      return f;
    }
    // Any error other than a refused link, or a failed unlink, returns at once with errno left by
    // that call.
    if (errno != ELOOP || ::unlink(path.c_str()) != 0) return nullptr;
  }
  errno = ELOOP;
  return nullptr;
}

TextFileWriter::TextFileWriter(std::string path, LinkPolicy links) : path_(std::move(path)) {
  file_.reset(create_file(path_, links));
  if (!file_) fail("cannot create", path_);
}

TextFileWriter::~TextFileWriter() {
  // A destructor cannot report a failure, so a failed flush here goes unnoticed; call close() to
  // learn of write errors.
  if (file_) std::fflush(file_.get());
}

void TextFileWriter::write(std::string_view text) {
  // A writer that was default-constructed or already closed ignores writes.
  if (!file_) return;
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_.get()) != text.size())
    fail("cannot write", path_);
}

void TextFileWriter::flush() {
  if (file_ && std::fflush(file_.get()) != 0) fail("cannot write", path_);
}

void TextFileWriter::close() {
  if (!file_) return;
  // The pointer is released before fclose, so the Closer never closes it a second time, even when
  // fclose fails and this throws.
  std::FILE* f = file_.release();
  if (std::fclose(f) != 0) fail("cannot write", path_);
}

std::string read_file(const std::string& path) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) fail("cannot open", path);
  std::string data;
  char buffer[65536];
  size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) data.append(buffer, n);
  if (std::ferror(f.get())) fail("cannot read", path);
  return data;
}

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  // Example: "a\r\nb\rc" gives "a", "b", "c"; "a\n" gives only "a"; "\n\n" gives two empty lines.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.emplace_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

std::string directory_of(std::string_view path) {
  size_t slash = path.rfind('/');
  // Example: "dir/sub/f.txt" gives "dir/sub/", and "f.txt" gives "".
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

}  // namespace tesmir
