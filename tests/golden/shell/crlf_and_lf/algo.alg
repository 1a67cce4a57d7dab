SOIT X, Y, Z DES ENTIERS;
DEBUT
X := 1;Y := 2;
Z := 3 ?
