#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "executer/compiler/token.h"

namespace ormel {

struct Keyword {
  std::string_view word;  // upper case, at most 15 characters
  Tok code;
};

// The 133 French keywords, sorted in ascending byte order.
std::span<const Keyword> keyword_table();

// Binary search of an upper-case word.
std::optional<Tok> find_keyword(std::string_view upper_word);

}  // namespace ormel
