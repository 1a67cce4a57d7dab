/* Endless recursion ends in error 11 once the run-time memory budget is spent. */
SOIT
  R UN ENTIER;
  F UNE FONCTION(ENTIER);
DEBUT
  R := F(1);
  ECRIRE(R)
FIN

FONCTION F(N) : ENTIER
SOIT
  N UN ENTIER;
DEBUT
  F := F(N + 1)
FIN
