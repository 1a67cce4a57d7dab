/* Chaines de caracteres : concatenation avec +, LONGCHAINE, CARACT.
   Retourne un mot lu et dit si c'est un palindrome. */
SOIT
   MOT, INVERSE DES CHAINES;
   I UN ENTIER;
   C UN CAR;
DEBUT
   ECRIRE('Un mot ?');
   LIRE(MOT);
   INVERSE := '';
   POUR I := LONGCHAINE(MOT), 1, -1
      C := CARACT(MOT, I);
      INVERSE := INVERSE + C
   FPOUR;
   ECRIRE(MOT, ' a ', LONGCHAINE(MOT), ' caracteres ; a l''envers : ', INVERSE);
   SI INVERSE = MOT :
      ECRIRE('C''est un palindrome')
   SINON
      ECRIRE('Ce n''est pas un palindrome')
   FSI
FIN
