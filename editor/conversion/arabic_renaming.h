#pragma once
// Renaming of the identifiers of an Arabic algorithm before a translation: the list offered to
// the user (from the collected identifiers), the names the user may give, the identifiers that
// share one Latin name, and the renaming of the French version of the algorithm.

#include <string>
#include <string_view>
#include <vector>

namespace tesmir::conversion {

struct Renaming {
  std::string arabic;  // the identifier as written in the Arabic algorithm
  std::string latin;   // the name the converter gave it in the French version
  std::string chosen;  // the name the user chose
};

// The rows of the renaming grid from the collected list: each identifier once, in order of first
// appearance, module-name lines ("---" + name) left out; the chosen name starts as the Latin one.
std::vector<Renaming> renaming_rows(std::string_view collected);

// A name the user may give: not empty, only ASCII letters, digits and "_".
bool valid_chosen_name(std::string_view name);

// Groups of at least two Arabic identifiers that share one Latin name, in order.
std::vector<std::vector<std::string>> shared_latin_names(const std::vector<Renaming>& rows);

// The French version with every whole-word occurrence of each row's Latin name replaced by its
// chosen name, outside comments and quoted texts. Lines keep their ends.
std::string rename_identifiers(std::string_view french_text, const std::vector<Renaming>& rows);

}  // namespace tesmir::conversion
