// Syntax and semantic error texts, as stored (a "$" is where the message window breaks a line).
#include <array>
#include <string_view>

#include "common/language.h"

namespace ormel {

using tesmir::Language;
using tesmir::Text3;

std::string_view syntax_error_text(int, Language) { return {}; }
std::string_view semantic_error_text(int, Language) { return {}; }

}  // namespace ormel
