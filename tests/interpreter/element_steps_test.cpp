// ELEMENT and AFF_ELEMENT of one index run as steps of their own: the same values, the same
// errors at the same lines as through the arrays' machine.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/statement_cases.h"

namespace ormel {
namespace {

using testing_support::expect_plain_and_simulated;
// Statements whose first is line 9 of the program.
using Case = testing_support::StatementCase;

constexpr Case kCases[] = {
    {"integers", "AFF_ELEMENT(T[3], 7);\nI := 3;\nECRIRE(ELEMENT(T[I]) + 1)", 0, 0, "8  \r\n"},
    {"index below", "I := 0;\nAFF_ELEMENT(T[I], 1)", errors::kArrayIndex, 10, ""},
    {"index above", "I := 4;\nECRIRE(ELEMENT(T[I]))", errors::kArrayIndex, 10, ""},
    {"index without value", "ECRIRE(ELEMENT(T[J]))", errors::kNoValue, 9, ""},
    {"element without value", "ECRIRE(ELEMENT(T[2]))", errors::kNoValue, 9, ""},
    {"source without value", "AFF_ELEMENT(T[2], J)", errors::kNoValue, 9, ""},
    {"never allocated", "AFF_ELEMENT(D[1], 1)", errors::kArrayNotAllocated, 9, ""},
    {"released", "ALLOC_TAB(D);\nLIBER_TAB(D);\nECRIRE(ELEMENT(D[1]))", errors::kArrayNotAllocated,
     11, ""},
    // A string element is copied, never shared with the variable or element it came from.
    {"strings copied",
     "AFF_ELEMENT(V[1], 'abc');\nAFF_ELEMENT(V[2], ELEMENT(V[1]));\nAFF_ELEMENT(V[1], 'zz');\n"
     "S := ELEMENT(V[2]);\nAFF_ELEMENT(V[2], 'q');\nECRIRE(ELEMENT(V[1]), S, ELEMENT(V[2]))",
     0, 0, "zz  abc  q  \r\n"},
    {"character takes the first letter", "AFF_ELEMENT(K[1], 'xyz');\nECRIRE(ELEMENT(K[1]))", 0, 0,
     "x  \r\n"},
    // An integer element stored into a variable: a copy of its value.
    {"into a variable",
     "AFF_ELEMENT(T[1], 4);\nI := ELEMENT(T[1]);\nI := I + 1;\nECRIRE(I, ELEMENT(T[1]))", 0, 0,
     "5  4  \r\n"},
    {"into a variable without value", "I := ELEMENT(T[1])", errors::kNoValue, 9, ""},
    {"into a variable, never allocated", "I := ELEMENT(D[1])", errors::kArrayNotAllocated, 9, ""},
    {"into a variable, index above", "J := 4;\nI := ELEMENT(T[J])", errors::kArrayIndex, 10, ""},
    {"two indexes", "AFF_ELEMENT(M[2, 1], 5);\nECRIRE(ELEMENT(M[2, 1]))", 0, 0, "5  \r\n"},
};

std::string algorithm(const char* body) {
  return std::string(
             "SOIT\n"                                     // 1
             "  T UN VECTEUR(3) DE ENTIERS;\n"            // 2
             "  D UN TABLEAU(4) DYNAMIQUE DE ENTIERS;\n"  // 3
             "  V UN VECTEUR(2) DE CHAINES;\n"            // 4
             "  K UN VECTEUR(2) DE CAR;\n"                // 5
             "  M UN TABLEAU(2, 2) DE ENTIERS;\n"         // 6
             "  I, J UN ENTIER; S UNE CHAINE;\n"          // 7
             "DEBUT\n") +                                 // 8
         body +
         "\nFIN\n";
}

TEST(ElementSteps, ValuesAndErrors) {
  for (const Case& c : kCases) expect_plain_and_simulated(c, algorithm(c.body));
}

}  // namespace
}  // namespace ormel
