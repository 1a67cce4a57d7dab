#pragma once
// Writes a file so that it is either replaced whole or left as it was: the text goes to a new
// file beside it, which takes the final name only on commit(). Dropped without commit() (an
// error, an exception), the new file is removed and nothing is left behind.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace tesmir {

class WholeFileWriter {
 public:
  // Throws IoError naming the path when the file cannot be written (missing folder, a folder of
  // that name, an existing file without write permission, ...).
  explicit WholeFileWriter(std::string path);
  WholeFileWriter(const WholeFileWriter&) = delete;
  WholeFileWriter& operator=(const WholeFileWriter&) = delete;
  ~WholeFileWriter();

  void write(std::string_view text);
  void write_line(std::string_view text) {  // with CR LF
    write(text);
    write("\r\n");
  }
  // Flushes, closes and gives the file its name; throws IoError on failure (nothing left then).
  void commit();

  const std::string& path() const { return path_; }

 private:
  [[noreturn]] void fail(const std::string& what);
  void discard();

  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::string path_;
  std::string temp_path_;
  std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace tesmir
