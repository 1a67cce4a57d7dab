#pragma once
// The run-time routines of a C program: their texts in the interface language of the run
// (messages and boolean words as the executer writes them), and what each one needs.

#include <string>
#include <string_view>

#include "common/language.h"
#include "tools/translate/routines.h"

namespace ormel::translate {

// Adds to `used` every routine that a routine of `used` calls.
void close_over_dependencies(RoutineSet& used);

// The definitions of the routines of `used`, in dependency order.
std::string c_prelude(const RoutineSet& used, tesmir::Language language);

// The messages of the executer's run-time errors, as C string literal contents.
std::string c_run_error_message(int number, tesmir::Language language);

// A C string literal of bytes, escaped (quotes, backslashes, "??", control bytes).
std::string c_string_literal(std::string_view bytes);

}  // namespace ormel::translate
