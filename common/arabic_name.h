#pragma once

#include <string>
#include <string_view>

namespace tesmir {

// Shows an upper-case Latin identifier (as the editor transliterated it) in Arabic letters:
// A..Z become the first 26 letters of the Arabic alphabet, digits stay, anything else is dropped.
std::string arabic_name(std::string_view latin);

}  // namespace tesmir
