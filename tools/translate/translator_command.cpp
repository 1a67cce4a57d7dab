/*
 * Carries out one translator run from the command line. It checks the arguments, compiles the
 * algorithm, calls the command's translator, and writes the program and a verdict beside the
 * source. A run that gets past the compile check writes one verdict: the compiler's own, a
 * CompileError naming the untranslated construct and its line, or NoError after the program has
 * been written.
 */
#include "tools/translate/translator_command.h"

#include <cstdio>
#include <filesystem>

#include "common/io_error.h"
#include "common/text_file.h"
#include "executer/compiler/verdict.h"
#include "executer/interpreter/runtime_errors.h"

namespace ormel::translate {

namespace {

constexpr tesmir::Text3 kNotTranslated{
    "Construction non traduite : ", "Construct not translated : ", "بنية غير مترجمة : "};

// Writes the program whole: a partly written file never takes the old one's place.
void write_program(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".part";
  {
    tesmir::TextFileWriter out(temporary);
    for (const std::string& line : tesmir::split_lines(text)) out.write_line(line);
    // Closing before the rename makes the whole text reach the .part file first; leaving the block
    // then destroys the writer.
    out.close();
  }
  std::error_code error;
  // The error_code form reports failure instead of throwing. Failure becomes IoError(path), which
  // run_translator_command turns into exit code 1.
  std::filesystem::rename(temporary, path, error);
  if (error) throw tesmir::IoError(path);
}

int translate(const TranslatorCommand& command, const std::string& source_path,
              tesmir::Language language) {
  const std::string dir = tesmir::directory_of(source_path);
  const std::string program_path = dir + std::string(command.program_file);
  const std::string source = tesmir::read_file(source_path);
  std::error_code ignored;
  std::filesystem::remove(program_path, ignored);  // never show an earlier translation

  const CheckedCompile compiled = check_compile(source, language);
  // A rejected algorithm stops here with the compiler's own verdict and no program file.
  if (!compiled.program) {
    write_verdict(dir, compiled.verdict);
    return 0;
  }
  // The scanner's listing goes to a scratch folder, not beside the user's files.
  const ScratchFolder scratch;
  // The ScratchFolder object owns the folder for the rest of this call.
  auto result = command.translate(source, *compiled.program, scratch.path(), language);
  if (const auto* refused = std::get_if<Untranslatable>(&result)) {
    write_verdict(dir, {tesmir::OutcomeCode::CompileError, refused->line,
                        std::string(kNotTranslated[language]) + refused->construct});
    return 0;
  }
  write_program(program_path, std::get<std::string>(result));
  // The interpreter's text of a normal end, in the interface language.
  write_verdict(dir, {tesmir::OutcomeCode::NoError, 0, std::string(end_texts::kNoError[language])});
  return 0;
}

}  // namespace

int run_translator_command(const TranslatorCommand& command, int argc, char** argv) {
  const std::string name(command.name);
  const std::string code = argc == 3 ? argv[2] : "";
  // argv[1] is the source path and argv[2] the language code. Any other argument count or code
  // prints the usage line and returns 2.
  if (argc != 3 || (code != "Fr" && code != "An" && code != "Ar")) {
    std::fprintf(stderr, "usage: %s F_A_X Fr|An|Ar\n", name.c_str());
    return 2;
  }
  try {
    return translate(command, argv[1], tesmir::language_from_code(code));
  } catch (const tesmir::IoError& e) {
    std::fprintf(stderr, "%s: %s\n", name.c_str(), e.what());
    return 1;
  }
}

}  // namespace ormel::translate
