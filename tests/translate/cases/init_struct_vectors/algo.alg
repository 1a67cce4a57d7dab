{ INIT_STRUCT fills a vector field with a whole vector: a copy, which later changes of the
  vector leave alone. }
SOIT
  S UNE STRUCTURE (CHAINE, TABLEAU(3) DE ENTIERS, BOOLEEN);
  D UNE STRUCTURE (TABLEAU(2) DE CAR, ENTIER) DYNAMIQUE;
  V UN VECTEUR(3) DE ENTIERS;
  T UN VECTEUR(2) DE CAR;
DEBUT
  INIT_VECT(V, [4, 5, 6]);
  INIT_STRUCT(S, ['abc', V, VRAI]);
  AFF_ELEMENT(V[1], 9);
  ECRIRE(S);
  INIT_STRUCT(S, ['xy', V, FAUX]);
  ECRIRE(S);
  ALLOC_STRUCT(D);
  INIT_VECT(T, ['a', 'b']);
  INIT_STRUCT(D, [T, 12]);
  ECRIRE(D);
  INIT_STRUCT(S, ['court']);
  ECRIRE(S)
FIN
