/* Strings: concatenation with +, STRINGLENGTH, CHARACT.
   Reverses a word read and tells whether it is a palindrome. */
LET
   WORD, REVERSED : STRINGS;
   I : INTEGER;
   C : CHAR;
BEGIN
   WRITE('A word?');
   READ(WORD);
   REVERSED := '';
   FOR I := STRINGLENGTH(WORD), 1, -1
      C := CHARACT(WORD, I);
      REVERSED := REVERSED + C
   EFOR;
   WRITE(WORD, ' has ', STRINGLENGTH(WORD), ' characters; reversed: ', REVERSED);
   IF REVERSED = WORD :
      WRITE('It is a palindrome')
   ELSE
      WRITE('It is not a palindrome')
   ENDIF
END
