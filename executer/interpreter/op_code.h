#pragma once
// Operation codes, decoded once from the quadruple's text when a module is loaded: the
// interpreter's own operations, then the machine groups, which run through the machine table.
// The dispatch loop itself runs Exec codes (instruction.h), chosen from these at load.

#include <cstdint>
#include <string_view>

namespace ormel {

enum class OpCode : std::uint8_t {
  // Interpreter.
  Tque,
  Fintque,
  Itertq,
  Si,
  Pour,
  Fpour,
  Iterp,
  Init /* ":=" */,
  Aff,
  B,
  Br,
  AddE,
  SubE,
  MulE,
  DivE,
  NegU,
  PlusU,
  Lt,
  Le,
  Gt,
  Ge,
  Sharp /* "#" */,
  Ne /* "<>" */,
  Eq,
  NotEq /* "^=" */,
  AddS,
  Et,
  Ou,
  Non,
  Ecrire,
  Lire,
  Proc,
  Appel,
  Ret,
  AleaNombre,
  AleaChaine,
  LongChaine,
  Mod,
  Min,
  Max,
  Exp,
  Caract,
  // Lists and bidirectional lists.
  Allouer,
  AffAdr,
  AffAdrd,
  AffAdrg,
  AffVal,
  Valeur,
  Suivant,
  Precedent,
  Liberer,
  // Stacks.
  Creerpile,
  Pilevide,
  Empiler,
  Depiler,
  // Queues.
  Creerfile,
  Filevide,
  Enfiler,
  Defiler,
  // Binary trees.
  Creernoeud,
  Liberernoeud,
  Fd,
  Fg,
  Pere,
  AffFg,
  AffFd,
  AffPere,
  Info,
  AffInfo,
  // m-ary trees.
  Fils,
  Degre,
  AffDegre,
  Infor,
  AffInfor,
  AffFils,
  // Arrays.
  Dt,
  AffElement,
  Element,
  AllocTab,
  LiberTab,
  // Structures.
  Ds,
  AffStruct,
  Struct,
  AllocStruct,
  LiberStruct,
  // File machine.
  Df,
  Ouvrir,
  Liredir,
  Ecriredir,
  Lireseq,
  Rajouter,
  Ecrireseq,
  AffEntete,
  Entete,
  AllocBloc,
  Finfich,
  Fermer,
  // Creation operations.
  InitVect,
  InitTab,
  InitStruct,
  CreerListe,
  CreerListebi,
  CreerPile,
  CreerFile,
  CreerArb,
  CreerArm,
  Unknown,
};

inline constexpr int kOpCodeCount = static_cast<int>(OpCode::Unknown) + 1;

// The code of an op text (exact, case-sensitive); Unknown when none.
OpCode op_code_of(std::string_view text);
// The op text of a code ("" for Unknown).
std::string_view op_code_text(OpCode code);

}  // namespace ormel
