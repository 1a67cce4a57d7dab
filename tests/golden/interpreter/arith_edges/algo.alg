/* Integer edge values, characters and strings mixed, booleans, standard functions. */
SOIT
  A, B, C, M, I, U DES ENTIERS;
  S, T, L1, L2 DES CHAINES;
  X UN CAR;
  V, W DES BOOLEENS;
DEBUT
  A := -7;
  B := 2;
  ECRIRE('div', A / B, 'mod', MOD(A, B), MOD(7, -2));
  M := 2147483647;
  ECRIRE(M + 1, M * 2, -M - 1);
  C := -M - 1;
  ECRIRE(C / (-1), MOD(C, -1), -C, +C);
  ECRIRE(EXP(2, 10), EXP(5, 0), EXP(3, -2), EXP(2, 31), EXP(2, 32), EXP(-3, 3));
  ECRIRE(MIN(A, B), MAX(A, B), ALEANOMBRE(1), ALEANOMBRE(0), ALEANOMBRE(-4));
  ECRIRE(LONGCHAINE(ALEACHAINE(5)), LONGCHAINE(ALEACHAINE(0)), LONGCHAINE(ALEACHAINE(-1)));
  S := 'abc';
  X := S;
  T := S + X;
  ECRIRE(S, X, T, LONGCHAINE(T), CARACT(T, 4), X + X);
  X := '';
  T := X;
  ECRIRE('[', X, ']', LONGCHAINE(T));
  V := VRAI;
  W := NON V;
  ECRIRE(V, W, V ET W, V OU W, W OU W, VRAI, FAUX, U);
  ECRIRE(S < 'abd', S < 'ab', 'ab' < S, S = 'abc', X = ' ', S # 'x', S <> S, 'b' > S);
  L1 := '';
  POUR I := 1, 255
    L1 := L1 + 'a'
  FPOUR;
  L2 := L1 + 'y';
  L1 := L1 + 'x';
  ECRIRE(L1 = L2, L1 < L2, LONGCHAINE(L1), CARACT(L1, 256))
FIN
