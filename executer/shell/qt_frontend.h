#pragma once

#include "executer/shell/command_line.h"

namespace ormel {

// Runs the executer with its windows: creates the application and the three windows, runs the
// orchestration from the execution screen's first activation, returns the exit code.
int run_with_windows(int argc, char** argv, const CommandLine& command_line);

}  // namespace ormel
