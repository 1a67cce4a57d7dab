/* Actions et fonctions : elles sont annoncees dans SOIT, ecrites apres le FIN.
   Les parametres passent dans les deux sens : ECHANGER modifie X et Y. */
SOIT
   X, Y DES ENTIERS;
   ECHANGER UNE ACTION;
   PGCD UNE FONCTION(ENTIER);
DEBUT
   X := 84;
   Y := 36;
   APPEL ECHANGER(X, Y);
   ECRIRE('Apres echange : ', X, ' ', Y);
   ECRIRE('PGCD(84, 36) = ', PGCD(X, Y));
   ECRIRE('MAX, MIN, EXP : ', MAX(X, Y), ' ', MIN(X, Y), ' ', EXP(2, 10))
FIN

ACTION ECHANGER(A, B);
SOIT
   A, B, T DES ENTIERS;
DEBUT
   T := A;
   A := B;
   B := T
FIN

FONCTION PGCD(A, B) : ENTIER
SOIT
   A, B, U, V, R DES ENTIERS;
DEBUT
   /* on travaille sur des copies : A et B sont rendus a l'appelant */
   U := A;
   V := B;
   TQ V <> 0
      R := MOD(U, V);
      U := V;
      V := R
   FTQ;
   PGCD := U
FIN
