// Lists, binary trees, stacks and queues read and changed by steps of the loop: the same values,
// and every unusual case (NIL, a released object, an empty stack or queue, a value missing)
// gives the machine handler's error at the same line, plain or simulated.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/statement_cases.h"

namespace ormel {
namespace {

using testing_support::expect_plain_and_simulated;
using testing_support::FakeFrontend;
using testing_support::run_algorithm;
// Statements whose first is line 8 of the program.
using Case = testing_support::StatementCase;

constexpr Case kCases[] = {
    {"list",
     "ALLOUER(P);\nAFF_VAL(P, 3);\nALLOUER(Q);\nAFF_ADR(P, Q);\nAFF_VAL(Q, 4);\n"
     "P := SUIVANT(P);\nECRIRE(VALEUR(P), SUIVANT(P) = NIL)",
     0, 0, "4  Vrai  \r\n"},
    {"VALEUR of NIL", "P := NIL;\nI := VALEUR(P)", errors::kFirstParameterNil, 9, ""},
    {"SUIVANT of a released cell into a variable",
     "ALLOUER(P);\nQ := P;\nLIBERER(P);\nQ := SUIVANT(Q)", errors::kReleasedObject, 11, ""},
    {"AFF_VAL without value", "ALLOUER(P);\nAFF_VAL(P, I)", errors::kNoValue, 9, ""},
    {"AFF_VAL of a released cell", "ALLOUER(P);\nLIBERER(P);\nAFF_VAL(P, 1)",
     errors::kReleasedObject, 10, ""},
    {"AFF_ADR of NIL", "AFF_ADR(P, NIL)", errors::kFirstParameterNil, 8, ""},
    {"tree",
     "CREERNOEUD(A);\nAFF_INFO(A, 5);\nCREERNOEUD(B);\nAFF_FG(A, B);\nAFF_INFO(B, 2);\n"
     "B := FG(A);\nECRIRE(INFO(A), INFO(B), FD(A) = NIL)",
     0, 0, "5  2  Vrai  \r\n"},
    {"INFO of NIL", "A := NIL;\nI := INFO(A)", errors::kFirstParameterNil, 9, ""},
    {"FG of a released node into a variable",
     "CREERNOEUD(A);\nB := A;\nLIBERERNOEUD(A);\nB := FG(B)", errors::kReleasedObject, 11, ""},
    {"AFF_FD of NIL", "AFF_FD(A, B)", errors::kFirstParameterNil, 8, ""},
    {"stack",
     "CREERPILE(S);\nEMPILER(S, 1);\nEMPILER(S, 2);\nDEPILER(S, J);\nDEPILER(S, K);\n"
     "ECRIRE(J, K, PILEVIDE(S))",
     0, 0, "2  1  Vrai  \r\n"},
    {"empty stack", "CREERPILE(S);\nEMPILER(S, 1);\nDEPILER(S, J);\nDEPILER(S, J)",
     errors::kEmptyStack, 11, ""},
    {"EMPILER without value", "CREERPILE(S);\nEMPILER(S, I)", errors::kNoValue, 9, ""},
    {"queue",
     "CREERFILE(F);\nENFILER(F, 1);\nENFILER(F, 2);\nDEFILER(F, J);\nDEFILER(F, K);\n"
     "ECRIRE(J, K, FILEVIDE(F))",
     0, 0, "1  2  Vrai  \r\n"},
    {"ENFILER, queue never created", "ENFILER(F, 1)", errors::kQueueNotCreated, 8, ""},
    {"FILEVIDE, queue never created", "ECRIRE(FILEVIDE(F))", errors::kQueueNotCreated, 8, ""},
    {"empty queue", "CREERFILE(F);\nDEFILER(F, J)", errors::kEmptyQueue, 9, ""},
    {"ENFILER without value", "CREERFILE(F);\nENFILER(F, I)", errors::kNoValue, 9, ""},
};

// The same with a procedure that changes its parameter (line 7 declares it, the first
// statement is line 9).
constexpr Case kMoreCases[] = {
    // A part of an object given to a procedure is the part itself, not a copy.
    {"VALEUR given to a procedure",
     "ALLOUER(P);\nAFF_VAL(P, 3);\nAPPEL PLUS(VALEUR(P));\nI := VALEUR(P) * 2;\nECRIRE(I)", 0, 0,
     "8  \r\n"},
    {"INFO given to a procedure",
     "CREERNOEUD(A);\nAFF_INFO(A, 3);\nAPPEL PLUS(INFO(A));\nSI INFO(A) > 3 : ECRIRE(INFO(A)) FSI",
     0, 0, "4  \r\n"},
    {"VALEUR without value", "ALLOUER(P);\nI := VALEUR(P)", errors::kNoValue, 10, ""},
    {"LIBERER of NIL", "LIBERER(P)", errors::kFirstParameterNil, 9, ""},
    {"LIBERER twice", "ALLOUER(P);\nQ := P;\nLIBERER(P);\nLIBERER(Q)", errors::kReleasedObject, 12,
     ""},
    {"walk to NIL",
     "ALLOUER(P);\nALLOUER(Q);\nAFF_ADR(P, Q);\nI := 0;\nTQ P <> NIL\nI := I + 1;\n"
     "P := SUIVANT(P)\nFTQ;\nECRIRE(I, P = NIL)",
     0, 0, "2  Vrai  \r\n"},
    // Emptiness tested by a loop: the values in order, and the errors of the test itself.
    {"stack and queue emptied by loops",
     "CREERPILE(S);\nCREERFILE(F);\nPOUR I := 1, 4\nEMPILER(S, I);\nENFILER(F, I * 10)\nFPOUR;\n"
     "J := 0;\nTQ NON PILEVIDE(S)\nDEPILER(S, I);\nJ := J * 10 + I\nFTQ;\nK := 0;\n"
     "TQ NON FILEVIDE(F)\nDEFILER(F, I);\nK := K + I\nFTQ;\nSI PILEVIDE(S) : ECRIRE(J, K) FSI",
     0, 0, "4321  100  \r\n"},
    {"PILEVIDE of a stack whose top was taken",
     "CREERPILE(S);\nEMPILER(S, 1);\nT := S;\nDEPILER(S, I);\nTQ NON PILEVIDE(T)\nDEPILER(T, "
     "I)\nFTQ",
     errors::kReleasedObject, 13, ""},
    {"FILEVIDE of a queue never created", "TQ NON FILEVIDE(F)\nDEFILER(F, I)\nFTQ",
     errors::kQueueNotCreated, 9, ""},
};

std::string with_procedure(const char* body) {
  return std::string(
             "SOIT\n"
             "  P, Q DES POINTEURS VERS UNE LISTE DE ENTIERS;\n"
             "  A, B DES POINTEURS VERS UN ARB DE ENTIERS;\n"
             "  S, T DES PILES DE ENTIERS;\n"
             "  F UNE FILE DE ENTIERS;\n"
             "  I, J, K DES ENTIERS;\n"
             "  PLUS UNE ACTION;\n"
             "DEBUT\n") +
         body + "\nFIN\nACTION PLUS(X);\nSOIT X UN ENTIER;\nDEBUT X := X + 1 FIN\n";
}

std::string algorithm(const char* body) {
  return std::string(
             "SOIT\n"                                             // 1
             "  P, Q DES POINTEURS VERS UNE LISTE DE ENTIERS;\n"  // 2
             "  A, B DES POINTEURS VERS UN ARB DE ENTIERS;\n"     // 3
             "  S UNE PILE DE ENTIERS;\n"                         // 4
             "  F UNE FILE DE ENTIERS;\n"                         // 5
             "  I, J, K DES ENTIERS;\n"                           // 6
             "DEBUT\n") +                                         // 7
         body +
         "\nFIN\n";
}

TEST(ObjectSteps, ValuesAndErrors) {
  for (const Case& c : kCases) expect_plain_and_simulated(c, algorithm(c.body));
  for (const Case& c : kMoreCases) expect_plain_and_simulated(c, with_procedure(c.body));
}

// Values pushed while a loop past its limit keeps the trace off are shown once it is back on.
TEST(ObjectSteps, ValuesStoredUntracedAreTracedLater) {
  RunOptions options;
  options.simulate = true;
  options.limit = "2";
  FakeFrontend frontend;
  auto files = run_algorithm(
      "SOIT\n  S UNE PILE DE ENTIERS;\n  F UNE FILE DE ENTIERS;\n  I, V DES ENTIERS;\nDEBUT\n"
      "  CREERPILE(S); CREERFILE(F);\n"
      "  POUR I := 1, 5 EMPILER(S, I * 10); ENFILER(F, I) FPOUR;\n"
      "  DEPILER(S, V); DEFILER(F, V)\nFIN\n",
      options, frontend);
  const std::string& trace = files["simulation.vqd"];
  EXPECT_NE(trace.find("  8Pile S :    40   30   20   10\r\n"), std::string::npos);
  EXPECT_NE(trace.find("  8File d'attente F :    2   3   4   5\r\n"), std::string::npos);
}

}  // namespace
}  // namespace ormel
