{ Names of the algorithm that are also names inside the file routines, and a string cut at
  its first micro sign when it is read back. }
SOIT
  FT UN FICHIER DE CHAINE BUFFER LIGNE;
  F, T, I UN ENTIER;
DEBUT
  F := 1;
  T := 2;
  OUVRIR(FT, 'lignes', 'N');
  LIGNE := 'premiere';
  ECRIRESEQ(FT, LIGNE);
  LIGNE := 'seconde µ fin';
  RAJOUTER(FT, LIGNE);
  OUVRIR(FT, 'lignes', 'A');
  POUR I := 2, 1, -1
    LIREDIR(FT, LIGNE, I);
    ECRIRE(LIGNE, LONGCHAINE(LIGNE), F, T)
  FPOUR;
  FERMER(FT)
FIN
