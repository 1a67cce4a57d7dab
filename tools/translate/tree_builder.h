#pragma once
// Builds the syntax tree of an algorithm that the compiler accepted, with the compiler's own
// scanner; the types of the names come from the compiled program's tables.

#include <string>
#include <string_view>
#include <variant>

#include "executer/compiler/program.h"
#include "tools/translate/syntax_tree.h"

namespace ormel::translate {

// work_dir receives the scanner's listing (the same lines as the compilation's).
// Throws Untranslatable for a construct it cannot represent.
SyntaxTree build_tree(std::string_view source, const Program& program, const std::string& work_dir);

// The comments of the source with the line where each begins.
std::vector<Comment> source_comments(std::string_view source);

}  // namespace ormel::translate
