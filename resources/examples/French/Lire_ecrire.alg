/* Lecture et ecriture : LIRE attend une donnee par valeur lue,
   ECRIRE affiche des textes et des valeurs de tout type simple. */
SOIT
   NOM UNE CHAINE;
   A, B DES ENTIERS;
   INITIALE UN CAR;
   PAIR UN BOOLEEN;
DEBUT
   ECRIRE('Votre nom ?');
   LIRE(NOM);
   ECRIRE('Deux nombres entiers ?');
   LIRE(A, B);
   INITIALE := CARACT(NOM, 1);
   PAIR := MOD(A + B, 2) = 0;
   ECRIRE('Bonjour ', NOM, ', initiale : ', INITIALE);
   ECRIRE('Somme : ', A + B, ' produit : ', A * B);
   ECRIRE('Quotient : ', A / B, ' reste : ', MOD(A, B));
   ECRIRE('Somme paire : ', PAIR)
FIN
