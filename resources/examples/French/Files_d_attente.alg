/* Files d'attente : CREERFILE, ENFILER, DEFILER et FILEVIDE.
   Le premier entre est le premier sorti. */
SOIT
   F UNE FILE DE CHAINES;
   NOM UNE CHAINE;
   I UN ENTIER;
DEBUT
   CREERFILE(F);
   ECRIRE('Trois noms ?');
   POUR I := 1, 3
      LIRE(NOM);
      ENFILER(F, NOM)
   FPOUR;
   TQ NON FILEVIDE(F)
      DEFILER(F, NOM);
      ECRIRE('Servi : ', NOM)
   FTQ
FIN
