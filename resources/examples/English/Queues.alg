/* Queues: CREATEQUEUE, ENQUEUE, DEQUEUE and EMPTY_QUEUE.
   First in, first out. */
LET
   F : QUEUE OF STRINGS;
   NAME : STRING;
   I : INTEGER;
BEGIN
   CREATEQUEUE(F);
   WRITE('Three names?');
   FOR I := 1, 3
      READ(NAME);
      ENQUEUE(F, NAME)
   EFOR;
   WH NOT EMPTY_QUEUE(F)
      DEQUEUE(F, NAME);
      WRITE('Served: ', NAME)
   EWH
END
