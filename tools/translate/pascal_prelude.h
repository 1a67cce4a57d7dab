#pragma once
// The run-time routines of a Pascal program: their texts in the interface language of the run
// (messages and boolean words as the executer writes them), and what each one needs.

#include <string>
#include <string_view>

#include "common/language.h"
#include "tools/translate/routines.h"

namespace ormel::translate {

// Adds to `used` every routine that a Pascal routine of `used` calls.
void close_over_pascal_dependencies(RoutineSet& used);

// The definitions of the routines of `used`, in dependency order.
std::string pascal_prelude(const RoutineSet& used, tesmir::Language language);

// A Pascal string expression of bytes: quoted runs, other bytes as #n.
std::string pascal_string_literal(std::string_view bytes);

// A Pascal character constant.
std::string pascal_char_literal(char c);

}  // namespace ormel::translate
