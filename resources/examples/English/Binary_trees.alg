/* Binary search trees: ALLOCATE_NODE, ASS_NODE_VAL, ASS_LC, ASS_RC,
   ASS_PARENT and NODE_VALUE, LC, RC, PARENT. Inserting values read,
   searching, smallest value. */
LET
   ROOT, P, Q : POINTERS TO BST OF INTEGERS;
   V, I, WANTED : INTEGERS;
   FOUND : BOOLEAN;
BEGIN
   ROOT := NULL;
   WRITE('Seven integers?');
   FOR I := 1, 7
      READ(V);
      ALLOCATE_NODE(Q);
      ASS_NODE_VAL(Q, V);
      IF ROOT = NULL :
         ROOT := Q
      ELSE
         P := ROOT;
         FOUND := FALSE;
         WH NOT FOUND
            IF V < NODE_VALUE(P) :
               IF LC(P) = NULL :
                  ASS_LC(P, Q);
                  FOUND := TRUE
               ELSE
                  P := LC(P)
               ENDIF
            ELSE
               IF RC(P) = NULL :
                  ASS_RC(P, Q);
                  FOUND := TRUE
               ELSE
                  P := RC(P)
               ENDIF
            ENDIF
         EWH;
         ASS_PARENT(Q, P)
      ENDIF
   EFOR;
   WRITE('Value to look for?');
   READ(WANTED);
   P := ROOT;
   FOUND := FALSE;
   WH (P <> NULL) AND NOT FOUND
      IF WANTED = NODE_VALUE(P) :
         FOUND := TRUE
      ELSE
         IF WANTED < NODE_VALUE(P) :
            P := LC(P)
         ELSE
            P := RC(P)
         ENDIF
      ENDIF
   EWH;
   WRITE(WANTED, ' present: ', FOUND);
   P := ROOT;
   WH LC(P) <> NULL
      P := LC(P)
   EWH;
   WRITE('Smallest value: ', NODE_VALUE(P))
END
