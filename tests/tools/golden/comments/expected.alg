{ Comptage des diviseurs }
SOIT
    N, D, K DES ENTIERS; { les donnees }
DEBUT
    LIRE(N);
    K := 0; /* compteur
                    des diviseurs */
    POUR D := 1, N : { chaque candidat }
        SI MOD(N, D) = 0 :
            K := K + 1
            { un de plus }
        SINON
            { rien }
            ;
        FSI
    FPOUR;
    ECRIRE(K +
        { sans le nombre lui-meme }
        0) {fin}
FIN { principal }
/* apres le texte */
$ tout ce qui suit est ignore
  meme { ceci
