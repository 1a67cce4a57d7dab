/* Piles : CREERPILE, EMPILER, DEPILER et PILEVIDE.
   Verifie qu'une expression lue est bien parenthesee. */
SOIT
   P UNE PILE DE CAR;
   TEXTE UNE CHAINE;
   C, O DES CAR;
   I UN ENTIER;
   CORRECT UN BOOLEEN;
DEBUT
   ECRIRE('Une expression avec ( ) et [ ] ?');
   LIRE(TEXTE);
   CREERPILE(P);
   CORRECT := VRAI;
   POUR I := 1, LONGCHAINE(TEXTE)
      C := CARACT(TEXTE, I);
      SI (C = '(') OU (C = '[') :
         EMPILER(P, C)
      FSI;
      SI (C = ')') OU (C = ']') :
         SI PILEVIDE(P) :
            CORRECT := FAUX
         SINON
            DEPILER(P, O);
            SI ((C = ')') ET (O <> '(')) OU ((C = ']') ET (O <> '[')) :
               CORRECT := FAUX
            FSI
         FSI
      FSI
   FPOUR;
   SI NON PILEVIDE(P) :
      CORRECT := FAUX
   FSI;
   ECRIRE(TEXTE, ' est bien parenthesee : ', CORRECT)
FIN
