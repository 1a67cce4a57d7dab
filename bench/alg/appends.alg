/* Un texte construit morceau par morceau : 400000 ajouts d'un caractere. */
SOIT
  S UNE CHAINE;
  I, N DES ENTIERS;
DEBUT
  S := '';
  N := 400000;
  POUR I := 1, N
    S := S + 'a'
  FPOUR;
  ECRIRE(LONGCHAINE(S))
FIN
