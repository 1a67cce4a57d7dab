/* Static and dynamic arrays: ASS_ELEMENT writes a cell, ELEMENT reads it.
   A DYNAMIC array exists only between ALLOC_ARRAY and FREE_ARRAY. */
LET
   V : ARRAY(5) OF INTEGERS;
   M : ARRAY(3, 3) OF INTEGERS;
   D : ARRAY(4) DYNAMIC OF STRINGS;
   I, J, S : INTEGERS;
BEGIN
   FOR I := 1, 5
      ASS_ELEMENT(V[I], I * I)
   EFOR;
   WRITE('Vector of squares: ', V);
   FOR I := 1, 3
      FOR J := 1, 3
         IF I = J :
            ASS_ELEMENT(M[I, J], 1)
         ELSE
            ASS_ELEMENT(M[I, J], 0)
         ENDIF
      EFOR
   EFOR;
   S := 0;
   FOR I := 1, 3
      S := S + ELEMENT(M[I, I])
   EFOR;
   WRITE('Trace of the unit matrix: ', S);
   ALLOC_ARRAY(D);
   ASS_ELEMENT(D[1], 'Monday');
   ASS_ELEMENT(D[2], 'Tuesday');
   WRITE(ELEMENT(D[1]), ' then ', ELEMENT(D[2]));
   FREE_ARRAY(D)
END
