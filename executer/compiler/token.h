#pragma once
// Token codes of the scanner; their numbers are part of the language's definition.

namespace ormel {

enum class Tok : int {
  End = 0,
  Ident = 1,
  SimpleType = 2,  // BOOLEEN CAR CARACTERE CHAINE ENTIER and plurals
  Not = 3,         // NON ^
  MulOp = 4,       // * / & ET
  AddOp = 5,       // + - ! OU
  RelOp = 6,       // = < <= <> > >= # #= ^=
  LParen = 7,
  RParen = 8,
  Comma = 9,
  Colon = 10,
  Semicolon = 11,
  Dot = 12,
  Assign = 13,
  BoolConst = 14,   // VRAI FAUX
  Tantque = 15,     // TANTQUE TQ
  FinTantque = 16,  // FINTANTQUE FTQ
  Si = 17,
  Nil = 18,
  Ecrire = 19,
  Lire = 20,
  Sinon = 21,
  Number = 22,
  Soit = 23,   // SOIT SOIENT
  FinSi = 24,  // FINSI FSI
  String = 25,
  Action1 = 26,   // one-parameter machine actions
  Func1 = 27,     // one-argument functions
  Action = 28,    // ACTION ACTIONS
  Fonction = 29,  // FONCTION FONCTIONS
  Action3 = 30,   // three-parameter actions
  AffElement = 31,
  FilsInfor = 32,  // FILS INFOR
  Element = 33,
  Func2 = 34,  // two-argument functions
  Arm = 35,
  Tableau = 36,  // TABLEAU TABLEAUX VECTEUR VECTEURS
  LBracket = 37,
  RBracket = 38,
  Creation = 39,  // creation operations
  Un = 40,        // UN UNE DES
  Debut = 41,
  Fin = 42,
  De = 43,
  MachineType = 44,  // ARB FILE FILES LISTE LISTEBI LISTES PILE PILES
  Vers = 45,
  Pointeur = 46,
  Pour = 47,
  FinPour = 48,  // FINPOUR FPOUR
  Structure = 49,
  Action2 = 50,  // two-parameter machine actions
  Appel = 51,
  Dynamique = 52,
  SeqFile = 53,  // ECRIRESEQ LIRESEQ RAJOUTER
  Fichier = 54,
  Buffer = 55,
  Ouvrir = 56,
  FileFunc = 57,  // ALLOC_BLOC FINFICH
};

}  // namespace ormel
