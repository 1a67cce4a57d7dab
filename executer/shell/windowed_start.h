#pragma once
// The windowed mode lives in a program of its own, executer_windows beside the executer, so
// that a console run never loads Qt. The executer becomes that program (same process, same
// arguments), with the stop signals held back until the new program has installed its own.

#include "common/language.h"

namespace ormel {

inline constexpr char kWindowedProgram[] = "executer_windows";

// Replaces the process with the windowed program; returns only when it cannot be started,
// after one line on standard error, with the exit code to end with (1).
int start_windowed(char** argv, tesmir::Language language);

}  // namespace ormel
