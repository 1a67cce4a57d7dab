{ Characters and strings: comparisons, concatenation, CARACT, and literals that hold texts
  the English rewriting looks for. }
SOIT
  C, D DES CAR;
  S, T DES CHAINES;
  I UN ENTIER;
DEBUT
  C := 'b';
  D := 'abc';
  S := 'b';
  ECRIRE(C, D, C = S, C < 'c', D > C, S + C);
  T := 'Champ Pile vide Liste_de a__b ??! "quoted" back\slash ''';
  ECRIRE(T);
  ECRIRE('Un_ Une_ Des_ File d''attente vide Ecrire_x Aff_struct');
  S := '';
  POUR I := 1, LONGCHAINE(T)
    SI CARACT(T, I) = ' ' : S := S + '_' SINON S := S + CARACT(T, I) FSI
  FPOUR;
  ECRIRE(S, LONGCHAINE(S));
  ECRIRE('abc' < 'abd', 'ab' < 'abc', 'b' > 'abc', 'é' > 'z', 'x' = 'x', 'x' <> 'x');
  C := S;
  ECRIRE(C)
FIN
