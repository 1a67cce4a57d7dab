#pragma once
// The command line shared by the translators: "F_A_X LANG". The algorithm is compiled first (a
// compilation error gives the executer's verdict), then translated; the program is written
// whole beside F_A_X and the verdict to f_erreur.txt. Exit code 0 whenever a verdict was
// written, 1 when a file cannot be read or written, 2 for a bad command line.

#include <string>
#include <string_view>
#include <variant>

#include "common/language.h"
#include "executer/compiler/program.h"
#include "tools/translate/syntax_tree.h"

namespace ormel::translate {

using Translator = std::variant<std::string, Untranslatable> (*)(std::string_view source,
                                                                 const Program& program,
                                                                 const std::string& work_dir,
                                                                 tesmir::Language language);

struct TranslatorCommand {
  std::string_view name;          // the program's name, for its usage line
  std::string_view program_file;  // written beside F_A_X
  Translator translate;
};

int run_translator_command(const TranslatorCommand& command, int argc, char** argv);

}  // namespace ormel::translate
