{ Search trees built by the creation operations: keys of every simple type, structures keyed
  by their first field, doubles left out, m-ary nodes that fill before they get children. }
SOIT
  A UN POINTEUR VERS UN ARB DE ENTIERS;
  AC UN POINTEUR VERS UN ARB DE CAR;
  AB UN POINTEUR VERS UN ARB DE BOOLEENS;
  AS UN POINTEUR VERS UN ARB DE (CHAINE, ENTIER);
  M UN POINTEUR VERS UN ARM(4) DE ENTIERS;
  MS UN POINTEUR VERS UN ARM(3) DE CHAINES;
  E UNE STRUCTURE (CHAINE, ENTIER);
  I UN ENTIER;
  PARCOURIR UNE ACTION;
DEBUT
  CREER_ARB(A, [50, -3, 70, 50, 60, -10, 0, 80, 70]);
  APPEL PARCOURIR(A);
  ECRIRE(INFO(PERE(FD(FG(A)))), FD(FD(FD(A))) = NIL);
  CREER_ARB(AC, ['m', 'Z', 'z', 'a', 'm']);
  ECRIRE(INFO(AC), INFO(FG(AC)), INFO(FD(FG(AC))), INFO(FD(AC)));
  CREER_ARB(AB, [FAUX, VRAI, FAUX]);
  ECRIRE(INFO(AB), INFO(FD(AB)), FG(AB) = NIL);
  INIT_STRUCT(E, ['milieu', 1]);
  CREER_ARB(AS, [E, ['avant', 2], ['apres', 3], ['milieu', 4], ['', 5]]);
  ECRIRE(STRUCT(INFO(AS), 2), STRUCT(INFO(FG(AS)), 2), STRUCT(INFO(FG(FG(AS))), 2));
  ECRIRE(STRUCT(INFO(FG(FG(FG(AS)))), 2), FD(AS) = NIL);
  CREER_ARM(M, [40, 20, 60, 10, 30, 50, 70, 45, 20, 65, 5]);
  ECRIRE(DEGRE(M), INFOR(M, 1), INFOR(M, 2), INFOR(M, 3));
  POUR I := 1, 4
    SI FILS(M, I) <> NIL :
      ECRIRE(I, DEGRE(FILS(M, I)), INFOR(FILS(M, I), 1))
    FSI
  FPOUR;
  CREER_ARM(MS, ['moyen', 'grand', 'petit', 'bas', 'moyen', 'zero']);
  ECRIRE(DEGRE(MS), INFOR(MS, 1), INFOR(MS, 2), INFOR(FILS(MS, 1), 1), INFOR(FILS(MS, 3), 1));
  CREER_ARM(M, [7]);
  ECRIRE(DEGRE(M), FILS(M, 1) = NIL)
FIN

ACTION PARCOURIR(N);
SOIT N UN POINTEUR VERS UN ARB DE ENTIERS;
DEBUT
  SI N <> NIL :
    APPEL PARCOURIR(FG(N));
    ECRIRE(INFO(N));
    APPEL PARCOURIR(FD(N))
  FSI
FIN
