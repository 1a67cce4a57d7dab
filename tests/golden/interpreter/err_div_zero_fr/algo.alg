SOIT
  A, B DES ENTIERS;
DEBUT
  A := 5;
  B := 0;
  ECRIRE('x', A, A / B, 'jamais')
FIN
