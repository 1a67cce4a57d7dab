M 8
SOIT M UN ARM(3) DE ENTIER;
DEBUT M :=
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
FILS(
M, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
, 1)
FIN
