#pragma once
// Reads a text file one line at a time, so that a file of any size needs only one line in memory.

#include <cstdio>
#include <memory>
#include <string>

namespace tesmir {

class LineReader {
 public:
  // Opens the file; throws IoError naming the path when it cannot be opened.
  explicit LineReader(std::string path);

  // The next line without its end (CR LF, LF or a lone CR); false at the end of the file.
  // A last line without an end counts; an empty file has no line. Throws IoError on a read error.
  bool next(std::string& line);

  // True when no byte follows what was read; throws IoError on a read error.
  bool at_end();

  const std::string& path() const { return path_; }

 private:
  int get();  // next byte, or EOF
  void unget(int c) { pushed_back_ = c; }

  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::string path_;
  std::unique_ptr<std::FILE, Closer> file_;
  int pushed_back_ = EOF;
};

}  // namespace tesmir
