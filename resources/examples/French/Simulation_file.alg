/* Exercice classique : la simulation d'un guichet. Les clients arrivent aux instants
   donnes, sont servis un par un (3 minutes chacun) dans l'ordre d'arrivee ;
   on calcule l'attente moyenne. */
SOIT
   ARRIVEES UN VECTEUR(6) DE ENTIERS;
   F UNE FILE DE ENTIERS;
   T, I, CLIENT, FIN_SERVICE, ATTENTE DES ENTIERS;
DEBUT
   INIT_VECT(ARRIVEES, [0, 1, 2, 8, 9, 20]);
   CREERFILE(F);
   I := 1;
   FIN_SERVICE := 0;
   ATTENTE := 0;
   POUR T := 0, 30
      TQ (I <= 6) ET (ELEMENT(ARRIVEES[MIN(I, 6)]) = T)
         ENFILER(F, I);
         I := I + 1
      FTQ;
      SI (T >= FIN_SERVICE) ET NON FILEVIDE(F) :
         DEFILER(F, CLIENT);
         ATTENTE := ATTENTE + T - ELEMENT(ARRIVEES[CLIENT]);
         ECRIRE('Instant ', T, ' : client ', CLIENT, ' au guichet');
         FIN_SERVICE := T + 3
      FSI
   FPOUR;
   ECRIRE('Attente moyenne (minutes) : ', ATTENTE / 6)
FIN
