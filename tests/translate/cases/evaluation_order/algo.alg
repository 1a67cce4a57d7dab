{ Operands are computed left to right: a value computed before a call keeps what it was,
  whatever the call changes; a name is read when the executer reads it. }
SOIT
  L UN POINTEUR VERS UNE LISTE DE ENTIERS;
  X UN ENTIER;
  S UNE CHAINE;
  C UN CAR;
  E UNE STRUCTURE (ENTIER, ENTIER);
  Q UNE PILE DE ENTIERS;
  SOMME, INC UNE FONCTION(ENTIER);
  ALLONGE UNE FONCTION(CHAINE);
DEBUT
  CREER_LISTE(L, [4, 5, 6]);
  ECRIRE(VALEUR(SUIVANT(L)), SOMME(L), L = NIL);
  X := 1;
  ECRIRE(X + 0, INC(X), X);
  ECRIRE(MAX(X * 1, INC(X)), X);
  X := X * 1 + INC(X);
  ECRIRE(X);
  SI X - 0 < INC(X) : ECRIRE('plus petit') SINON ECRIRE('pas plus petit') FSI;
  S := 'ab';
  ECRIRE(S + '', ALLONGE(S), LONGCHAINE(S));
  SI CARACT(S, 1) = ALLONGE(S) : ECRIRE('egal') FSI;
  C := 'a';
  ECRIRE(CARACT(S, 2) = C, (X > 3) ET (INC(X) > 0), X);
  INIT_STRUCT(E, [X - 1, INC(X)]);
  ECRIRE(E, X);
  CREER_PILE(Q, [X * 1, INC(X), X]);
  TANTQUE NON PILEVIDE(Q) :
    DEPILER(Q, X);
    ECRIRE(X)
  FTQ
FIN
FONCTION SOMME(P) : ENTIER
SOIT P UN POINTEUR VERS UNE LISTE DE ENTIERS;
DEBUT
  SOMME := 0;
  TANTQUE P <> NIL :
    SOMME := SOMME + VALEUR(P);
    P := SUIVANT(P)
  FTQ
FIN
FONCTION INC(N) : ENTIER
SOIT N UN ENTIER;
DEBUT
  N := N + 10;
  INC := N
FIN
FONCTION ALLONGE(T) : CHAINE
SOIT T UNE CHAINE;
DEBUT
  T := T + 'x';
  ALLONGE := T
FIN
