/*
 * Drives one execution: reads the source, compiles it, and either reports the first compilation
 * error or writes the success verdict and runs the program through the frontend. The exit code is
 * 0 after a compilation error as after any run. A file error or exhausted memory prints one line
 * on standard error and gives 1, after any success outcome already written is withdrawn.
 */
#include "executer/shell/orchestration.h"

#include <cstdio>
#include <new>

#include "common/io_error.h"
#include "common/outcome_file.h"
#include "common/text_file.h"
#include "executer/compiler/compiler.h"
#include "executer/compiler/quad_listing.h"
#include "executer/compiler/source_file.h"
#include "executer/compiler/verdict.h"
#include "executer/interpreter/run.h"
#include "executer/shell/compile_reporter.h"

namespace ormel {

using tesmir::Language;
using tesmir::Text3;

std::string_view screen_caption(bool simulate, Language language) {
  return simulate ? Text3{"Ecran de simulation", "Simulation screen", "شاشة المحاكاة"}[language]
                  : Text3{"Ecran d'exécution", "Running screen", "شاشة التشغيل"}[language];
}

namespace {

// Read before anything is written, so that a missing source leaves no file behind.
bool read_source(const CommandLine& command_line, std::string& source) {
  try {
    source = read_source_file(command_line.source_path);
    return true;
  } catch (const tesmir::IoError&) {
    static constexpr Text3 kCannotOpen{"executer : impossible de lire l'algorithme ",
                                       "executer: cannot read the algorithm ",
                                       "executer: تعذر قراءة الخوارزمية "};
    const std::string_view text = kCannotOpen[command_line.language];
    // %.*s with the explicit size is needed because the string_view text has no terminating null.
    std::fprintf(stderr, "%.*s\"%s\"\n", static_cast<int>(text.size()), text.data(),
                 command_line.source_path.c_str());
    return false;
  }
}

void fail(Language language, const std::string& detail) {
  static constexpr Text3 kPrefix{
      "executer : erreur de fichier : ", "executer: file error: ", "executer: خطأ في ملف: "};
  std::fprintf(stderr, "%.*s%s\n", static_cast<int>(kPrefix[language].size()),
               kPrefix[language].data(), detail.c_str());
}

// An exit code 1 means that the verdict is unknown: an outcome file claiming success (the
// compilation's "1 0", or a run's normal end before its output failed) must not stay.
void withdraw_success(const std::string& output_dir) {
  const std::string path = output_dir + std::string(tesmir::kOutcomeFileName);
  try {
    // Only an outcome starting with "1 " is removed; a file that cannot be read, as when none was
    // written, is left alone.
    if (tesmir::read_file(path).starts_with("1 ")) std::remove(path.c_str());
  } catch (const tesmir::IoError&) {
  }
}

}  // namespace

int execute(const CommandLine& command_line, tesmir::Frontend& frontend) {
  const Language language = command_line.language;
  const std::string output_dir = command_line.output_dir();
  frontend.clear_screen();
  frontend.set_caption(screen_caption(command_line.simulate, language));
  std::string source;
  // A source that cannot be read ends with 1 before any file has been written.
  if (!read_source(command_line, source)) return 1;
  bool compiled = false;
  try {
    Compiler compiler(std::move(source), output_dir);
    Program program;
    try {
      program = compiler.compile();
    } catch (const CompileError& error) {
      report_compile_error(error, compiler.listing(), output_dir, language, frontend);
      // The verdict written by report_compile_error is the outcome, so the process itself
      // succeeded.
      return 0;
    }
    // Written before the run, so a later file failure finds a success claim to withdraw at the
    // end.
    write_verdict(output_dir, success_verdict());
    compiled = true;
    if (command_line.dump_quads) {
      std::fputs(format_quads(program).c_str(), stdout);
      std::fflush(stdout);  // the console's screen lines bypass stdio
    }

    RunOptions options;
    options.simulate = command_line.simulate;
    options.unlimited = command_line.unlimited;
    options.limit = command_line.limit;
    options.language = language;
    options.output_dir = output_dir;
    run(program, options, frontend);
    // Writes the screen lines still buffered; a failing console write throws IoError here and
    // lands in the handler below.
    frontend.flush();
    return 0;
  } catch (const tesmir::IoError& error) {
    fail(language, error.what());
  } catch (const std::bad_alloc&) {
    fail(language, "out of memory");
  }
  // Before the success verdict was written there is nothing to withdraw.
  if (compiled) withdraw_success(output_dir);
  return 1;
}

}  // namespace ormel
