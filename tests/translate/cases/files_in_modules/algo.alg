{ Files inside modules: a file given to an action and opened again there, local files of an
  action and of a function (each call starts with its files closed), a boolean header read in
  a condition, Arabic text in a block and in the header read back, the last block found with
  ALLOC_BLOC, and names that are also names of the file routines. }
SOIT
  F UN FICHIER DE CHAINE ENTETE (BOOLEEN, ENTIER, CHAINE) BUFFER LIGNE;
  COPIER UNE ACTION;
  SOMME UNE FONCTION (ENTIER);
  FIC_OUVRIR, FIC_TAILLE, I UN ENTIER;
DEBUT
  OUVRIR(F, 'textes', 'N');
  LIGNE := 'مرحبا بالعالم';
  ECRIRESEQ(F, LIGNE);
  LIGNE := 'ligne deux';
  RAJOUTER(F, LIGNE);
  AFF_ENTETE(F, 1, VRAI);
  AFF_ENTETE(F, 2, 2);
  AFF_ENTETE(F, 3, 'عنوان');
  FERMER(F);
  APPEL COPIER(F);
  APPEL COPIER(F);
  FIC_OUVRIR := 0;
  POUR I := 1, 2
    FIC_TAILLE := SOMME(I);
    FIC_OUVRIR := FIC_OUVRIR + FIC_TAILLE
  FPOUR;
  ECRIRE(FIC_OUVRIR)
FIN
ACTION COPIER(G);
SOIT
  G UN FICHIER DE CHAINE ENTETE (BOOLEEN, ENTIER, CHAINE) BUFFER X;
  H UN FICHIER DE ENTIER BUFFER N;
DEBUT
  OUVRIR(G, 'textes', 'A');
  SI ENTETE(G, 1) :
    ECRIRE(ENTETE(G, 3), LONGCHAINE(ENTETE(G, 3)))
  FSI;
  OUVRIR(H, 'longueurs', 'N');
  TANTQUE NON FINFICH(G) :
    LIRESEQ(G, X);
    N := LONGCHAINE(X);
    RAJOUTER(H, N)
  FTQ;
  AFF_ENTETE(G, 2, ENTETE(G, 2) + 1);
  FERMER(G);
  LIREDIR(H, N, ALLOC_BLOC(H) - 1);
  ECRIRE(X, N);
  FERMER(H)
FIN
FONCTION SOMME(K) : ENTIER;
SOIT
  K, V UN ENTIER;
  E UN FICHIER DE ENTIER BUFFER B;
DEBUT
  OUVRIR(E, 'longueurs', 'A');
  SOMME := 0;
  TANTQUE NON FINFICH(E) :
    LIRESEQ(E, V);
    SOMME := SOMME + V * K
  FTQ;
  FERMER(E)
FIN
