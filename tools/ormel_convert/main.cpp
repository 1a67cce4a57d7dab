// ormel_convert FROM TO INPUT OUTPUT    converts an algorithm between keyword versions
// ormel_convert --collect INPUT OUTPUT  lists the identifiers of an Arabic algorithm
// Exit codes: 0 done; 1 the input cannot be read or the output written (nothing is left behind);
// 2 anything else on the command line.
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "common/language.h"
#include "editor/conversion/arabic_identifiers.h"
#include "editor/conversion/conversion_file_error.h"
#include "editor/conversion/keyword_converter.h"

namespace {

using tesmir::Language;
using tesmir::Text3;
using namespace tesmir::conversion;

constexpr std::string_view kUsage =
    "usage: ormel_convert FROM TO INPUT OUTPUT | ormel_convert --collect INPUT OUTPUT"
    "  (FROM TO: An Fr, Fr An, Fr Ar, An Ar, Ar Fr, Ar An)";

constexpr Text3 kCannotRead = {"impossible de lire le fichier", "cannot read the file",
                               "تعذرت قراءة الملف"};
constexpr Text3 kCannotWrite = {"impossible d'écrire le fichier", "cannot write the file",
                                "تعذرت كتابة الملف"};

// The language of the user's locale: French, Arabic, English otherwise.
Language user_language() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (!value || !*value) continue;
    const std::string_view v(value);
    if (v.starts_with("fr")) return Language::French;
    if (v.starts_with("ar")) return Language::Arabic;
    return Language::English;
  }
  return Language::English;
}

int usage() {
  std::cerr << kUsage << '\n';
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  try {
    if (args.size() == 3 && args[0] == "--collect") {
      collect_arabic_identifiers_file(std::string(args[1]), std::string(args[2]));
      return 0;
    }
    if (args.size() != 4) return usage();
    const auto conversion = conversion_from_codes(args[0], args[1]);
    if (!conversion) return usage();
    convert_file(*conversion, std::string(args[2]), std::string(args[3]));
    return 0;
  } catch (const ConversionFileError& e) {
    const Text3& what = e.role() == FileRole::Input ? kCannotRead : kCannotWrite;
    const std::string_view detail = e.what();  // "cannot open PATH: reason"
    const std::size_t colon = detail.rfind(": ");
    std::cerr << "ormel_convert: " << what[user_language()] << " " << e.path()
              << (colon == std::string_view::npos ? "" : detail.substr(colon)) << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "ormel_convert: " << e.what() << '\n';
    return 1;
  }
}
