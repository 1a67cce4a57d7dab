SOIT X UN ENTIER;
DEBUT
	X := 5 ; { ok }
	X := X ~ 2
FIN
