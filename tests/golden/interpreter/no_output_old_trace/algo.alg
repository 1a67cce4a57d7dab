/* Writes nothing: empty results and data; a plain execution leaves the old trace alone. */
SOIT
  A UN ENTIER;
DEBUT
  A := 1
FIN
