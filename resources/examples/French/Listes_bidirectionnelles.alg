/* Listes bidirectionnelles : chaque maillon connait son SUIVANT et son PRECEDENT
   (AFF_ADRD et AFF_ADRG). Parcours dans les deux sens. */
SOIT
   TETE, QUEUE, P DES POINTEURS VERS UNE LISTEBI DE CAR;
   MOT UNE CHAINE;
   I UN ENTIER;
   C UN CAR;
DEBUT
   MOT := 'ormel';
   TETE := NIL;
   QUEUE := NIL;
   POUR I := 1, LONGCHAINE(MOT)
      ALLOUER(P);
      C := CARACT(MOT, I);
      AFF_VAL(P, C);
      AFF_ADRD(P, NIL);
      AFF_ADRG(P, QUEUE);
      SI QUEUE = NIL :
         TETE := P
      SINON
         AFF_ADRD(QUEUE, P)
      FSI;
      QUEUE := P
   FPOUR;
   ECRIRE('De gauche a droite :');
   P := TETE;
   TQ P <> NIL
      ECRIRE(VALEUR(P));
      P := SUIVANT(P)
   FTQ;
   ECRIRE('De droite a gauche :');
   P := QUEUE;
   TQ P <> NIL
      ECRIRE(VALEUR(P));
      P := PRECEDENT(P)
   FTQ
FIN
