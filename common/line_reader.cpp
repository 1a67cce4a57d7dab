/*
 * Reads a file byte by byte through stdio and can hold one pushed-back byte, which lets next()
 * look past a CR and lets at_end() peek without using up a byte.
 */
#include "common/line_reader.h"

#include <cerrno>
#include <cstring>

#include "common/io_error.h"

namespace tesmir {

LineReader::LineReader(std::string path) : path_(std::move(path)) {
  file_.reset(std::fopen(path_.c_str(), "rb"));
  if (!file_) throw IoError("cannot open " + path_ + ": " + std::strerror(errno));
}

int LineReader::get() {
  // A pushed-back byte is returned first; EOF in pushed_back_ means no byte is held.
  if (pushed_back_ != EOF) {
    const int c = pushed_back_;
    pushed_back_ = EOF;
    return c;
  }
  const int c = std::getc(file_.get());
  // getc returns EOF both at the end and on error, so ferror tells them apart and a failed read
  // throws instead of passing for the end of the file.
  if (c == EOF && std::ferror(file_.get()))
    throw IoError("cannot read " + path_ + ": " + std::strerror(errno));
  return c;
}

bool LineReader::at_end() {
  if (pushed_back_ != EOF) return false;
  const int c = get();
  if (c == EOF) return true;
  unget(c);
  return false;
}

bool LineReader::next(std::string& line) {
  line.clear();
  int c = get();
  if (c == EOF) return false;
  for (; c != EOF; c = get()) {
    if (c == '\n') return true;
    // A CR ends the line and swallows one following LF; any other byte is pushed back to start the
    // next line, so "a\rb" gives "a" then "b".
    if (c == '\r') {
      const int after = get();
      if (after != '\n' && after != EOF) unget(after);
      return true;
    }
    line += static_cast<char>(c);
  }
  return true;
}

}  // namespace tesmir
