#pragma once
// Compiles a source text in a fresh temporary folder and reports the program or the error.

#include <filesystem>
#include <optional>
#include <string>

#include "executer/compiler/compile_error.h"
#include "executer/compiler/compiler.h"
#include "executer/compiler/program.h"

namespace ormel::testing_support {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ormel_cXXXXXX").string();
    path_ = mkdtemp(pattern.data());
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  // With the trailing "/" that the compiler's output folder carries.
  std::string dir() const { return path_.string() + "/"; }
  std::filesystem::path path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct Outcome {
  std::optional<Program> program;
  std::optional<CompileError> error;
  int line = 0;  // source lines read when the compilation stopped
};

inline Outcome compile_in(const std::string& dir, const std::string& source) {
  Compiler compiler(source, dir);
  Outcome outcome;
  try {
    outcome.program = compiler.compile();
  } catch (const CompileError& error) {
    outcome.error = error;
  }
  outcome.line = compiler.scanner().physical_line();
  return outcome;
}

inline Outcome compile_text(const std::string& source) {
  TempDir dir;
  return compile_in(dir.dir(), source);
}

}  // namespace ormel::testing_support
