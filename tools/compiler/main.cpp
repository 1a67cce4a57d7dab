// compiler F_A_X Fr|An|Ar
// Compiles the algorithm (French keywords) as the executer does and writes its verdict to
// f_erreur.txt beside it: "1 0" and "Pas d'erreur", or exactly the executer's outcome of the
// first compilation error. Nothing else is written beside the algorithm.
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "common/io_error.h"
#include "common/text_file.h"
#include "executer/compiler/verdict.h"
#include "tools/compiler/tool_support.h"

namespace {

using tesmir::Language;
using tesmir::Text3;

constexpr std::string_view kProgram = "compiler";

constexpr Text3 kUsage{"usage : compiler F_A_X Fr|An|Ar", "usage: compiler F_A_X Fr|An|Ar",
                       "الاستعمال: compiler F_A_X Fr|An|Ar"};
constexpr Text3 kCannotRead{"impossible de lire l'algorithme ", "cannot read the algorithm ",
                            "تعذر قراءة الخوارزمية "};
constexpr Text3 kFileError{"erreur de fichier : ", "file error: ", "خطأ في ملف: "};
constexpr Text3 kOutOfMemory{"mémoire insuffisante", "out of memory", "ذاكرة غير كافية"};

int check(const std::string& path, Language language) {
  std::string source;
  try {
    source = tesmir::read_file(path);
  } catch (const tesmir::IoError&) {
    tesmir::print_error(kProgram, std::string(kCannotRead[language]) + "\"" + path + "\"");
    return tesmir::kExitFileError;
  }
  try {
    const ormel::CheckedCompile result = ormel::check_compile(std::move(source), language);
    ormel::write_verdict(tesmir::directory_of(path), result.verdict);
    return tesmir::kExitVerdict;
  } catch (const tesmir::IoError& error) {
    tesmir::print_error(kProgram, std::string(kFileError[language]) + error.what());
  } catch (const std::bad_alloc&) {
    tesmir::print_error(kProgram, kOutOfMemory[language]);
  }
  return tesmir::kExitFileError;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const auto language = args.size() == 2 ? tesmir::language_argument(args[1]) : std::nullopt;
  if (!language || args[0].empty()) {
    tesmir::print_usage(kUsage[tesmir::usage_language(args)]);
    return tesmir::kExitBadCommand;
  }
  return check(std::string(args[0]), *language);
}
