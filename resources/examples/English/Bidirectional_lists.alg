/* Bidirectional lists: each cell knows its NEXT and its PREVIOUS
   (ASS_R_ADR and ASS_L_ADR). Walking both ways. */
LET
   HEAD, TAIL, P : POINTERS TO BILIST OF CHAR;
   WORD : STRING;
   I : INTEGER;
   C : CHAR;
BEGIN
   WORD := 'ormel';
   HEAD := NULL;
   TAIL := NULL;
   FOR I := 1, STRINGLENGTH(WORD)
      ALLOCATE_CELL(P);
      C := CHARACT(WORD, I);
      ASS_VAL(P, C);
      ASS_R_ADR(P, NULL);
      ASS_L_ADR(P, TAIL);
      IF TAIL = NULL :
         HEAD := P
      ELSE
         ASS_R_ADR(TAIL, P)
      ENDIF;
      TAIL := P
   EFOR;
   WRITE('Left to right:');
   P := HEAD;
   WH P <> NULL
      WRITE(CELL_VALUE(P));
      P := NEXT(P)
   EWH;
   WRITE('Right to left:');
   P := TAIL;
   WH P <> NULL
      WRITE(CELL_VALUE(P));
      P := PREVIOUS(P)
   EWH
END
