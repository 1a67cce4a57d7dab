#pragma once

#include "common/frontend.h"
#include "executer/shell/command_line.h"

namespace ormel {

// Everything the execution screen's first activation does: captions, compilation, run, reports.
// Returns the process exit code: 0 whatever the algorithm did, 1 when a file of the system
// could not be read or written (one line on standard error).
int execute(const CommandLine& command_line, tesmir::Frontend& frontend);

// Caption of the execution screen by mode and language.
std::string_view screen_caption(bool simulate, tesmir::Language language);

}  // namespace ormel
