#pragma once
// ECRIRE and LIRE: one line of Resultats.vqd per write statement, one line of the execution
// screen per value, the data typed echoed to donnees.vqd, and their trace lines.

#include <optional>
#include <string>
#include <string_view>

#include "common/language.h"

namespace ormel {

class Run;
struct Instr;

void write_statement(Run& run, const Instr& instr);
// Throws ReadFailure when a datum is not accepted.
void read_statement(Run& run, const Instr& instr);

// A typed datum checked for a type letter ("B", "C", "E", "S"): the value to store (an integer
// for "B" and "E", the text for "C" and "S") and its echo for donnees.vqd; nullopt when the
// datum is not accepted.
struct AcceptedDatum {
  std::int32_t integer = 0;
  std::string text;
  std::string echo;
};
std::optional<AcceptedDatum> accept_datum(char letter, std::string_view typed,
                                          tesmir::Language language);

}  // namespace ormel
