/* Listes lineaires chainees : ALLOUER un maillon, AFF_VAL et AFF_ADR le remplissent,
   VALEUR et SUIVANT le lisent. Construction, parcours, insertion et suppression. */
SOIT
   TETE, P, Q DES POINTEURS VERS UNE LISTE DE ENTIERS;
   I UN ENTIER;
   AFFICHER UNE ACTION;
DEBUT
   TETE := NIL;
   POUR I := 5, 1, -1
      ALLOUER(P);
      AFF_VAL(P, I * 10);
      AFF_ADR(P, TETE);
      TETE := P
   FPOUR;
   APPEL AFFICHER(TETE);
   /* insertion de 25 apres le maillon qui porte 20 */
   P := TETE;
   TQ VALEUR(P) <> 20
      P := SUIVANT(P)
   FTQ;
   ALLOUER(Q);
   AFF_VAL(Q, 25);
   AFF_ADR(Q, SUIVANT(P));
   AFF_ADR(P, Q);
   APPEL AFFICHER(TETE);
   /* suppression du premier maillon */
   P := TETE;
   TETE := SUIVANT(TETE);
   LIBERER(P);
   APPEL AFFICHER(TETE)
FIN

ACTION AFFICHER(L);
SOIT
   L, P DES POINTEURS VERS UNE LISTE DE ENTIERS;
DEBUT
   /* L est rendu a l'appelant : on avance avec P pour ne pas perdre la tete */
   P := L;
   TQ P <> NIL
      ECRIRE(VALEUR(P));
      P := SUIVANT(P)
   FTQ;
   ECRIRE('---')
FIN
