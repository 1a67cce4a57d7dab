/* Tableaux statiques et dynamiques : AFF_ELEMENT ecrit une case, ELEMENT la lit.
   Un tableau DYNAMIQUE n'existe qu'entre ALLOC_TAB et LIBER_TAB. */
SOIT
   V UN VECTEUR(5) DE ENTIERS;
   M UN TABLEAU(3, 3) DE ENTIERS;
   D UN TABLEAU(4) DYNAMIQUE DE CHAINES;
   I, J, S DES ENTIERS;
DEBUT
   POUR I := 1, 5
      AFF_ELEMENT(V[I], I * I)
   FPOUR;
   ECRIRE('Vecteur des carres : ', V);
   POUR I := 1, 3
      POUR J := 1, 3
         SI I = J :
            AFF_ELEMENT(M[I, J], 1)
         SINON
            AFF_ELEMENT(M[I, J], 0)
         FSI
      FPOUR
   FPOUR;
   S := 0;
   POUR I := 1, 3
      S := S + ELEMENT(M[I, I])
   FPOUR;
   ECRIRE('Trace de la matrice unite : ', S);
   ALLOC_TAB(D);
   AFF_ELEMENT(D[1], 'lundi');
   AFF_ELEMENT(D[2], 'mardi');
   ECRIRE(ELEMENT(D[1]), ' puis ', ELEMENT(D[2]));
   LIBER_TAB(D)
FIN
