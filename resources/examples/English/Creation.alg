/* Creation operations: a list of values in brackets fills at once a list,
   a bidirectional list, a stack, a queue, a binary or m-ary search tree,
   a vector, an array or a structure. */
LET
   L : POINTER TO LIST OF INTEGERS;
   LB : POINTER TO BILIST OF STRINGS;
   P : STACK OF INTEGERS;
   F : QUEUE OF CHAR;
   A : POINTER TO BST OF INTEGERS;
   M : POINTER TO MST(3) OF INTEGERS;
   V : ARRAY(4) OF INTEGERS;
   T : ARRAY(2, 3) OF INTEGERS;
   S : STRUCTURE (STRING, INTEGER);
   X : INTEGER;
   C : CHAR;
BEGIN
   CREATE_LIST(L, [3, 1, 4, 1, 5]);
   WRITE('Second cell: ', CELL_VALUE(NEXT(L)));
   CREATE_BILIST(LB, ['one', 'two', 'three']);
   WRITE('Before the second: ', CELL_VALUE(PREVIOUS(NEXT(LB))));
   CREATE_STACK(P, [10, 20, 30]);
   POP(P, X);
   WRITE('Top of the stack: ', X);
   CREATE_QUEUE(F, ['a', 'b', 'c']);
   DEQUEUE(F, C);
   WRITE('Head of the queue: ', C);
   CREATE_BST(A, [50, 30, 70, 20]);
   WRITE('Root and left child: ', NODE_VALUE(A), ' ', NODE_VALUE(LC(A)));
   CREATE_MST(M, [50, 30, 70, 20, 90]);
   WRITE('Number of values in the root: ', DEGREE(M));
   INIT_VECT(V, [7, 8, 9, 10]);
   INIT_ARRAY(T, [1, 2, 3, 4, 5, 6]);
   WRITE(V, T);
   INIT_STRUCT(S, ['Ormel', 2026]);
   WRITE(S)
END
