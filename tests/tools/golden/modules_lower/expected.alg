soit
L une liste;
P un pointeur vers une liste de entier;
soit
S une structure(entier, chaine);
Remplir une action;
Somme une fonction(entier);
debut
appel Remplir;
ecrire(Somme(3))
fin
action Remplir;
debut
creer_liste(L, [1, 2, 3]);
allouer(P);
aff_val(P, -4)
fin
fonction Somme(X) : entier;
soit
X un entier;
debut
Somme := X + 000123
fin
