/* M-ary trees (MST): a node holds up to m values (ASS_NODE_VAL_MST,
   NODE_VALUE_MST) and m children (ASS_CHILD, CHILD); ASS_DEGREE and
   DEGREE give the number of values. */
LET
   ROOT, F : POINTERS TO MST(3) OF INTEGERS;
   I, J : INTEGERS;
   SUM : FUNCTION(INTEGER);
BEGIN
   ALLOCATE_NODE(ROOT);
   ASS_NODE_VAL_MST(ROOT, 1, 40);
   ASS_NODE_VAL_MST(ROOT, 2, 80);
   ASS_DEGREE(ROOT, 2);
   FOR I := 1, 3
      ALLOCATE_NODE(F);
      FOR J := 1, 2
         ASS_NODE_VAL_MST(F, J, (I - 1) * 40 + J * 10)
      EFOR;
      ASS_DEGREE(F, 2);
      ASS_CHILD(ROOT, I, F);
      ASS_PARENT(F, ROOT)
   EFOR;
   WRITE('Degree of the root: ', DEGREE(ROOT));
   WRITE('First value of the third child: ', NODE_VALUE_MST(CHILD(ROOT, 3), 1));
   WRITE('Sum of all values: ', SUM(ROOT))
END

FUNCTION SUM(A) : INTEGER
LET
   A : POINTER TO MST(3) OF INTEGERS;
   I, S : INTEGERS;
BEGIN
   S := 0;
   IF A <> NULL :
      FOR I := 1, DEGREE(A)
         S := S + NODE_VALUE_MST(A, I)
      EFOR;
      FOR I := 1, 3
         S := S + SUM(CHILD(A, I))
      EFOR
   ENDIF;
   SUM := S
END
