/*
 * ORMEL_OP_LIST is an X-macro whose entries pair an enumerator name with its spelling. It is
 * expanded here into OpCode and in op_code.cpp into the spelling array, both in list order. A
 * code's numeric value is therefore its position in the list, counted from 0, and also its index
 * in that array. Adding an op needs one entry, but inserting or moving one shifts the value of
 * every code after it. Spellings must all differ, since op_code_of returns the first exact,
 * case-sensitive match; "Creerpile" and "CREER_PILE" are two separate codes.
 */
#pragma once
// The operations of the quadruples: one table gives each its code and its spelling in the dump
// files and listings. The compiler emits codes, the dump reader reads spellings, the interpreter
// decodes codes (the dispatch loop itself runs Exec steps, instruction.h).

#include <cstdint>
#include <string_view>

namespace ormel {

// clang-format off
#define ORMEL_OP_LIST(X) \
  /* Interpreter */                   \
  X(Tque, "Tque")                     \
  X(Fintque, "Fintque")               \
  X(Itertq, "Itertq")                 \
  X(Si, "Si")                         \
  X(Pour, "Pour")                     \
  X(Fpour, "Fpour")                   \
  X(Iterp, "Iterp")                   \
  X(Init, ":=")                       \
  X(Aff, "Aff")                       \
  X(B, "B")                           \
  X(Br, "Br")                         \
  X(AddE, "+E")                       \
  X(SubE, "-E")                       \
  X(MulE, "*E")                       \
  X(DivE, "/E")                       \
  X(NegU, "-U")                       \
  X(PlusU, "+U")                      \
  X(Lt, "<")                          \
  X(Le, "<=")                         \
  X(Gt, ">")                          \
  X(Ge, ">=")                         \
  X(Sharp, "#")                       \
  X(Ne, "<>")                         \
  X(Eq, "=")                          \
  X(NotEq, "^=")                      \
  X(AddS, "+S")                       \
  X(Et, "ET")                         \
  X(Ou, "OU")                         \
  X(Non, "Non")                       \
  X(Ecrire, "Ecrire")                 \
  X(Lire, "Lire")                     \
  X(Proc, "Proc")                     \
  X(Appel, "Appel")                   \
  X(Ret, "Ret")                       \
  X(AleaNombre, "ALEANOMBRE")         \
  X(AleaChaine, "ALEACHAINE")         \
  X(LongChaine, "LONGCHAINE")         \
  X(Mod, "MOD")                       \
  X(Min, "MIN")                       \
  X(Max, "MAX")                       \
  X(Exp, "EXP")                       \
  X(Caract, "CARACT")                 \
  /* Lists and bidirectional lists */ \
  X(Allouer, "Allouer")               \
  X(AffAdr, "Aff_adr")                \
  X(AffAdrd, "Aff_adrd")              \
  X(AffAdrg, "Aff_adrg")              \
  X(AffVal, "Aff_val")                \
  X(Valeur, "Valeur")                 \
  X(Suivant, "Suivant")               \
  X(Precedent, "Precedent")           \
  X(Liberer, "Liberer")               \
  /* Stacks */                        \
  X(Creerpile, "Creerpile")           \
  X(Pilevide, "Pilevide")             \
  X(Empiler, "Empiler")               \
  X(Depiler, "Depiler")               \
  /* Queues */                        \
  X(Creerfile, "Creerfile")           \
  X(Filevide, "Filevide")             \
  X(Enfiler, "Enfiler")               \
  X(Defiler, "Defiler")               \
  /* Binary trees */                  \
  X(Creernoeud, "Creernoeud")         \
  X(Liberernoeud, "Liberernoeud")     \
  X(Fd, "Fd")                         \
  X(Fg, "Fg")                         \
  X(Pere, "Pere")                     \
  X(AffFg, "Aff_fg")                  \
  X(AffFd, "Aff_fd")                  \
  X(AffPere, "Aff_pere")              \
  X(Info, "Info")                     \
  X(AffInfo, "Aff_info")              \
  /* m-ary trees */                   \
  X(Fils, "Fils")                     \
  X(Degre, "Degre")                   \
  X(AffDegre, "Aff_degre")            \
  X(Infor, "Infor")                   \
  X(AffInfor, "Aff_infor")            \
  X(AffFils, "Aff_fils")              \
  /* Arrays */                        \
  X(Dt, "Dt")                         \
  X(AffElement, "Aff_element")        \
  X(Element, "Element")               \
  X(AllocTab, "Alloc_tab")            \
  X(LiberTab, "Liber_tab")            \
  /* Structures */                    \
  X(Ds, "Ds")                         \
  X(AffStruct, "AFF_STRUCT")          \
  X(Struct, "STRUCT")                 \
  X(AllocStruct, "Alloc_struct")      \
  X(LiberStruct, "Liber_struct")      \
  /* File machine */                  \
  X(Df, "Df")                         \
  X(Ouvrir, "Ouvrir")                 \
  X(Liredir, "LIREDIR")               \
  X(Ecriredir, "ECRIREDIR")           \
  X(Lireseq, "LIRESEQ")               \
  X(Rajouter, "RAJOUTER")             \
  X(Ecrireseq, "ECRIRESEQ")           \
  X(AffEntete, "AFF_ENTETE")          \
  X(Entete, "ENTETE")                 \
  X(AllocBloc, "Alloc_bloc")          \
  X(Finfich, "Finfich")               \
  X(Fermer, "Fermer")                 \
  /* Creation operations */           \
  X(InitVect, "INIT_VECT")            \
  X(InitTab, "INIT_TAB")              \
  X(InitStruct, "INIT_STRUCT")        \
  X(CreerListe, "CREER_LISTE")        \
  X(CreerListebi, "CREER_LISTEBI")    \
  X(CreerPile, "CREER_PILE")          \
  X(CreerFile, "CREER_FILE")          \
  X(CreerArb, "CREER_ARB")            \
  X(CreerArm, "CREER_ARM")            \
// clang-format on

enum class OpCode : std::uint8_t {
// Keeps only each entry's name, so the enumerators are numbered by position: Tque is 0, Fintque 1
// and Init 7.
#define ORMEL_OP_ENUM(name, spelling) name,
  // Unknown follows the list, so it is the last and largest enumerator. The list plus Unknown must
  // fit std::uint8_t, which allows at most 256 values.
  ORMEL_OP_LIST(ORMEL_OP_ENUM)
#undef ORMEL_OP_ENUM
  Unknown,  // a spelling the table lacks (a damaged dump or a hand-made program)
};

// With N listed ops, Unknown is N and kOpCodeCount is N + 1. op_code.cpp sizes its spelling array
// kOpCodeCount - 1, which gives N slots, one per listed op. Unknown's index therefore falls past
// the end, and that is how op_code_text returns an empty view for it.
inline constexpr int kOpCodeCount = static_cast<int>(OpCode::Unknown) + 1;

// The code of a spelling (exact, case-sensitive); Unknown when none.
OpCode op_code_of(std::string_view spelling);
// The spelling of a code ("" for Unknown).
std::string_view op_code_text(OpCode code);

}  // namespace ormel
