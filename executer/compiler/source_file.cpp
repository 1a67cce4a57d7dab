/*
 * Reads an algorithm file in 64 KiB chunks, keeping every line terminator and at most
 * kLineBufferSize bytes of each line. Reading stops at the first line that reaches that length,
 * after its kept bytes. The returned text is exactly what the scanner will be given.
 */
#include "executer/compiler/source_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "common/io_error.h"
#include "executer/compiler/scanner.h"

namespace ormel {

std::string read_source_file(const std::string& path) {
  // The deleter closes the file on every exit, including the throws from fail.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  auto fail = [&path](const char* what) {
    throw tesmir::IoError(std::string(what) + " " + path + ": " + std::strerror(errno));
  };
  if (!f) fail("cannot open");
  constexpr std::size_t kKept = kLineBufferSize;
  std::string text;
  std::size_t line_bytes = 0;  // bytes of the current line seen so far
  char buffer[65536];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, f.get())) > 0) {
    for (std::size_t i = 0; i < n; ++i) {
      const char c = buffer[i];
      if (c == '\n' || c == '\r') {
        // A line exactly kKept bytes long also ends reading; its terminator is dropped, so the
        // scanner takes it as the last line.
        if (line_bytes >= kKept) return text;  // the scanner stops at this line
        text += c;
        line_bytes = 0;
      } else if (line_bytes < kKept) {
        text += c;
        ++line_bytes;
      } else {
        return text;
      }
    }
  }
  if (std::ferror(f.get())) fail("cannot read");
  return text;
}

}  // namespace ormel
