/* Stacks: CREATESTACK, PUSH, POP and EMPTY_STACK.
   Checks that an expression read has matching brackets. */
LET
   P : STACK OF CHAR;
   TEXT : STRING;
   C, O : CHAR;
   I : INTEGER;
   BALANCED : BOOLEAN;
BEGIN
   WRITE('An expression with ( ) and [ ]?');
   READ(TEXT);
   CREATESTACK(P);
   BALANCED := TRUE;
   FOR I := 1, STRINGLENGTH(TEXT)
      C := CHARACT(TEXT, I);
      IF (C = '(') OR (C = '[') :
         PUSH(P, C)
      ENDIF;
      IF (C = ')') OR (C = ']') :
         IF EMPTY_STACK(P) :
            BALANCED := FALSE
         ELSE
            POP(P, O);
            IF ((C = ')') AND (O <> '(')) OR ((C = ']') AND (O <> '[')) :
               BALANCED := FALSE
            ENDIF
         ENDIF
      ENDIF
   EFOR;
   IF NOT EMPTY_STACK(P) :
      BALANCED := FALSE
   ENDIF;
   WRITE(TEXT, ' has matching brackets: ', BALANCED)
END
