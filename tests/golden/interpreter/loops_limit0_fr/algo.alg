/* Nested loops, and a loop of an action called inside a loop: the action's loop nests in the
   caller's. */
SOIT
  I, J, K DES ENTIERS;
  P UNE ACTION;
DEBUT
  K := 0;
  POUR I := 1, 3
    J := 0;
    TQ J < I :
      J := J + 1;
      K := K + J
    FTQ;
    SI K > 5 : ECRIRE(K) FSI;
    APPEL P(K)
  FPOUR;
  ECRIRE(I, J, K)
FIN

ACTION P(N);
SOIT
  N, X DES ENTIERS;
DEBUT
  X := 0;
  TQ X < 2 :
    X := X + 1
  FTQ;
  N := N + X
FIN
