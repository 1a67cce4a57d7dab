// indenter F_A_X STEP OUI|NON Fr|An|Ar
// Rewrites the algorithm (French keywords) in place, indented by STEP blanks (0 to 12) per
// level, keywords in upper case with OUI and lower case with NON, and writes the verdict to
// f_erreur.txt beside it. A compilation error gives the executer's verdict; the file is then,
// as after any failure, left as it was.
#include <charconv>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "common/io_error.h"
#include "common/text_file.h"
#include "tools/compiler/tool_support.h"
#include "tools/indenter/file_replace.h"
#include "tools/indenter/indenter.h"

namespace {

using tesmir::Language;
using tesmir::Text3;

constexpr std::string_view kProgram = "indenter";

// Each Text3 holds the French, English and Arabic text, in that order, and is picked by indexing
// with a Language.
constexpr Text3 kUsage{"usage : indenter F_A_X PAS(0-12) OUI|NON Fr|An|Ar",
                       "usage: indenter F_A_X STEP(0-12) OUI|NON Fr|An|Ar",
                       "الاستعمال: indenter F_A_X الخطوة(0-12) OUI|NON Fr|An|Ar"};
constexpr Text3 kCannotRead{"impossible de lire l'algorithme ", "cannot read the algorithm ",
                            "تعذر قراءة الخوارزمية "};
constexpr Text3 kFileError{"erreur de fichier : ", "file error: ", "خطأ في ملف: "};
constexpr Text3 kOutOfMemory{"mémoire insuffisante", "out of memory", "ذاكرة غير كافية"};

struct Arguments {
  std::string path;
  ormel::indent::LayoutOptions options;
  Language language = Language::French;
};

std::optional<Arguments> parse(const std::vector<std::string_view>& args) {
  // Exactly four arguments are needed, and the path must not be empty.
  if (args.size() != 4 || args[0].empty()) return std::nullopt;
  Arguments parsed;
  parsed.path = std::string(args[0]);
  const std::string_view step = args[1];
  // The number must take the whole argument, so "3x", "" and "+3" are refused. "13" parses but
  // fails the range check.
  const auto [end, error] =
      std::from_chars(step.data(), step.data() + step.size(), parsed.options.step);
  if (error != std::errc() || end != step.data() + step.size() || parsed.options.step < 0 ||
      parsed.options.step > 12)
    return std::nullopt;
  // Only the exact upper-case words are accepted. "oui" is refused.
  if (args[2] != "OUI" && args[2] != "NON") return std::nullopt;
  parsed.options.upper_keywords = args[2] == "OUI";
  const auto language = tesmir::language_argument(args[3]);
  if (!language) return std::nullopt;
  parsed.language = *language;
  return parsed;
}

int indent(const Arguments& args) {
  const Language language = args.language;
  std::string source;
  try {
    source = tesmir::read_file(args.path);
  } catch (const tesmir::IoError&) {
    // The path is quoted in the message, and no verdict file is written in this case.
    tesmir::print_error(kProgram, std::string(kCannotRead[language]) + "\"" + args.path + "\"");
    return tesmir::kExitFileError;
  }
  try {
    const auto outcome = ormel::indent::indent_algorithm(source, args.options, language);
    // The file is rewritten only when indenting succeeded and changed the text, so an already
    // indented file is left untouched.
    if (outcome.text && *outcome.text != source)
      ormel::indent::replace_file(args.path, *outcome.text);
    // A verdict is written for every outcome that reaches here, including compile errors and
    // failed self-checks.
    ormel::write_verdict(tesmir::directory_of(args.path), outcome.verdict);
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
  const auto parsed = parse(args);
  if (!parsed) {
    // Parsing failed, so the message language is chosen by usage_language from the raw arguments.
    tesmir::print_usage(kUsage[tesmir::usage_language(args)]);
    return tesmir::kExitBadCommand;
  }
  return indent(*parsed);
}
