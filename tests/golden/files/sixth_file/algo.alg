SOIT F1, F2, F3, F4, F5, F6 DES FICHIERS DE CAR BUFFER B;
DEBUT
  OUVRIR(F1, 'f1', 'N');
  OUVRIR(F2, 'f2', 'N');
  OUVRIR(F3, 'f3', 'N');
  FERMER(F2);
  OUVRIR(F2, 'f2', 'A');
  OUVRIR(F4, 'f4', 'N');
  OUVRIR(F5, 'f5', 'N');
  OUVRIR(F1, 'autre', 'N');
  ECRIRE('cinq');
  OUVRIR(F6, 'f6', 'N')
FIN
