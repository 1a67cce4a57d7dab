#pragma once
// Writes the Free Pascal program of a syntax tree: one procedure or function per action and
// function, the main algorithm as the program's body, the user's comments where they stand, and
// at the top only the run-time routines and types the program uses, so that the file compiles
// alone with fpc.

#include <string>

#include "common/language.h"
#include "tools/translate/syntax_tree.h"

namespace ormel::translate {

// Throws Untranslatable for a construct that has no translation yet.
std::string emit_pascal(const SyntaxTree& tree, tesmir::Language language);

}  // namespace ormel::translate
