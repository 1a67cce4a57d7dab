/* Characters and strings mix in calls: a character variable comes back holding one character,
   a character formal given a string sees its first character, and the string keeps its text
   unless the action changes that character. */
SOIT
  C UN CAR;
  S, T UNE CHAINE;
  ALLONGER, VOIR, CHANGER DES ACTIONS;
DEBUT
  C := 'q';
  APPEL ALLONGER(C);
  ECRIRE(C, C = 'q', C + '!');
  S := 'abc';
  APPEL VOIR(S);
  ECRIRE(S);
  T := 'xyz';
  APPEL CHANGER(T);
  ECRIRE(T)
FIN

ACTION ALLONGER(M);
SOIT
  M UNE CHAINE;
DEBUT
  M := M + 'z';
  ECRIRE(M)
FIN

ACTION VOIR(K);
SOIT
  K UN CAR;
DEBUT
  ECRIRE(K, K = 'a', K + '!')
FIN

ACTION CHANGER(K);
SOIT
  K UN CAR;
DEBUT
  K := 'w'
FIN
