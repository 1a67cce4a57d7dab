/* Parameters pass both ways, also into an argument without value; a function's result; a
   recursive function; characters and strings mix; NIL goes to a list parameter. */
SOIT
  X, Y, Z, R DES ENTIERS;
  C UN CAR;
  S UNE CHAINE;
  L UNE LISTE DE ENTIERS;
  ECHANGER, REMPLIR, MOT, VIDE DES ACTIONS;
  FACT UNE FONCTION(ENTIER);
DEBUT
  X := 1;
  Y := 2;
  APPEL ECHANGER(X, Y);
  ECRIRE(X, Y);
  APPEL REMPLIR(Z);
  ECRIRE(Z);
  R := FACT(5);
  ECRIRE(R, FACT(1));
  C := 'q';
  APPEL MOT(C);
  S := 'abc';
  APPEL MOT(S);
  ECRIRE(C, S);
  APPEL VIDE(NIL);
  L := NIL;
  APPEL VIDE(L)
FIN

ACTION ECHANGER(A, B);
SOIT
  A, B, T DES ENTIERS;
DEBUT
  T := A;
  A := B;
  B := T
FIN

ACTION REMPLIR(A);
SOIT
  A UN ENTIER;
DEBUT
  A := 42
FIN

FONCTION FACT(N) : ENTIER
SOIT
  N UN ENTIER;
DEBUT
  SI N <= 1 :
    FACT := 1
  SINON
    FACT := N * FACT(N - 1)
  FSI
FIN

ACTION MOT(M);
SOIT
  M UNE CHAINE;
DEBUT
  M := M + 'z'
FIN

ACTION VIDE(P);
SOIT
  P UNE LISTE DE ENTIERS;
DEBUT
  SI P = NIL : ECRIRE('nil') FSI
FIN
