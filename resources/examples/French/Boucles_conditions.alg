/* Boucles et conditions : POUR (avec ou sans pas), TANTQUE et SI ... SINON.
   Affiche les diviseurs d'un nombre lu, dit s'il est premier, puis compte a rebours. */
SOIT
   N, I, NB DES ENTIERS;
DEBUT
   ECRIRE('Un entier positif ?');
   LIRE(N);
   NB := 0;
   POUR I := 1, N
      SI MOD(N, I) = 0 :
         ECRIRE(I, ' divise ', N);
         NB := NB + 1
      FSI
   FPOUR;
   SI NB = 2 :
      ECRIRE(N, ' est premier')
   SINON
      ECRIRE(N, ' a ', NB, ' diviseurs')
   FSI;
   POUR I := 10, 0, -2
      ECRIRE(I)
   FPOUR;
   I := 1;
   TQ I < 1000
      I := I * 3
   FTQ;
   ECRIRE('Premiere puissance de 3 depassant 1000 : ', I)
FIN
