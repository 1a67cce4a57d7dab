#pragma once
// The verdict of a compilation error, as the executer writes it: the listing completed with
// its marker and message, and the outcome file with the listing's line of the error.

#include <string>

#include "common/language.h"
#include "executer/compiler/compile_error.h"
#include "executer/compiler/listing.h"

namespace ormel {

void write_compile_verdict(const CompileError& error, Listing& listing,
                           const std::string& output_dir, tesmir::Language language);

}  // namespace ormel
