#pragma once

#include "common/frontend.h"
#include "common/language.h"
#include "executer/compiler/compile_error.h"
#include "executer/compiler/listing.h"

namespace ormel {

// Reports the first compilation error: listing, execution screen, message window, outcome
// file with code 2. The caller then ends the program.
void report_compile_error(const CompileError& error, Listing& listing,
                          const std::string& output_dir, tesmir::Language language,
                          tesmir::Frontend& frontend);

}  // namespace ormel
