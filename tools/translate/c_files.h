#pragma once
// The file machine of a C program: data files of 32-bit little-endian elements, written and
// read as the executer does, with its checks and run-time errors. The routines need
// Erreur_execution and Allocation.

#include <string>

#include "common/language.h"

namespace ormel::translate {

// The file type, the open-file count and the routines on files and their values.
std::string c_file_runtime(tesmir::Language language);

}  // namespace ormel::translate
