/* Classic exercise: traversals of a binary tree. Preorder, inorder and
   postorder with recursive actions; breadth first with a queue of nodes. */
LET
   R : POINTER TO BST OF INTEGERS;
   PREORDER, INORDER, POSTORDER, BREADTH : ACTIONS;
BEGIN
   CREATE_BST(R, [50, 30, 70, 20, 40, 60, 80]);
   WRITE('Preorder:');
   CALL PREORDER(R);
   WRITE('Inorder (increasing):');
   CALL INORDER(R);
   WRITE('Postorder:');
   CALL POSTORDER(R);
   WRITE('Breadth first:');
   CALL BREADTH(R)
END

ACTION PREORDER(A);
LET
   A : POINTER TO BST OF INTEGERS;
BEGIN
   IF A <> NULL :
      WRITE(NODE_VALUE(A));
      CALL PREORDER(LC(A));
      CALL PREORDER(RC(A))
   ENDIF
END

ACTION INORDER(A);
LET
   A : POINTER TO BST OF INTEGERS;
BEGIN
   IF A <> NULL :
      CALL INORDER(LC(A));
      WRITE(NODE_VALUE(A));
      CALL INORDER(RC(A))
   ENDIF
END

ACTION POSTORDER(A);
LET
   A : POINTER TO BST OF INTEGERS;
BEGIN
   IF A <> NULL :
      CALL POSTORDER(LC(A));
      CALL POSTORDER(RC(A));
      WRITE(NODE_VALUE(A))
   ENDIF
END

ACTION BREADTH(A);
LET
   A, N : POINTERS TO BST OF INTEGERS;
   F : QUEUE OF BST OF INTEGERS;
BEGIN
   CREATEQUEUE(F);
   IF A <> NULL :
      ENQUEUE(F, A)
   ENDIF;
   WH NOT EMPTY_QUEUE(F)
      DEQUEUE(F, N);
      WRITE(NODE_VALUE(N));
      IF LC(N) <> NULL :
         ENQUEUE(F, LC(N))
      ENDIF;
      IF RC(N) <> NULL :
         ENQUEUE(F, RC(N))
      ENDIF
   EWH
END
