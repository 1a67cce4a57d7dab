/* Fichiers de blocs avec en-tete : OUVRIR ('N' nouveau, 'A' ancien), ECRIRESEQ,
   LIRESEQ, LIREDIR, FINFICH, AFF_ENTETE, ENTETE, ALLOC_BLOC et FERMER.
   Les blocs passent par le BUFFER ; l'en-tete garde ici le nombre de blocs.
   Une chaine d'un bloc est completee par des blancs. */
SOIT
   F UN FICHIER DE (CHAINE, ENTIER) ENTETE (ENTIER) BUFFER B;
   NOM UNE CHAINE;
   I, NOTE DES ENTIERS;
DEBUT
   OUVRIR(F, 'notes.dat', 'N');
   ECRIRE('Trois noms et leurs notes ?');
   POUR I := 1, 3
      LIRE(NOM, NOTE);
      AFF_STRUCT(B, 1, NOM);
      AFF_STRUCT(B, 2, NOTE);
      ECRIRESEQ(F, B)
   FPOUR;
   AFF_ENTETE(F, 1, 3);
   FERMER(F);
   OUVRIR(F, 'notes.dat', 'A');
   ECRIRE('Blocs : ', ENTETE(F, 1));
   TQ NON FINFICH(F)
      LIRESEQ(F, B);
      ECRIRE(STRUCT(B, 1), ' : ', STRUCT(B, 2))
   FTQ;
   LIREDIR(F, B, 2);
   ECRIRE('Bloc 2 : ', B);
   ECRIRE('Prochain bloc libre : ', ALLOC_BLOC(F));
   FERMER(F)
FIN
