/* First algorithm: a declaration, a FOR loop and two WRITE statements. */
LET
   N, I, F : INTEGER;
BEGIN
   WRITE('Hello!');
   N := 10;
   F := 1;
   FOR I := 1, N
      F := F * 2
   EFOR;
   WRITE('2 to the power 10 = ', F)
END
