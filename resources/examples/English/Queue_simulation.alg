/* Classic exercise: simulation of a counter. Customers arrive at the
   given times and are served one by one (3 minutes each) in order of
   arrival; the mean waiting time is computed. */
LET
   ARRIVALS : ARRAY(6) OF INTEGERS;
   F : QUEUE OF INTEGERS;
   T, I, CUSTOMER, SERVICE_END, WAITING : INTEGERS;
BEGIN
   INIT_VECT(ARRIVALS, [0, 1, 2, 8, 9, 20]);
   CREATEQUEUE(F);
   I := 1;
   SERVICE_END := 0;
   WAITING := 0;
   FOR T := 0, 30
      WH (I <= 6) AND (ELEMENT(ARRIVALS[MIN(I, 6)]) = T)
         ENQUEUE(F, I);
         I := I + 1
      EWH;
      IF (T >= SERVICE_END) AND NOT EMPTY_QUEUE(F) :
         DEQUEUE(F, CUSTOMER);
         WAITING := WAITING + T - ELEMENT(ARRIVALS[CUSTOMER]);
         WRITE('Time ', T, ': customer ', CUSTOMER, ' at the counter');
         SERVICE_END := T + 3
      ENDIF
   EFOR;
   WRITE('Mean wait (minutes): ', WAITING / 6)
END
