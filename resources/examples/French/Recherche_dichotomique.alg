/* Exercice classique : la recherche dichotomique dans un vecteur trie.
   A chaque pas, on garde la moitie qui peut encore contenir la valeur. */
SOIT
   V UN VECTEUR(10) DE ENTIERS;
   BAS, HAUT, MILIEU, X DES ENTIERS;
   TROUVE UN BOOLEEN;
DEBUT
   INIT_VECT(V, [2, 3, 5, 7, 11, 13, 17, 19, 23, 29]);
   ECRIRE('Valeur a chercher ?');
   LIRE(X);
   BAS := 1;
   HAUT := 10;
   TROUVE := FAUX;
   TQ (BAS <= HAUT) ET NON TROUVE
      MILIEU := (BAS + HAUT) / 2;
      SI ELEMENT(V[MILIEU]) = X :
         TROUVE := VRAI
      SINON
         SI ELEMENT(V[MILIEU]) < X :
            BAS := MILIEU + 1
         SINON
            HAUT := MILIEU - 1
         FSI
      FSI
   FTQ;
   SI TROUVE :
      ECRIRE(X, ' est a la position ', MILIEU)
   SINON
      ECRIRE(X, ' est absent')
   FSI
FIN
