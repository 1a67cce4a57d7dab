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
#include "common/outcome_file.h"
#include "common/text_file.h"
#include "executer/compiler/compile_error.h"
#include "executer/compiler/compiler.h"
#include "executer/interpreter/runtime_errors.h"
#include "tools/qv_vers_c/compile_verdict.h"
#include "tools/translate/translation.h"

namespace {

constexpr std::string_view kProgramFile = "Prog_c.txt";

constexpr tesmir::Text3 kNotTranslated{
    "Construction non traduite : ", "Construct not translated : ", "بنية غير مترجمة : "};

std::vector<std::string> dump_names(const std::string& dir) {
  std::vector<std::string> names;
  for (int n = 2; n <= ormel::kMaxModules; ++n)
    names.push_back(dir + "$$$" + std::to_string(n) + ".Tmp");
  return names;
}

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

  std::vector<std::string> created;
  for (const std::string& name : dump_names(dir))
    if (!std::filesystem::exists(name, ignored)) created.push_back(name);
  const auto remove_dumps = [&] {
    for (const std::string& name : created) std::filesystem::remove(name, ignored);
  };

  ormel::Compiler compiler(source, dir);
  ormel::Program program;
  try {
    program = compiler.compile();
  } catch (const ormel::CompileError& error) {
    remove_dumps();
    ormel::write_compile_verdict(error, compiler.listing(), dir, language);
    return 0;
  }
  remove_dumps();

  auto result = ormel::translate::translate_to_c(source, program, dir, language);
  if (const auto* refused = std::get_if<ormel::translate::Untranslatable>(&result)) {
    tesmir::write_outcome(dir, tesmir::OutcomeCode::CompileError, refused->line,
                          std::string(kNotTranslated[language]) + refused->construct);
    return 0;
  }
  write_program(program_path, std::get<std::string>(result));
  tesmir::write_outcome(dir, tesmir::OutcomeCode::NoError, 0, ormel::end_texts::kNoError[language]);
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
