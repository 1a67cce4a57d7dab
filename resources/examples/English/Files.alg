/* Files of blocks with a header: OPEN ('N' new, 'O' old), WRITESEQ,
   READSEQ, READDIR, ENDFILE, ASS_HEADER, HEADER, ALLOC_BLOCK and CLOSE.
   Blocks go through the BUFFER; the header keeps the number of blocks.
   A string in a block is padded with blanks. */
LET
   F : FILE OF (STRING, INTEGER) HEADER (INTEGER) BUFFER B;
   NAME : STRING;
   I, MARK : INTEGERS;
BEGIN
   OPEN(F, 'notes.dat', 'N');
   WRITE('Three names and their marks?');
   FOR I := 1, 3
      READ(NAME, MARK);
      ASS_STRUCT(B, 1, NAME);
      ASS_STRUCT(B, 2, MARK);
      WRITESEQ(F, B)
   EFOR;
   ASS_HEADER(F, 1, 3);
   CLOSE(F);
   OPEN(F, 'notes.dat', 'O');
   WRITE('Blocks: ', HEADER(F, 1));
   WH NOT ENDFILE(F)
      READSEQ(F, B);
      WRITE(STRUCT(B, 1), ': ', STRUCT(B, 2))
   EWH;
   READDIR(F, B, 2);
   WRITE('Block 2: ', B);
   WRITE('Next free block: ', ALLOC_BLOCK(F));
   CLOSE(F)
END
