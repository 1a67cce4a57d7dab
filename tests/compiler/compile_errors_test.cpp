// One table of syntax and semantic errors: snippet, kind, number, line where the compiler stops.
#include <gtest/gtest.h>

#include "tests/support/compile_helper.h"

namespace ormel {
namespace {

using testing_support::compile_text;

// One expected failure: the program text and the kind, number and line of the first error the
// compiler reports for it.
struct ErrorCase {
  // The whole program, passed unchanged to compile_text.
  const char* source;
  ErrorKind kind;
  // Compared as it stands with the reported number; one number is shared by many rows, and the
  // same number can appear under both kinds.
  int number;
  // The 1-based line at which the compiler stops, counted by the newlines in source.
  int line;
};

// Short aliases that keep each table row on one or two lines.
constexpr ErrorKind Syn = ErrorKind::Syntax;
constexpr ErrorKind Sem = ErrorKind::Semantic;

// Declarations used by many cases.
#define DECL                                                                              \
  "SOIT A, N DES ENTIERS; X UN BOOLEEN; C UNE CHAINE; L UNE LISTE DE ENTIER; P UNE PILE;" \
  "\nT UN TABLEAU(2, 3) DE ENTIER; S UNE STRUCTURE(ENTIER, CAR); M UN ARM(3) DE ENTIER;\n"

const ErrorCase kErrors[] = {
    // Program structure and statements.
    {"DEBUT\n5\nFIN\n", Syn, 0, 2},
    {"A := 1\n", Syn, 12, 1},
    {"DEBUT\nFIN;\n", Syn, 14, 2},
    {"DEBUT\nFIN\nDEBUT FIN\n", Syn, 14, 3},
    {DECL "DEBUT A := 1 A := 2 FIN\n", Syn, 10, 3},
    {DECL "DEBUT A = 1 FIN\n", Syn, 8, 3},
    {DECL "DEBUT SI X : A := 1 FIN\n", Syn, 5, 3},
    {DECL "DEBUT TANTQUE X : A := 1 FIN\n", Syn, 4, 3},
    {DECL "DEBUT POUR A := 1, 2 : N := 1 FIN\n", Syn, 10, 3},
    {DECL "DEBUT POUR A := 1 2 FPOUR FIN\n", Syn, 6, 3},
    {DECL "DEBUT POUR 1 FPOUR FIN\n", Syn, 7, 3},
    {DECL "DEBUT ECRIRE 1 FIN\n", Syn, 1, 3},
    {DECL "DEBUT ECRIRE(1 FIN\n", Syn, 3, 3},
    {DECL "DEBUT LIRE(1) FIN\n", Syn, 7, 3},
    {DECL "DEBUT LIRE(A, 1) FIN\n", Syn, 0, 3},
    {DECL "DEBUT APPEL 5 FIN\n", Syn, 7, 3},
    {DECL "DEBUT A :=\nFIN\n", Syn, 11, 4},
    {DECL "DEBUT A := 1 +\nFIN\n", Syn, 0, 4},
    {DECL "DEBUT A := (1 FIN\n", Syn, 3, 3},
    {"SOIT F UNE FONCTION(ENTIER);\nDEBUT FIN\nFONCTION F() : ENTIER DEBUT FIN\n", Syn, 16, 3},
    {"SOIT F UNE FONCTION(ENTIER);\nDEBUT FIN\nFONCTION F(Y) ENTIER DEBUT FIN\n", Syn, 9, 3},
    {"SOIT P UNE ACTION;\nDEBUT FIN\nACTION 5\n", Syn, 7, 3},
    // Declarations.
    {"SOIT A ENTIER;\nDEBUT FIN\n", Syn, 9, 1},
    {"SOIT A UN ENTIER\nDEBUT FIN\n", Syn, 15, 2},
    {"SOIT A, 5 DES ENTIERS;\n", Syn, 16, 1},
    {"SOIT A UN DEBUT FIN\n", Syn, 12, 1},
    {"SOIT A UNE LISTE ENTIER;\n", Syn, 20, 1},
    {"SOIT A UNE LISTE DE;\n", Syn, 19, 1},
    {"SOIT A UN POINTEUR UNE LISTE;\n", Syn, 13, 1},
    {"SOIT A UN ARM 3;\n", Syn, 1, 1},
    {"SOIT A UN ARM(X);\n", Syn, 2, 1},
    {"SOIT A UN ARM(3;\n", Syn, 3, 1},
    {"SOIT A UN NIL;\n", Syn, 12, 1},
    {"SOIT A UNE STRUCTURE ENTIER;\n", Syn, 0, 1},
    {"SOIT A UNE STRUCTURE(ENTIER, LISTE);\n", Syn, 12, 1},
    {"SOIT A UNE LISTE DE (ENTIER, VECTEUR(3));\n", Syn, 19, 1},
    {"SOIT A UNE STRUCTURE(ENTIER, VECTEUR(3) CHAINE);\n", Syn, 3, 1},
    {"SOIT A UNE STRUCTURE(VECTEUR(3) DE LISTE);\n", Syn, 19, 1},
    {"SOIT F UN FICHIER DE VECTEUR(3) CHAINE BUFFER B;\n", Syn, 21, 1},
    {"SOIT F UN FICHIER ENTIER;\n", Syn, 20, 1},
    {"SOIT F UN FICHIER DE ENTIER;\n", Syn, 21, 1},
    {"SOIT F UN FICHIER DE LISTE;\n", Syn, 12, 1},
    {"SOIT F UN FICHIER DE ENTIER ENTETE ENTIER BUFFER B;\n", Syn, 12, 1},
    {"SOIT F UN FICHIER DE ENTIER ENTETE(LISTE) BUFFER B;\n", Syn, 19, 1},
    {"SOIT F UNE FONCTION ENTIER;\n", Syn, 1, 1},
    // Machine operations.
    {DECL "DEBUT AFF_ELEMENT(T 1, 2], 3) FIN\n", Syn, 17, 3},
    {DECL "DEBUT AFF_ELEMENT(T[1, 2), 3) FIN\n", Syn, 18, 3},
    {DECL "DEBUT CREER_LISTE(L, 1) FIN\n", Syn, 17, 3},
    {DECL "DEBUT CREER_LISTE(5, [1]) FIN\n", Syn, 7, 3},
    {DECL "DEBUT EMPILER(P 1) FIN\n", Syn, 6, 3},
    {DECL "DEBUT A := FINFICH(5) FIN\n", Syn, 7, 3},

    // Semantic errors: names, types, expressions.
    {"DEBUT\nA := 1\nFIN\n", Sem, 3, 2},
    {"SOIT A, A DES ENTIERS;\n", Sem, 5, 1},
    {"SOIT A UN ENTIER; A UNE ACTION;\n", Sem, 5, 1},
    {DECL "DEBUT SI A : FSI FIN\n", Sem, 6, 3},
    {DECL "DEBUT TANTQUE 1 FTQ FIN\n", Sem, 6, 3},
    {DECL "DEBUT A := A + X FIN\n", Sem, 14, 3},
    {DECL "DEBUT X := -VRAI FIN\n", Sem, 15, 3},
    {DECL "DEBUT A := ! A FIN\n", Sem, 15, 3},
    {DECL "DEBUT A := OU A FIN\n", Sem, 15, 3},
    {DECL "DEBUT C := C * C FIN\n", Sem, 15, 3},
    {DECL "DEBUT C := C - 'a' FIN\n", Sem, 15, 3},
    {DECL "DEBUT A := 'x' FIN\n", Sem, 18, 3},
    {DECL "DEBUT X := P = NIL FIN\n", Sem, 18, 3},
    {DECL "DEBUT A := NIL FIN\n", Sem, 18, 3},
    {DECL "DEBUT POUR C := 1, 2 FPOUR FIN\n", Sem, 18, 3},
    {DECL "DEBUT POUR A := 1, 'z' FPOUR FIN\n", Sem, 19, 3},
    {DECL "DEBUT POUR A := 1, 2, X FPOUR FIN\n", Sem, 19, 3},
    {DECL "DEBUT A := MOD(A, 'x') FIN\n", Sem, 19, 3},
    {DECL "DEBUT C := CARACT(5, 1) FIN\n", Sem, 48, 3},
    {DECL "DEBUT A := LONGCHAINE(5) FIN\n", Sem, 21, 3},
    {DECL "DEBUT C := ALEACHAINE('x') FIN\n", Sem, 21, 3},
    {DECL "DEBUT ECRIRE(L) FIN\n", Sem, 27, 3},
    {DECL "DEBUT LIRE(A, P) FIN\n", Sem, 27, 3},
    {DECL "DEBUT APPEL Q FIN\n", Sem, 36, 3},
    {DECL "DEBUT A := Q(1) FIN\n", Sem, 36, 3},
    {"SOIT P UNE ACTION; A UN ENTIER;\nDEBUT A := P(1) FIN\nACTION P(X) SOIT X UN ENTIER; DEBUT "
     "FIN\n",
     Sem, 52, 2},
    // Declarations and modules.
    {"SOIT P UN POINTEUR VERS UNE PILE;\n", Sem, 22, 1},
    {"SOIT F UNE FONCTION(POINTEUR VERS UNE PILE);\n", Sem, 22, 1},
    {"SOIT T UN TABLEAU(1, 2, 3, 4, 5, 6);\n", Sem, 29, 1},
    {"SOIT M UN ARM(5);\n", Sem, 30, 1},
    {"SOIT M UN ARM(0);\n", Sem, 51, 1},
    {"SOIT T UN VECTEUR(0);\n", Sem, 50, 1},
    {"SOIT S UNE STRUCTURE(ENTIER, VECTEUR(0));\n", Sem, 50, 1},
    {"SOIT P, P DES ACTIONS;\n", Sem, 35, 1},
    {"SOIT P UNE ACTION;\nDEBUT FIN\nACTION P DEBUT FIN\nACTION P DEBUT FIN\n", Sem, 35, 4},
    {"DEBUT FIN\nACTION P DEBUT FIN\n", Sem, 36, 2},
    {"SOIT P UNE ACTION;\nDEBUT FIN\n", Sem, 42, 2},
    {"SOIT F UNE FONCTION(ENTIER);\nDEBUT FIN\nFONCTION F(Y) : CHAINE SOIT Y UN ENTIER; DEBUT "
     "FIN\n",
     Sem, 37, 3},
    // An action given a function body is judged on the body's type, after its heading.
    {"SOIT P UNE ACTION;\nDEBUT FIN\nFONCTION P(X, 5) : ENTIER\n", Syn, 16, 3},
    {"SOIT P UNE ACTION;\nDEBUT FIN\nFONCTION P(X)\n: ENTIER\nSOIT X UN ENTIER;\n", Sem, 37, 5},
    // An announced function given an action body compiles (its calls fail at run time): only
    // the heading's own rules apply.
    {"SOIT F UNE FONCTION(ENTIER);\nDEBUT FIN\nACTION F(X, 5)\n", Syn, 16, 3},
    {"SOIT F UNE FONCTION(ENTIER);\nDEBUT FIN\nACTION F\n(X)\n;\n", Sem, 28, 5},
    {"SOIT P UNE ACTION;\nDEBUT FIN\nACTION P\nSOIT Q UNE ACTION;\n", Sem, 41, 4},
    {"SOIT P UNE ACTION;\nDEBUT FIN\nACTION P(Y)\nDEBUT FIN\n", Sem, 28, 4},
    // Machine operations.
    {DECL "DEBUT ALLOUER(P) FIN\n", Sem, 7, 3},
    {DECL "DEBUT CREERNOEUD(L) FIN\n", Sem, 9, 3},
    {DECL "DEBUT CREERPILE(L) FIN\n", Sem, 10, 3},
    {DECL "DEBUT CREERFILE(P) FIN\n", Sem, 11, 3},
    {DECL "DEBUT ALLOC_TAB(T) FIN\n", Sem, 40, 3},
    {DECL "DEBUT ALLOC_STRUCT(S) FIN\n", Sem, 39, 3},
    {DECL "DEBUT FERMER(A) FIN\n", Sem, 44, 3},
    {DECL "DEBUT AFF_ADR(L, 5) FIN\n", Sem, 17, 3},
    {DECL "DEBUT AFF_VAL(L, NIL) FIN\n", Sem, 17, 3},
    {DECL "DEBUT AFF_FG(L, NIL) FIN\n", Sem, 17, 3},
    {DECL "DEBUT DEPILER(P, 5) FIN\n", Sem, 17, 3},
    {DECL "DEBUT DEPILER(P, A + 1) FIN\n", Sem, 17, 3},
    {DECL "DEBUT AFF_DEGRE(M, X) FIN\n", Sem, 17, 3},
    {DECL "DEBUT AFF_FILS(M, 1, L) FIN\n", Sem, 17, 3},
    {DECL "DEBUT AFF_INFOR(M, 1, 'x') FIN\n", Sem, 17, 3},
    {DECL "DEBUT AFF_ELEMENT(L[1], 1) FIN\n", Sem, 17, 3},
    {DECL "DEBUT AFF_ELEMENT(5[1], 1) FIN\n", Sem, 17, 3},
    {DECL "DEBUT AFF_ELEMENT(T[1], 1) FIN\n", Sem, 20, 3},
    {DECL "DEBUT AFF_ELEMENT(T[1, 2], 'x') FIN\n", Sem, 17, 3},
    {DECL "DEBUT CREER_LISTE(P, [1]) FIN\n", Sem, 17, 3},
    {DECL "DEBUT CREER_LISTE(L, [1, 'x']) FIN\n", Sem, 17, 3},
    {DECL "DEBUT CREER_LISTE(L, [[1]]) FIN\n", Sem, 17, 3},
    {DECL "DEBUT INIT_STRUCT(S, [1, 'x', 3]) FIN\n", Sem, 38, 3},
    {DECL "DEBUT INIT_STRUCT(S, ['x']) FIN\n", Sem, 17, 3},
    {"SOIT L UNE LISTE DE (ENTIER, CHAINE);\nDEBUT CREER_LISTE(L, [[1, 'a', 2]]) FIN\n", Sem, 38,
     2},
    // A group must give every field: the run takes one value per field.
    {"SOIT L UNE LISTE DE (ENTIER, CHAINE);\nDEBUT CREER_LISTE(L, [[1], [2, 'b']]) FIN\n", Sem, 17,
     2},
    {DECL "DEBUT AFF_STRUCT(A, 1, 1) FIN\n", Sem, 31, 3},
    {DECL "DEBUT AFF_STRUCT(S, A, 1) FIN\n", Sem, 32, 3},
    {DECL "DEBUT AFF_STRUCT(S, 3, 1) FIN\n", Sem, 45, 3},
    {DECL "DEBUT AFF_STRUCT(S, 1, 'x') FIN\n", Sem, 18, 3},
    {DECL "DEBUT A := STRUCT(S, N) FIN\n", Sem, 32, 3},
    {DECL "DEBUT A := STRUCT(S, 0) FIN\n", Sem, 38, 3},
    {DECL "DEBUT A := STRUCT(S, 3) FIN\n", Sem, 38, 3},
    {DECL "DEBUT A := STRUCT(L, 1) FIN\n", Sem, 31, 3},
    {DECL "DEBUT A := ELEMENT(T[1]) FIN\n", Sem, 20, 3},
    {DECL "DEBUT A := ELEMENT(T['a', 1]) FIN\n", Sem, 12, 3},
    {DECL "DEBUT A := ELEMENT(L[1]) FIN\n", Sem, 21, 3},
    {DECL "DEBUT L := PERE(M) FIN\n", Sem, 21, 3},
    {DECL "DEBUT A := VALEUR(P) FIN\n", Sem, 21, 3},
    {DECL "DEBUT A := INFOR(L, 1) FIN\n", Sem, 21, 3},
    {DECL "DEBUT X := PILEVIDE(L) FIN\n", Sem, 21, 3},
    {DECL "DEBUT X := FINFICH(A) FIN\n", Sem, 44, 3},
    {"SOIT F UN FICHIER DE ENTIER BUFFER B;\nDEBUT B := ENTETE(F, 1) FIN\n", Sem, 47, 2},
    {"SOIT F UN FICHIER DE ENTIER ENTETE(ENTIER) BUFFER B;\nDEBUT B := ENTETE(F, 2) FIN\n", Sem, 45,
     2},
    {"SOIT F UN FICHIER DE ENTIER ENTETE(ENTIER) BUFFER B;\nDEBUT AFF_ENTETE(F, 1, 'x') FIN\n", Sem,
     18, 2},
    {"SOIT F UN FICHIER DE ENTIER BUFFER B; C UNE CHAINE;\nDEBUT LIREDIR(F, C, 1) FIN\n", Sem, 21,
     2},
    {"SOIT F UN FICHIER DE ENTIER BUFFER B;\nDEBUT LIREDIR(B, B, 1) FIN\n", Sem, 43, 2},
    {"SOIT F UN FICHIER DE ENTIER BUFFER B;\nDEBUT LIRESEQ(B, B) FIN\n", Sem, 17, 2},
    {"SOIT F UN FICHIER DE ENTIER BUFFER B; C UNE CHAINE;\nDEBUT RAJOUTER(F, C) FIN\n", Sem, 21, 2},
    {"SOIT F UN FICHIER DE ENTIER BUFFER B;\nDEBUT OUVRIR(F, 'f', 'n') FIN\n", Sem, 21, 2},
    {"SOIT F UN FICHIER DE ENTIER BUFFER B;\nDEBUT OUVRIR(F, 1, 'N') FIN\n", Sem, 21, 2},
    {"SOIT F UN FICHIER DE ENTIER BUFFER B;\nDEBUT OUVRIR(B, 'f', 'N') FIN\n", Sem, 43, 2},
};

// Parameterised fixture without state: each test receives one ErrorCase through GetParam.
class CompileErrors : public ::testing::TestWithParam<ErrorCase> {};

// Checks that compilation fails, then checks the kind, the number and the stop line in turn. Every
// message carries the source so that a failing row can be found in the table.
TEST_P(CompileErrors, StopsAtTheFirstError) {
  const ErrorCase& c = GetParam();
  // The outcome gives the error, which is empty on success, and the line reached, which is kept
  // apart from the error.
  const auto outcome = compile_text(c.source);
  // ASSERT ends the test when the source compiles, so the lines after it never read an empty
  // error.
  ASSERT_TRUE(outcome.error) << c.source;
  // A syntax error and a semantic error with the same number are different results, so kind and
  // number are checked together.
  EXPECT_EQ(outcome.error->kind, c.kind) << c.source;
  EXPECT_EQ(outcome.error->number, c.number) << c.source;
  // The stop line comes from the outcome, not from the error, so it is compared as a separate
  // field.
  EXPECT_EQ(outcome.line, c.line) << c.source;
}

// ValuesIn makes one test per row of kErrors; gtest names each of them by the suite prefix Table
// and the row's index.
INSTANTIATE_TEST_SUITE_P(Table, CompileErrors, ::testing::ValuesIn(kErrors));

// Constructs that look odd but compile.
const char* const kAccepted[] = {
    DECL "DEBUT X := C = 'a'; C := C + C; X := L = NIL; AFF_ADR(L, NIL) FIN\n",
    DECL "DEBUT A := A / 0; A := -A + 1; X := NON X ET X FIN\n",
    "SOIT L UNE LISTE DE LISTE DE ENTIER;\nDEBUT AFF_VAL(L, NIL) FIN\n",
    "SOIT M UN ARM(4) DE ENTIER;\nDEBUT AFF_PERE(M, NIL); AFF_FILS(M, 1, NIL) FIN\n",
    "SOIT T UN VECTEUR(3) DE LISTE DE ENTIER;\nDEBUT AFF_ELEMENT(T[1], NIL) FIN\n",
    "SOIT L UNE LISTE DE (ENTIER, CHAINE); S UNE STRUCTURE(ENTIER, CHAINE);\n"
    "DEBUT CREER_LISTE(L, [[1, 'a'], S, [2, 'b']]) FIN\n",
    "SOIT A UN ENTIER; DEBUT SI A > 0 FSI; ; ; FIN\n",
    "DEBUT FIN $ anything after the sentinel",
};

// Each source in kAccepted must compile without error. They include a constant division by zero,
// an empty statement after FSI, a group given as a structure variable, and text after the "$"
// sentinel.
TEST(CompileErrors, AcceptsValidOddities) {
  // All accepted sources run inside this one test, so a failure is identified by the streamed
  // source and not by a test name.
  for (const char* source : kAccepted) {
    const auto outcome = compile_text(source);
    // When a source is wrongly refused, the message shows that source and the number of the error
    // reported for it.
    EXPECT_FALSE(outcome.error) << source << " -> " << outcome.error->number;
  }
}

}  // namespace
}  // namespace ormel
