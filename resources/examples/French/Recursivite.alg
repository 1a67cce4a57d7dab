/* Recursivite : une fonction qui s'appelle elle-meme (factorielle, Fibonacci)
   et une action recursive (les tours de Hanoi). */
SOIT
   I UN ENTIER;
   FACT, FIBO DES FONCTIONS(ENTIER);
   HANOI UNE ACTION;
DEBUT
   POUR I := 0, 6
      ECRIRE(I, '! = ', FACT(I), '   fibo(', I, ') = ', FIBO(I))
   FPOUR;
   APPEL HANOI(3, 'A', 'C', 'B')
FIN

FONCTION FACT(N) : ENTIER
SOIT
   N UN ENTIER;
DEBUT
   SI N <= 1 :
      FACT := 1
   SINON
      FACT := N * FACT(N - 1)
   FSI
FIN

FONCTION FIBO(N) : ENTIER
SOIT
   N UN ENTIER;
DEBUT
   SI N < 2 :
      FIBO := N
   SINON
      FIBO := FIBO(N - 1) + FIBO(N - 2)
   FSI
FIN

ACTION HANOI(N, DEPART, ARRIVEE, AUTRE);
SOIT
   N UN ENTIER;
   DEPART, ARRIVEE, AUTRE DES CAR;
DEBUT
   SI N > 0 :
      APPEL HANOI(N - 1, DEPART, AUTRE, ARRIVEE);
      ECRIRE('Disque ', N, ' de ', DEPART, ' vers ', ARRIVEE);
      APPEL HANOI(N - 1, AUTRE, ARRIVEE, DEPART)
   FSI
FIN
