#pragma once
// Translation of an algorithm (French keywords) that the compiler accepted into a C or a Pascal
// program.

#include <string>
#include <string_view>
#include <variant>

#include "common/language.h"
#include "executer/compiler/program.h"
#include "tools/translate/syntax_tree.h"

namespace ormel::translate {

// The C program, or the construct that stopped the translation. work_dir receives the
// scanner's listing; language chooses the texts the program writes (booleans, messages).
std::variant<std::string, Untranslatable> translate_to_c(std::string_view source,
                                                         const Program& program,
                                                         const std::string& work_dir,
                                                         tesmir::Language language);

// The same for a Free Pascal program.
std::variant<std::string, Untranslatable> translate_to_pascal(std::string_view source,
                                                              const Program& program,
                                                              const std::string& work_dir,
                                                              tesmir::Language language);

}  // namespace ormel::translate
