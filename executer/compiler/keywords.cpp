/*
 * Keeps the fixed list of French keywords with their token codes, sorts a copy of it while
 * compiling, and answers word lookups by binary search over that sorted copy. Several spellings
 * map to the same token, such as singular and plural forms, or abbreviations like TQ and FTQ.
 * Comparisons are byte-wise and case-sensitive, so a caller has to pass words already in upper
 * case.
 */
#include "executer/compiler/keywords.h"

#include <algorithm>
#include <array>

namespace ormel {

namespace {

using enum Tok;

// Entries are grouped by token, and their order here does not matter because only the sorted copy
// is searched. The size 133 appears in both arrays, so adding or removing a keyword means changing
// both declarations.
constexpr std::array<Keyword, 133> kUnsorted = {{
    {"BOOLEEN", SimpleType},
    {"BOOLEENS", SimpleType},
    {"CAR", SimpleType},
    {"CARACTERE", SimpleType},
    {"CARACTERES", SimpleType},
    {"CHAINE", SimpleType},
    {"CHAINES", SimpleType},
    {"ENTIER", SimpleType},
    {"ENTIERS", SimpleType},
    {"NON", Not},
    {"ET", MulOp},
    {"OU", AddOp},
    {"VRAI", BoolConst},
    {"FAUX", BoolConst},
    {"TANTQUE", Tantque},
    {"TQ", Tantque},
    {"FINTANTQUE", FinTantque},
    {"FTQ", FinTantque},
    {"SI", Si},
    {"NIL", Nil},
    {"ECRIRE", Ecrire},
    {"LIRE", Lire},
    {"SINON", Sinon},
    {"SOIT", Soit},
    {"SOIENT", Soit},
    {"FINSI", FinSi},
    {"FSI", FinSi},
    {"ALLOC_STRUCT", Action1},
    {"ALLOC_TAB", Action1},
    {"ALLOUER", Action1},
    {"CREERFILE", Action1},
    {"CREERNOEUD", Action1},
    {"CREERPILE", Action1},
    {"FERMER", Action1},
    {"LIBERER", Action1},
    {"LIBERERNOEUD", Action1},
    {"LIBER_STRUCT", Action1},
    {"LIBER_TAB", Action1},
    {"ALEACHAINE", Func1},
    {"ALEANOMBRE", Func1},
    {"DEGRE", Func1},
    {"FD", Func1},
    {"FG", Func1},
    {"FILEVIDE", Func1},
    {"INFO", Func1},
    {"LONGCHAINE", Func1},
    {"PERE", Func1},
    {"PILEVIDE", Func1},
    {"PRECEDENT", Func1},
    {"SUIVANT", Func1},
    {"VALEUR", Func1},
    {"ACTION", Action},
    {"ACTIONS", Action},
    {"FONCTION", Fonction},
    {"FONCTIONS", Fonction},
    {"AFF_ENTETE", Action3},
    {"AFF_FILS", Action3},
    {"AFF_INFOR", Action3},
    {"AFF_STRUCT", Action3},
    {"ECRIREDIR", Action3},
    {"LIREDIR", Action3},
    {"AFF_ELEMENT", AffElement},
    {"FILS", FilsInfor},
    {"INFOR", FilsInfor},
    {"ELEMENT", Element},
    {"CARACT", Func2},
    {"ENTETE", Func2},
    {"EXP", Func2},
    {"MAX", Func2},
    {"MIN", Func2},
    {"MOD", Func2},
    {"STRUCT", Func2},
    {"ARM", Arm},
    {"TABLEAU", Tableau},
    {"TABLEAUX", Tableau},
    {"VECTEUR", Tableau},
    {"VECTEURS", Tableau},
    {"CREER_ARB", Creation},
    {"CREER_ARM", Creation},
    {"CREER_FILE", Creation},
    {"CREER_LISTE", Creation},
    {"CREER_LISTEBI", Creation},
    {"CREER_PILE", Creation},
    {"INIT_STRUCT", Creation},
    {"INIT_TAB", Creation},
    {"INIT_VECT", Creation},
    {"UN", Un},
    {"UNE", Un},
    {"DES", Un},
    {"DEBUT", Debut},
    {"FIN", Fin},
    {"DE", De},
    {"ARB", MachineType},
    {"FILE", MachineType},
    {"FILES", MachineType},
    {"LISTE", MachineType},
    {"LISTEBI", MachineType},
    {"LISTES", MachineType},
    {"PILE", MachineType},
    {"PILES", MachineType},
    {"VERS", Vers},
    {"POINTEUR", Pointeur},
    {"POINTEURS", Pointeur},
    {"POUR", Pour},
    {"FINPOUR", FinPour},
    {"FPOUR", FinPour},
    {"STRUCTURE", Structure},
    {"STRUCTURES", Structure},
    {"AFF_ADR", Action2},
    {"AFF_ADRD", Action2},
    {"AFF_ADRG", Action2},
    {"AFF_DEGRE", Action2},
    {"AFF_FD", Action2},
    {"AFF_FG", Action2},
    {"AFF_INFO", Action2},
    {"AFF_PERE", Action2},
    {"AFF_VAL", Action2},
    {"DEFILER", Action2},
    {"DEPILER", Action2},
    {"EMPILER", Action2},
    {"ENFILER", Action2},
    {"APPEL", Appel},
    {"DYNAMIQUE", Dynamique},
    {"DYNAMIQUES", Dynamique},
    {"ECRIRESEQ", SeqFile},
    {"LIRESEQ", SeqFile},
    {"RAJOUTER", SeqFile},
    {"FICHIER", Fichier},
    {"FICHIERS", Fichier},
    {"BUFFER", Buffer},
    {"OUVRIR", Ouvrir},
    {"ALLOC_BLOC", FileFunc},
    {"FINFICH", FileFunc},
}};

// The sort runs during compilation, inside a constexpr lambda. string_view's "<" compares bytes,
// and "_" (0x5F) sorts after every upper-case letter. For example, "CREERFILE" comes before
// "CREER_ARB" because 'F' is less than '_'.
constexpr std::array<Keyword, 133> kSorted = [] {
  auto table = kUnsorted;
  std::sort(table.begin(), table.end(),
            [](const Keyword& a, const Keyword& b) { return a.word < b.word; });
  return table;
}();

}  // namespace

// The span refers to the sorted constant array, so it remains valid for the whole program.
std::span<const Keyword> keyword_table() {
  return kSorted;
}

std::optional<Tok> find_keyword(std::string_view upper_word) {
  // lower_bound needs the array sorted by the same byte comparison. It returns the first entry
  // whose word is not less than the one searched for.
  auto it = std::lower_bound(kSorted.begin(), kSorted.end(), upper_word,
                             [](const Keyword& k, std::string_view w) { return k.word < w; });
  // The equality test is needed because lower_bound returns an insertion point. "AFF" lands on
  // "AFF_ADR" and fails here, and a lower-case "si" is never matched.
  if (it != kSorted.end() && it->word == upper_word) return it->code;
  return std::nullopt;
}

}  // namespace ormel
