/* Une liste de N maillons entiers, gardee vivante jusqu'a la fin. */
SOIT
  TETE, P DES POINTEURS VERS UNE LISTE DE ENTIERS;
  N, I DES ENTIERS;
DEBUT
  LIRE(N);
  TETE := NIL;
  POUR I := 1, N
    ALLOUER(P);
    AFF_VAL(P, I);
    AFF_ADR(P, TETE);
    TETE := P
  FPOUR;
  ECRIRE(N)
FIN
