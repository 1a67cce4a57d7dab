#pragma once
// The translators write French names and comments into the target program; for the English and
// Arabic interfaces the program is rewritten with English ones. Every replacement is a plain
// substring replacement on the text as the earlier ones left it, in a fixed order.

#include <string>
#include <string_view>

namespace tesmir::conversion {

enum class TargetLanguage { Pascal = 1, C = 2 };

// The whole rewriting of a target program.
std::string english_names(std::string text, TargetLanguage target);

// Replaces every occurrence of `from`, resuming the search just after each inserted text. With
// `collapse`, after each single replacement the first "__" of the whole text becomes "_". An
// empty `from` changes nothing.
void replace_all(std::string& text, std::string_view from, std::string_view to, bool collapse);

// First character kept, the rest in lower case: AFF_ADR gives Aff_adr.
std::string capitalised(std::string_view keyword);

}  // namespace tesmir::conversion
