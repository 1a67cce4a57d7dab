// qv_vers_c F_A_X LANG: compiles the algorithm, then writes its C translation to Prog_c.txt
// beside F_A_X and the verdict to f_erreur.txt. Exit code 0 whenever a verdict was written,
// 1 when a file cannot be read or written, 2 for a bad command line.
#include <cstdio>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "common/io_error.h"
#include "common/language.h"
#include "common/text_file.h"
#include "executer/compiler/verdict.h"
#include "executer/interpreter/runtime_errors.h"
#include "tools/translate/translation.h"

namespace {

constexpr std::string_view kProgramFile = "Prog_c.txt";

constexpr tesmir::Text3 kNotTranslated{
    "Construction non traduite : ", "Construct not translated : ", "بنية غير مترجمة : "};

// Writes the program whole: a partly written file never takes the old one's place.
void write_program(const std::string& path, const std::string& text) {
  const std::string temporary = path + ".part";
  {
    tesmir::TextFileWriter out(temporary);
    for (const std::string& line : tesmir::split_lines(text)) out.write_line(line);
    out.close();
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) throw tesmir::IoError(path);
}

int translate(const std::string& source_path, tesmir::Language language) {
  const std::string dir = tesmir::directory_of(source_path);
  const std::string program_path = dir + std::string(kProgramFile);
  const std::string source = tesmir::read_file(source_path);
  std::error_code ignored;
  std::filesystem::remove(program_path, ignored);  // never show an earlier translation

  const ormel::CheckedCompile compiled = ormel::check_compile(source, language);
  if (!compiled.program) {
    ormel::write_verdict(dir, compiled.verdict);
    return 0;
  }
  // The scanner's listing goes to a scratch folder, not beside the user's files.
  const ormel::ScratchFolder scratch;
  auto result =
      ormel::translate::translate_to_c(source, *compiled.program, scratch.path(), language);
  if (const auto* refused = std::get_if<ormel::translate::Untranslatable>(&result)) {
    ormel::write_verdict(dir, {tesmir::OutcomeCode::CompileError, refused->line,
                               std::string(kNotTranslated[language]) + refused->construct});
    return 0;
  }
  write_program(program_path, std::get<std::string>(result));
  // The interpreter's text of a normal end, in the interface language.
  ormel::write_verdict(
      dir, {tesmir::OutcomeCode::NoError, 0, std::string(ormel::end_texts::kNoError[language])});
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string code = argc == 3 ? argv[2] : "";
  if (argc != 3 || (code != "Fr" && code != "An" && code != "Ar")) {
    std::fprintf(stderr, "usage: qv_vers_c F_A_X Fr|An|Ar\n");
    return 2;
  }
  try {
    return translate(argv[1], tesmir::language_from_code(code));
  } catch (const tesmir::IoError& e) {
    std::fprintf(stderr, "qv_vers_c: %s\n", e.what());
    return 1;
  }
}
