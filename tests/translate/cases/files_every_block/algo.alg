{ Blocks of every shape: simple values, vectors, structures with a vector
  field, a header of every type, writes in place, at a block and at the end. }
SOIT
  FE UN FICHIER DE ENTIER ENTETE (ENTIER, BOOLEEN, CAR, CHAINE) BUFFER BE;
  FB UN FICHIER DE BOOLEEN BUFFER BB;
  FC UN FICHIER DE CAR BUFFER BC;
  FV UN FICHIER DE VECTEUR(3) DE ENTIERS BUFFER BV;
  FS UN FICHIER DE (CHAINE, TABLEAU(2) DE CAR, BOOLEEN) ENTETE (CAR) BUFFER BS;
  T UN VECTEUR(2) DE CAR;
  I, N UN ENTIER;
  K UN CAR;
DEBUT
  OUVRIR(FE, 'entiers', 'N');
  POUR I := -3, 3
    BE := I * 20000;
    ECRIRESEQ(FE, BE)
  FPOUR;
  AFF_ENTETE(FE, 1, 32767);
  AFF_ENTETE(FE, 2, VRAI);
  K := 'q';
  AFF_ENTETE(FE, 3, K);
  AFF_ENTETE(FE, 4, 'entete');
  ECRIRE(ALLOC_BLOC(FE), FINFICH(FE), ENTETE(FE, 1), ENTETE(FE, 4));
  FERMER(FE);
  OUVRIR(FE, 'entiers', 'A');
  ECRIRE(ENTETE(FE, 1), ENTETE(FE, 2), ENTETE(FE, 3), ENTETE(FE, 4), LONGCHAINE(ENTETE(FE, 4)));
  TANTQUE NON FINFICH(FE) :
    LIRESEQ(FE, BE);
    ECRIRE(BE)
  FTQ;
  BE := -1;
  ECRIREDIR(FE, BE, 8);
  LIREDIR(FE, N, 8);
  ECRIRE(N, ALLOC_BLOC(FE));
  FERMER(FE);
  OUVRIR(FB, 'booleens', 'N');
  BB := VRAI;
  RAJOUTER(FB, BB);
  BB := FAUX;
  RAJOUTER(FB, BB);
  OUVRIR(FB, 'booleens', 'A');
  LIRESEQ(FB, BB);
  ECRIRE(BB);
  LIRESEQ(FB, BB);
  ECRIRE(BB, FINFICH(FB));
  FERMER(FB);
  OUVRIR(FC, 'car', 'N');
  BC := 'x';
  RAJOUTER(FC, BC);
  BC := 'y';
  ECRIREDIR(FC, BC, 2);
  LIREDIR(FC, BC, 2);
  ECRIRE(BC);
  FERMER(FC);
  OUVRIR(FV, 'vecteurs', 'N');
  INIT_VECT(BV, [1, -2, 3]);
  ECRIRESEQ(FV, BV);
  INIT_VECT(BV, [100, 200, -300]);
  RAJOUTER(FV, BV);
  OUVRIR(FV, 'vecteurs', 'A');
  LIREDIR(FV, BV, 1);
  ECRIRE(BV);
  LIRESEQ(FV, BV);
  ECRIRE(BV);
  FERMER(FV);
  OUVRIR(FS, 'structures', 'N');
  AFF_ELEMENT(T[1], 'u');
  AFF_ELEMENT(T[2], 'v');
  INIT_STRUCT(BS, ['un', T, VRAI]);
  RAJOUTER(FS, BS);
  AFF_ELEMENT(T[1], 'w');
  INIT_STRUCT(BS, ['deux', T, FAUX]);
  RAJOUTER(FS, BS);
  K := 'h';
  AFF_ENTETE(FS, 1, K);
  FERMER(FS);
  OUVRIR(FS, 'structures', 'A');
  LIREDIR(FS, BS, 2);
  ECRIRE(BS, ENTETE(FS, 1));
  LIREDIR(FS, BS, 1);
  ECRIRE(BS);
  FERMER(FS)
FIN
