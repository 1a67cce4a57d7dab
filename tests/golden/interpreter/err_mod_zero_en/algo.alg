SOIT
  A, B DES ENTIERS;
DEBUT
  A := 5;
  B := 0;
  ECRIRE(A);
  A := MOD(A, B)
FIN
