#pragma once
// Names in a Pascal program. Pascal does not tell upper from lower case, so a user's name
// (written in lower case) must differ from every generated name, in French and after the
// editor's English rewriting: names ending in "_<digits>" (the generated types, routines and
// temporaries) and the fixed routine names are reserved.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/translate/naming.h"

namespace ormel::translate {

// Reserved words, system names and fixed generated names (lower case) a user name must avoid.
std::span<const std::string> pascal_reserved_names();

// The Pascal name of an upper-case Ormel name, made unique in `scope`.
std::string add_pascal_name(NameScope& scope, std::string_view ormel_name);

// The pieces a string literal of the user is written in, so that no text that the English
// rewriting of a Pascal program looks for lies inside one piece.
std::vector<std::string> pascal_literal_pieces(std::string_view text);

}  // namespace ormel::translate
