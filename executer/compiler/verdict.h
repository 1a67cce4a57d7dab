#pragma once
// The verdict of a compilation as f_erreur.txt holds it. The executer and the outside programs
// (compile check, indenter, translators) all take it from here, so they never disagree.

#include <optional>
#include <string>

#include "common/language.h"
#include "common/outcome_file.h"
#include "executer/compiler/compile_error.h"
#include "executer/compiler/program.h"

namespace ormel {

class Listing;

struct Verdict {
  tesmir::OutcomeCode code = tesmir::OutcomeCode::NoError;
  int line = 0;
  std::string message;
  bool operator==(const Verdict&) const = default;
};

// Code 1, line 0, "Pas d'erreur" in every interface language.
Verdict success_verdict();

// Code 2, the number of source lines read when the error was raised (the listing's source
// lines), the error's text in the interface language.
Verdict compile_error_verdict(const CompileError& error, const Listing& listing,
                              tesmir::Language language);

// Writes f_erreur.txt anew in output_dir ("" is the current directory); throws tesmir::IoError.
void write_verdict(const std::string& output_dir, const Verdict& verdict);

// A folder of its own for one compilation's listing and dump files, removed with its content.
class ScratchFolder {
 public:
  // Made under the system's temporary folder; throws tesmir::IoError.
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Ends with "/", as an output directory of the compiler does.
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A compilation as the executer makes it, for programs that only need its verdict and tables.
struct CheckedCompile {
  Verdict verdict;
  std::optional<Program> program;     // set when the algorithm compiled
  std::optional<CompileError> error;  // set when it did not
};

// Compiles source (French keywords). The listing and the dump files go to a private scratch
// folder that is removed before returning, so nothing appears beside the caller's files.
// Throws tesmir::IoError when the scratch folder cannot be made or written.
CheckedCompile check_compile(std::string source, tesmir::Language language);

}  // namespace ormel
