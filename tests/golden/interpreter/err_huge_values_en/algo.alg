/* A string larger than the run-time memory budget is refused with error 11. */
SOIT
  S UNE CHAINE;
  T UN TABLEAU(1000, 1000) DE ENTIERS;
DEBUT
  AFF_ELEMENT(T[1000, 1000], 7);
  ECRIRE(ELEMENT(T[1000, 1000]));
  S := ALEACHAINE(2147483647)
FIN
