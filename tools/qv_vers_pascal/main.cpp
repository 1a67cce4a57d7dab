// qv_vers_pascal F_A_X LANG: compiles the algorithm, then writes its Free Pascal translation to
// Prog_Pascal.txt beside F_A_X and the verdict to f_erreur.txt.
#include "tools/translate/translation.h"
#include "tools/translate/translator_command.h"

int main(int argc, char** argv) {
  constexpr ormel::translate::TranslatorCommand kCommand{"qv_vers_pascal", "Prog_Pascal.txt",
                                                         &ormel::translate::translate_to_pascal};
  return ormel::translate::run_translator_command(kCommand, argc, argv);
}
