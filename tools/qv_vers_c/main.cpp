// qv_vers_c F_A_X LANG: compiles the algorithm, then writes its C translation to Prog_c.txt
// beside F_A_X and the verdict to f_erreur.txt. Exit code 0 whenever a verdict was written,
// 1 when a file cannot be read or written, 2 for a bad command line.
#include "tools/translate/translation.h"
#include "tools/translate/translator_command.h"

int main(int argc, char** argv) {
  constexpr ormel::translate::TranslatorCommand kCommand{"qv_vers_c", "Prog_c.txt",
                                                         &ormel::translate::translate_to_c};
  return ormel::translate::run_translator_command(kCommand, argc, argv);
}
