/* POUR: a variable bound is read again at each test, an expression bound once; the step's
   sign is tested at each iteration; the body may change the loop variable. */
SOIT
  I, N, P, K DES ENTIERS;
DEBUT
  N := 3;
  POUR I := 1, N
    ECRIRE(I);
    SI I = 2 : N := 5 FSI
  FPOUR;
  N := 3;
  POUR I := 1, N + 0
    ECRIRE(I);
    N := 6
  FPOUR;
  POUR I := 10, 1, -3 ECRIRE(I) FPOUR;
  P := 2;
  K := 0;
  POUR I := 1, 8, P
    ECRIRE(I);
    SI I > 4 : P := -1 FSI;
    K := K + 1;
    SI K > 6 : P := 100 FSI
  FPOUR;
  POUR I := 1, 10
    I := I + 2;
    ECRIRE(I)
  FPOUR;
  ECRIRE(I);
  POUR I := 5, 1 ECRIRE('jamais') FPOUR;
  ECRIRE('fin', I)
FIN
