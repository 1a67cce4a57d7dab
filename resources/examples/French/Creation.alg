/* Operations de creation : une liste de valeurs entre crochets remplit en une fois
   une liste, une liste bidirectionnelle, une pile, une file, un arbre de recherche
   binaire ou m-aire, un vecteur, un tableau ou une structure. */
SOIT
   L UN POINTEUR VERS UNE LISTE DE ENTIERS;
   LB UN POINTEUR VERS UNE LISTEBI DE CHAINES;
   P UNE PILE DE ENTIERS;
   F UNE FILE DE CAR;
   A UN POINTEUR VERS UN ARB DE ENTIERS;
   M UN POINTEUR VERS UN ARM(3) DE ENTIERS;
   V UN VECTEUR(4) DE ENTIERS;
   T UN TABLEAU(2, 3) DE ENTIERS;
   S UNE STRUCTURE (CHAINE, ENTIER);
   X UN ENTIER;
   C UN CAR;
DEBUT
   CREER_LISTE(L, [3, 1, 4, 1, 5]);
   ECRIRE('Deuxieme maillon : ', VALEUR(SUIVANT(L)));
   CREER_LISTEBI(LB, ['un', 'deux', 'trois']);
   ECRIRE('Avant le deuxieme : ', VALEUR(PRECEDENT(SUIVANT(LB))));
   CREER_PILE(P, [10, 20, 30]);
   DEPILER(P, X);
   ECRIRE('Sommet de la pile : ', X);
   CREER_FILE(F, ['a', 'b', 'c']);
   DEFILER(F, C);
   ECRIRE('Tete de la file : ', C);
   CREER_ARB(A, [50, 30, 70, 20]);
   ECRIRE('Racine et fils gauche : ', INFO(A), ' ', INFO(FG(A)));
   CREER_ARM(M, [50, 30, 70, 20, 90]);
   ECRIRE('Nombre de valeurs de la racine : ', DEGRE(M));
   INIT_VECT(V, [7, 8, 9, 10]);
   INIT_TAB(T, [1, 2, 3, 4, 5, 6]);
   ECRIRE(V, T);
   INIT_STRUCT(S, ['Ormel', 2026]);
   ECRIRE(S)
FIN
