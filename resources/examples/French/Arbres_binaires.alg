/* Arbres binaires de recherche : CREERNOEUD, AFF_INFO, AFF_FG, AFF_FD, AFF_PERE,
   et INFO, FG, FD, PERE. Insertion de valeurs lues, recherche, plus petite valeur. */
SOIT
   RACINE, P, Q DES POINTEURS VERS UN ARB DE ENTIERS;
   V, I, CHERCHE DES ENTIERS;
   TROUVE UN BOOLEEN;
DEBUT
   RACINE := NIL;
   ECRIRE('Sept entiers ?');
   POUR I := 1, 7
      LIRE(V);
      CREERNOEUD(Q);
      AFF_INFO(Q, V);
      SI RACINE = NIL :
         RACINE := Q
      SINON
         P := RACINE;
         TROUVE := FAUX;
         TQ NON TROUVE
            SI V < INFO(P) :
               SI FG(P) = NIL :
                  AFF_FG(P, Q);
                  TROUVE := VRAI
               SINON
                  P := FG(P)
               FSI
            SINON
               SI FD(P) = NIL :
                  AFF_FD(P, Q);
                  TROUVE := VRAI
               SINON
                  P := FD(P)
               FSI
            FSI
         FTQ;
         AFF_PERE(Q, P)
      FSI
   FPOUR;
   ECRIRE('Valeur a chercher ?');
   LIRE(CHERCHE);
   P := RACINE;
   TROUVE := FAUX;
   TQ (P <> NIL) ET NON TROUVE
      SI CHERCHE = INFO(P) :
         TROUVE := VRAI
      SINON
         SI CHERCHE < INFO(P) :
            P := FG(P)
         SINON
            P := FD(P)
         FSI
      FSI
   FTQ;
   ECRIRE(CHERCHE, ' present : ', TROUVE);
   P := RACINE;
   TQ FG(P) <> NIL
      P := FG(P)
   FTQ;
   ECRIRE('Plus petite valeur : ', INFO(P))
FIN
