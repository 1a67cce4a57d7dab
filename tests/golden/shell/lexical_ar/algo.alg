DEBUT
  ECRIRE('سلام')
  X := 1                                                                                                                   
FIN
