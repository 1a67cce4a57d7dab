/* Exercice classique : le tri a bulles d'un vecteur d'entiers lus.
   On echange deux voisins mal places jusqu'a ce qu'un passage n'echange plus rien. */
SOIT
   V UN VECTEUR(8) DE ENTIERS;
   I, X DES ENTIERS;
   ECHANGE UN BOOLEEN;
DEBUT
   ECRIRE('Huit entiers ?');
   LIRE(V);
   ECHANGE := VRAI;
   TQ ECHANGE
      ECHANGE := FAUX;
      POUR I := 1, 7
         SI ELEMENT(V[I]) > ELEMENT(V[I + 1]) :
            X := ELEMENT(V[I]);
            AFF_ELEMENT(V[I], ELEMENT(V[I + 1]));
            AFF_ELEMENT(V[I + 1], X);
            ECHANGE := VRAI
         FSI
      FPOUR
   FTQ;
   ECRIRE('Vecteur trie : ', V)
FIN
