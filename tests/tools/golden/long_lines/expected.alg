soit
    PREMIERE_VALEUR, DEUXIEME_VALEUR, TROISIEME_VALEUR, QUATRIEME_VALEUR des entiers;
    MESSAGE une chaine;
    RESULTAT_FINAL une fonction(entier);
debut
    lire(PREMIERE_VALEUR, DEUXIEME_VALEUR, TROISIEME_VALEUR, QUATRIEME_VALEUR);
    si vrai :
        si vrai :
            tantque faux :
                ecrire('Les valeurs lues sont : ', PREMIERE_VALEUR, DEUXIEME_VALEUR, TROISIEME_VALEUR,
                    QUATRIEME_VALEUR, RESULTAT_FINAL(PREMIERE_VALEUR + DEUXIEME_VALEUR * TROISIEME_VALEUR))
            ftq
        fsi
    fsi;
    QUATRIEME_VALEUR := PREMIERE_VALEUR + DEUXIEME_VALEUR + TROISIEME_VALEUR + PREMIERE_VALEUR + DEUXIEME_VALEUR +
        TROISIEME_VALEUR;
    MESSAGE := 'Une chaine assez longue pour ne plus tenir sur la ligne une fois decalee de quelques pas vers la';
    MESSAGE := 'une chaine ecrite
sur deux lignes'
fin
fonction RESULTAT_FINAL(PREMIERE_VALEUR) : entier
soit
    PREMIERE_VALEUR un entier;
debut
    RESULTAT_FINAL := PREMIERE_VALEUR
fin
