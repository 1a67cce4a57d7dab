/* Loops and conditions: FOR (with or without a step), WHILE and
   IF ... ELSE. Shows the divisors of a number read, tells whether it
   is prime, then counts down. */
LET
   N, I, COUNT : INTEGERS;
BEGIN
   WRITE('A positive integer?');
   READ(N);
   COUNT := 0;
   FOR I := 1, N
      IF MOD(N, I) = 0 :
         WRITE(I, ' divides ', N);
         COUNT := COUNT + 1
      ENDIF
   EFOR;
   IF COUNT = 2 :
      WRITE(N, ' is prime')
   ELSE
      WRITE(N, ' has ', COUNT, ' divisors')
   ENDIF;
   FOR I := 10, 0, -2
      WRITE(I)
   EFOR;
   I := 1;
   WH I < 1000
      I := I * 3
   EWH;
   WRITE('First power of 3 above 1000: ', I)
END
