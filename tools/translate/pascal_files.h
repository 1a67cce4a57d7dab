#pragma once
// The file machine of a Pascal program: data files of 32-bit little-endian elements, written and
// read as the executer does, with its checks and run-time errors, over untyped files of the
// System unit. The routines need Erreur_execution.

#include <string>

#include "common/language.h"

namespace ormel::translate {

// The record of an open data file, for the program's type part.
std::string pascal_file_type();

// The open-file count, the block being prepared and the routines on files and their values.
std::string pascal_file_runtime(tesmir::Language language);

}  // namespace ormel::translate
