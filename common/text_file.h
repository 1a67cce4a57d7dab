#pragma once
// Text files as both programs write them: bytes as given, CR LF line ends.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tesmir {

// What creating a file does when its name is a symbolic link: write through it, or remove the
// link and create a regular file in its place (output files that a planted link must not
// redirect).
enum class LinkPolicy { Follow, Replace };

// Writes a file anew. Every failure throws IoError naming the path.
class TextFileWriter {
 public:
  TextFileWriter() = default;
  explicit TextFileWriter(std::string path, LinkPolicy links = LinkPolicy::Follow);
  TextFileWriter(TextFileWriter&&) noexcept = default;
  TextFileWriter& operator=(TextFileWriter&&) noexcept = default;
  ~TextFileWriter();

  bool is_open() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }

  void write(std::string_view text);
  void end_line() { write("\r\n"); }
  void write_line(std::string_view text) {
    write(text);
    end_line();
  }
  void flush();
  void close();

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::string path_;
  std::unique_ptr<std::FILE, Closer> file_;
};

// Opens a file for writing anew ("wb") under a link policy; nullptr with errno set on failure.
std::FILE* create_file(const std::string& path, LinkPolicy links);

// Reads a whole file as bytes; throws IoError when it cannot be opened or read.
std::string read_file(const std::string& path);

// Splits text into lines; CR LF, LF and a lone CR all end a line. A last line without
// an end counts; an empty text has no line.
std::vector<std::string> split_lines(std::string_view text);

// Directory part of a path: everything up to and including the last "/"; "" when none.
std::string directory_of(std::string_view path);

}  // namespace tesmir
