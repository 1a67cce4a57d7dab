/*
 * Produces compile verdicts and runs a checking compilation inside a temporary folder that is
 * removed afterwards. ScratchFolder makes a unique directory with mkdtemp and deletes it with its
 * content on destruction. check_compile points the Compiler at that folder and turns either the
 * compiled program or the caught CompileError into a Verdict, which write_verdict passes to the
 * outcome writer.
 */
#include "executer/compiler/verdict.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

#include "common/io_error.h"
#include "executer/compiler/compiler.h"
#include "executer/compiler/diagnostics.h"
#include "executer/compiler/listing.h"

namespace ormel {

namespace fs = std::filesystem;

ScratchFolder::ScratchFolder() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  // Falls back to /tmp when the system names no temporary folder.
  if (ec) base = "/tmp";
  std::string pattern = (base / "tesmir-compile-XXXXXX").string();
  // mkdtemp rewrites the XXXXXX suffix in place, so the pattern must be a writable buffer.
  if (mkdtemp(pattern.data()) == nullptr)
    throw tesmir::IoError("cannot create a scratch folder in " + base.string());
  path_ = pattern + "/";
}

ScratchFolder::~ScratchFolder() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing, and a failed removal is ignored.
  fs::remove_all(path_, ec);
}

Verdict success_verdict() {
  return Verdict{tesmir::OutcomeCode::NoError, 0, "Pas d'erreur"};
}

Verdict compile_error_verdict(const CompileError& error, const Listing& listing,
                              tesmir::Language language) {
  return Verdict{tesmir::OutcomeCode::CompileError, listing.source_line_count(),
                 error_text(error.kind, error.number, language)};
}

void write_verdict(const std::string& output_dir, const Verdict& verdict) {
  tesmir::write_outcome(output_dir, verdict.code, verdict.line, verdict.message);
}

CheckedCompile check_compile(std::string source, tesmir::Language language) {
  // Declared before the compiler, so the compiler is destroyed first and the folder removed last.
  // Exceptions other than CompileError still pass through the destructor.
  const ScratchFolder scratch;
  Compiler compiler(std::move(source), scratch.path());
  CheckedCompile result;
  try {
    result.program = compiler.compile();
    result.verdict = success_verdict();
  } catch (const CompileError& error) {
    result.error = error;
    result.verdict = compile_error_verdict(error, compiler.listing(), language);
  }
  return result;
}

}  // namespace ormel
