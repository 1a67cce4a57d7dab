/* Linked lists: ALLOCATE_CELL makes a cell, ASS_VAL and ASS_ADR fill it,
   CELL_VALUE and NEXT read it. Building, walking, inserting, deleting. */
LET
   HEAD, P, Q : POINTERS TO LIST OF INTEGERS;
   I : INTEGER;
   SHOW : ACTION;
BEGIN
   HEAD := NULL;
   FOR I := 5, 1, -1
      ALLOCATE_CELL(P);
      ASS_VAL(P, I * 10);
      ASS_ADR(P, HEAD);
      HEAD := P
   EFOR;
   CALL SHOW(HEAD);
   /* insert 25 after the cell holding 20 */
   P := HEAD;
   WH CELL_VALUE(P) <> 20
      P := NEXT(P)
   EWH;
   ALLOCATE_CELL(Q);
   ASS_VAL(Q, 25);
   ASS_ADR(Q, NEXT(P));
   ASS_ADR(P, Q);
   CALL SHOW(HEAD);
   /* delete the first cell */
   P := HEAD;
   HEAD := NEXT(HEAD);
   FREE(P);
   CALL SHOW(HEAD)
END

ACTION SHOW(L);
LET
   L, P : POINTERS TO LIST OF INTEGERS;
BEGIN
   /* L goes back to the caller: walk with P so as not to lose the head */
   P := L;
   WH P <> NULL
      WRITE(CELL_VALUE(P));
      P := NEXT(P)
   EWH;
   WRITE('---')
END
