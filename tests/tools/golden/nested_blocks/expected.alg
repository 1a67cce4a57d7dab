SOIT
   i, j, n DES ENTIERS;
   b UN BOOLEEN;
DEBUT
   LIRE(n);
   i := 0;
   b := FAUX;
   TANTQUE i < n :
      i := i + 1;
      SI MOD(i, 2) = 0 :
         POUR j := 1, i, 2 :
            SI j > 3 :
               ECRIRE(j)
            SINON
               ;
               ECRIRE(-j)
            FSI
         FPOUR
      SINON
         SI i = 5 :
            b := VRAI;;
         SINON
            b := NON b
         FSI
      FSI
   FTQ;
   SI b ET (n >= 10) OU NON (i <> n)
      i := -(i - 1)
   FSI
FIN
