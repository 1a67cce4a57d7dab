#pragma once
// Indentation of an algorithm with its self-check: the result must compile, hold the same
// tokens and comments, and compile to the same quadruples and tables apart from line numbers.

#include <optional>
#include <string>

#include "common/language.h"
#include "executer/compiler/program.h"
#include "executer/compiler/verdict.h"
#include "tools/indenter/layout.h"

namespace ormel::indent {

struct IndentOutcome {
  Verdict verdict;
  std::optional<std::string> text;  // the indented algorithm, set with a success verdict
};

// A compilation error gives the executer's verdict; a layout that fails its self-check gives
// indent_error_verdict(). Throws tesmir::IoError when no scratch folder can be made.
IndentOutcome indent_algorithm(const std::string& source, const LayoutOptions& options,
                               tesmir::Language language);

// Code 2, line 0, "Erreur lors de l'indentation" in the interface language.
Verdict indent_error_verdict(tesmir::Language language);

// Same modules, tables, quadruples and constants; the line of each quadruple aside.
bool same_program_apart_from_lines(const Program& a, const Program& b);

}  // namespace ormel::indent
