SOIT UnIdentificateurDeTrenteEtUnCar UN ENTIER;
DEBUT
FIN
