/* Recursion: functions that call themselves (factorial, Fibonacci)
   and a recursive action (the towers of Hanoi). */
LET
   I : INTEGER;
   FACT, FIBO : FUNCTIONS(INTEGER);
   HANOI : ACTION;
BEGIN
   FOR I := 0, 6
      WRITE(I, '! = ', FACT(I), '   fibo(', I, ') = ', FIBO(I))
   EFOR;
   CALL HANOI(3, 'A', 'C', 'B')
END

FUNCTION FACT(N) : INTEGER
LET
   N : INTEGER;
BEGIN
   IF N <= 1 :
      FACT := 1
   ELSE
      FACT := N * FACT(N - 1)
   ENDIF
END

FUNCTION FIBO(N) : INTEGER
LET
   N : INTEGER;
BEGIN
   IF N < 2 :
      FIBO := N
   ELSE
      FIBO := FIBO(N - 1) + FIBO(N - 2)
   ENDIF
END

ACTION HANOI(N, SOURCE, TARGET, SPARE);
LET
   N : INTEGER;
   SOURCE, TARGET, SPARE : CHAR;
BEGIN
   IF N > 0 :
      CALL HANOI(N - 1, SOURCE, SPARE, TARGET);
      WRITE('Disk ', N, ' from ', SOURCE, ' to ', TARGET);
      CALL HANOI(N - 1, SPARE, TARGET, SOURCE)
   ENDIF
END
