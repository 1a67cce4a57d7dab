/* Classic exercise: bubble sort of integers read into a vector.
   Neighbours in the wrong order are swapped until a pass swaps nothing. */
LET
   V : ARRAY(8) OF INTEGERS;
   I, X : INTEGERS;
   SWAPPED : BOOLEAN;
BEGIN
   WRITE('Eight integers?');
   READ(V);
   SWAPPED := TRUE;
   WH SWAPPED
      SWAPPED := FALSE;
      FOR I := 1, 7
         IF ELEMENT(V[I]) > ELEMENT(V[I + 1]) :
            X := ELEMENT(V[I]);
            ASS_ELEMENT(V[I], ELEMENT(V[I + 1]));
            ASS_ELEMENT(V[I + 1], X);
            SWAPPED := TRUE
         ENDIF
      EFOR
   EWH;
   WRITE('Sorted vector: ', V)
END
