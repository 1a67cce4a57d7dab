/* Every type read and accepted, then written back. */
SOIT
  B1, B2, B3, B4 DES BOOLEENS;
  C UN CAR;
  E1, E2 DES ENTIERS;
  S1, S2 DES CHAINES;
DEBUT
  LIRE(B1, B2, B3, B4, C);
  LIRE(E1, E2, S1, S2);
  ECRIRE(B1, B2, B3, B4, C, E1, E2, S1, S2, LONGCHAINE(S2))
FIN
