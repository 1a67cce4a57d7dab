/* Reading and writing: READ waits for one value per variable,
   WRITE shows texts and values of every simple type. */
LET
   NAME : STRING;
   A, B : INTEGERS;
   INITIAL : CHAR;
   EVEN : BOOLEAN;
BEGIN
   WRITE('Your name?');
   READ(NAME);
   WRITE('Two integers?');
   READ(A, B);
   INITIAL := CHARACT(NAME, 1);
   EVEN := MOD(A + B, 2) = 0;
   WRITE('Hello ', NAME, ', initial: ', INITIAL);
   WRITE('Sum: ', A + B, ' product: ', A * B);
   WRITE('Quotient: ', A / B, ' remainder: ', MOD(A, B));
   WRITE('Even sum: ', EVEN)
END
