/* Classic exercise: binary search in a sorted vector.
   Each step keeps the half that may still hold the value. */
LET
   V : ARRAY(10) OF INTEGERS;
   LOW, HIGH, MIDDLE, X : INTEGERS;
   FOUND : BOOLEAN;
BEGIN
   INIT_VECT(V, [2, 3, 5, 7, 11, 13, 17, 19, 23, 29]);
   WRITE('Value to look for?');
   READ(X);
   LOW := 1;
   HIGH := 10;
   FOUND := FALSE;
   WH (LOW <= HIGH) AND NOT FOUND
      MIDDLE := (LOW + HIGH) / 2;
      IF ELEMENT(V[MIDDLE]) = X :
         FOUND := TRUE
      ELSE
         IF ELEMENT(V[MIDDLE]) < X :
            LOW := MIDDLE + 1
         ELSE
            HIGH := MIDDLE - 1
         ENDIF
      ENDIF
   EWH;
   IF FOUND :
      WRITE(X, ' is at position ', MIDDLE)
   ELSE
      WRITE(X, ' is absent')
   ENDIF
END
