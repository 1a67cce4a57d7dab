/*
 * Maps a quadruple's op text to its OpCode and back through one table, kTexts, whose order follows
 * the enum, so a code's number is its index. Text lookup is an exact, case-sensitive linear scan,
 * done once per quadruple when a module is loaded. Code lookup is a direct index.
 */
#include "executer/interpreter/op_code.h"

#include <array>

namespace ormel {

namespace {

// Texts in the order of OpCode.
constexpr std::array<std::string_view, kOpCodeCount - 1> kTexts = {
    "Tque",         "Fintque",    "Itertq",     "Si",          "Pour",        "Fpour",
    "Iterp",        ":=",         "Aff",        "B",           "Br",          "+E",
    "-E",           "*E",         "/E",         "-U",          "+U",          "<",
    "<=",           ">",          ">=",         "#",           "<>",          "=",
    "^=",           "+S",         "ET",         "OU",          "Non",         "Ecrire",
    "Lire",         "Proc",       "Appel",      "Ret",         "ALEANOMBRE",  "ALEACHAINE",
    "LONGCHAINE",   "MOD",        "MIN",        "MAX",         "EXP",         "CARACT",
    "Allouer",      "Aff_adr",    "Aff_adrd",   "Aff_adrg",    "Aff_val",     "Valeur",
    "Suivant",      "Precedent",  "Liberer",    "Creerpile",   "Pilevide",    "Empiler",
    "Depiler",      "Creerfile",  "Filevide",   "Enfiler",     "Defiler",     "Creernoeud",
    "Liberernoeud", "Fd",         "Fg",         "Pere",        "Aff_fg",      "Aff_fd",
    "Aff_pere",     "Info",       "Aff_info",   "Fils",        "Degre",       "Aff_degre",
    "Infor",        "Aff_infor",  "Aff_fils",   "Dt",          "Aff_element", "Element",
    "Alloc_tab",    "Liber_tab",  "Ds",         "AFF_STRUCT",  "STRUCT",      "Alloc_struct",
    "Liber_struct", "Df",         "Ouvrir",     "LIREDIR",     "ECRIREDIR",   "LIRESEQ",
    "RAJOUTER",     "ECRIRESEQ",  "AFF_ENTETE", "ENTETE",      "Alloc_bloc",  "Finfich",
    "Fermer",       "INIT_VECT",  "INIT_TAB",   "INIT_STRUCT", "CREER_LISTE", "CREER_LISTEBI",
    "CREER_PILE",   "CREER_FILE", "CREER_ARB",  "CREER_ARM",
};

}  // namespace

OpCode op_code_of(std::string_view text) {
  // The index found is cast straight to OpCode, so kTexts must stay in enum order. For example,
  // ":=" sits at index 7 and gives OpCode::Init.
  for (std::size_t i = 0; i < kTexts.size(); ++i)
    if (kTexts[i] == text) return static_cast<OpCode>(i);
  // Any text not in the table, such as "si" in another case, ends here.
  return OpCode::Unknown;
}

std::string_view op_code_text(OpCode code) {
  const auto i = static_cast<std::size_t>(code);
  // Unknown's number equals kTexts.size(), so it and any larger value give the empty view instead
  // of reading past the array.
  return i < kTexts.size() ? kTexts[i] : std::string_view();
}

}  // namespace ormel
