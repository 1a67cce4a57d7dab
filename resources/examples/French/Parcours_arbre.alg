/* Exercice classique : les parcours d'un arbre binaire. Prefixe, infixe et postfixe
   par des actions recursives ; parcours en largeur avec une file de noeuds. */
SOIT
   R UN POINTEUR VERS UN ARB DE ENTIERS;
   PREFIXE, INFIXE, POSTFIXE, LARGEUR DES ACTIONS;
DEBUT
   CREER_ARB(R, [50, 30, 70, 20, 40, 60, 80]);
   ECRIRE('Prefixe :');
   APPEL PREFIXE(R);
   ECRIRE('Infixe (ordre croissant) :');
   APPEL INFIXE(R);
   ECRIRE('Postfixe :');
   APPEL POSTFIXE(R);
   ECRIRE('En largeur :');
   APPEL LARGEUR(R)
FIN

ACTION PREFIXE(A);
SOIT
   A UN POINTEUR VERS UN ARB DE ENTIERS;
DEBUT
   SI A <> NIL :
      ECRIRE(INFO(A));
      APPEL PREFIXE(FG(A));
      APPEL PREFIXE(FD(A))
   FSI
FIN

ACTION INFIXE(A);
SOIT
   A UN POINTEUR VERS UN ARB DE ENTIERS;
DEBUT
   SI A <> NIL :
      APPEL INFIXE(FG(A));
      ECRIRE(INFO(A));
      APPEL INFIXE(FD(A))
   FSI
FIN

ACTION POSTFIXE(A);
SOIT
   A UN POINTEUR VERS UN ARB DE ENTIERS;
DEBUT
   SI A <> NIL :
      APPEL POSTFIXE(FG(A));
      APPEL POSTFIXE(FD(A));
      ECRIRE(INFO(A))
   FSI
FIN

ACTION LARGEUR(A);
SOIT
   A, N DES POINTEURS VERS UN ARB DE ENTIERS;
   F UNE FILE DE ARB DE ENTIERS;
DEBUT
   CREERFILE(F);
   SI A <> NIL :
      ENFILER(F, A)
   FSI;
   TQ NON FILEVIDE(F)
      DEFILER(F, N);
      ECRIRE(INFO(N));
      SI FG(N) <> NIL :
         ENFILER(F, FG(N))
      FSI;
      SI FD(N) <> NIL :
         ENFILER(F, FD(N))
      FSI
   FTQ
FIN
