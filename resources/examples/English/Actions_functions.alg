/* Actions and functions: announced under LET, written after END.
   Parameters pass both ways: SWAP changes X and Y. */
LET
   X, Y : INTEGERS;
   SWAP : ACTION;
   GCD : FUNCTION(INTEGER);
BEGIN
   X := 84;
   Y := 36;
   CALL SWAP(X, Y);
   WRITE('After the swap: ', X, ' ', Y);
   WRITE('GCD(84, 36) = ', GCD(X, Y));
   WRITE('MAX, MIN, EXP: ', MAX(X, Y), ' ', MIN(X, Y), ' ', EXP(2, 10))
END

ACTION SWAP(A, B);
LET
   A, B, T : INTEGERS;
BEGIN
   T := A;
   A := B;
   B := T
END

FUNCTION GCD(A, B) : INTEGER
LET
   A, B, U, V, R : INTEGERS;
BEGIN
   /* work on copies: A and B go back to the caller */
   U := A;
   V := B;
   WH V <> 0
      R := MOD(U, V);
      U := V;
      V := R
   EWH;
   GCD := U
END
