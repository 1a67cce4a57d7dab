/* Arbres m-aires (ARM) : un noeud porte jusqu'a m valeurs (AFF_INFOR, INFOR)
   et m fils (AFF_FILS, FILS) ; AFF_DEGRE et DEGRE donnent le nombre de valeurs. */
SOIT
   RACINE, F DES POINTEURS VERS UN ARM(3) DE ENTIERS;
   I, J DES ENTIERS;
   SOMME UNE FONCTION(ENTIER);
DEBUT
   CREERNOEUD(RACINE);
   AFF_INFOR(RACINE, 1, 40);
   AFF_INFOR(RACINE, 2, 80);
   AFF_DEGRE(RACINE, 2);
   POUR I := 1, 3
      CREERNOEUD(F);
      POUR J := 1, 2
         AFF_INFOR(F, J, (I - 1) * 40 + J * 10)
      FPOUR;
      AFF_DEGRE(F, 2);
      AFF_FILS(RACINE, I, F);
      AFF_PERE(F, RACINE)
   FPOUR;
   ECRIRE('Degre de la racine : ', DEGRE(RACINE));
   ECRIRE('Premiere valeur du troisieme fils : ', INFOR(FILS(RACINE, 3), 1));
   ECRIRE('Somme de toutes les valeurs : ', SOMME(RACINE))
FIN

FONCTION SOMME(A) : ENTIER
SOIT
   A UN POINTEUR VERS UN ARM(3) DE ENTIERS;
   I, S DES ENTIERS;
DEBUT
   S := 0;
   SI A <> NIL :
      POUR I := 1, DEGRE(A)
         S := S + INFOR(A, I)
      FPOUR;
      POUR I := 1, 3
         S := S + SOMME(FILS(A, I))
      FPOUR
   FSI;
   SOMME := S
FIN
