SOIT
  I, S, U DES ENTIERS;
DEBUT
  S := 0;
  POUR I := 1, 5
    S := S + I;
    SI I = 4 : S := S + U FSI
  FPOUR
FIN
