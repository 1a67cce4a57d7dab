soit i, j, n des entiers; b un booleen; debut lire(n); i:=0;b:=faux;
tantque i<n : i:=i+1; si mod(i,2)=0 : pour j:=1,i,2 : si j>3 : ecrire(j) sinon ; ecrire(-j) fsi fpour
sinon si i = 5 : b:=vrai;; sinon b:= non b fsi fsi ftq;
  Si b ET (n>=10) OU NON(i<>n) i:=-(i-1) FSi
FIN
