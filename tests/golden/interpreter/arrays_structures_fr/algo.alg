/* Static arrays and structures read, written, assigned as copies. */
SOIT
  T, U DES TABLEAUX(3) DE ENTIERS;
  M UN TABLEAU(2, 2) DE CAR;
  V UN VECTEUR(2) DE BOOLEENS;
  S1, S2 DES STRUCTURES(ENTIER, CHAINE, VECTEUR(2) DE ENTIERS);
DEBUT
  LIRE(T);
  U := T;
  AFF_ELEMENT(T[2], 20);
  ECRIRE(T, U);
  LIRE(M, V);
  ECRIRE(M, V, ELEMENT(M[2, 1]));
  LIRE(S1);
  S2 := S1;
  AFF_STRUCT(S1, 1, 99);
  ECRIRE(S1);
  ECRIRE(S2, STRUCT(S2, 2))
FIN
