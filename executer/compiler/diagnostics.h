#pragma once
// Texts of compilation errors in the three interface languages.

#include <string>
#include <string_view>

#include "common/language.h"
#include "executer/compiler/compile_error.h"

namespace ormel {

// The error text as the outcome file holds it (limits of 29 and 30 appended).
std::string error_text(ErrorKind kind, int number, tesmir::Language language);
// Prefix of the listing's message line.
std::string_view listing_prefix(ErrorKind kind, tesmir::Language language);
// First line of the message window.
std::string_view window_heading(ErrorKind kind, tesmir::Language language);
// Capacity errors show the orange picture.
bool is_capacity_error(ErrorKind kind, int number);
// Caption of the execution screen after a syntax or semantic error.
std::string_view diagnostics_caption(tesmir::Language language);

}  // namespace ormel
