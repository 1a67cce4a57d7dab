/* Premier algorithme : une declaration, une boucle POUR et deux ECRIRE. */
SOIT
   N, I, F UN ENTIER;
DEBUT
   ECRIRE('Bonjour !');
   N := 10;
   F := 1;
   POUR I := 1, N
      F := F * 2
   FPOUR;
   ECRIRE('2 puissance 10 = ', F)
FIN
