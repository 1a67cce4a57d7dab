DEBUT
  B := 1
FIN
