#pragma once
// What both translators share about data files: which variables can be a block, the routine
// suffix of a simple value, and the header characteristics a file type declares. The texts
// written from them are per language.

#include <functional>
#include <string>
#include <string_view>

#include "executer/interpreter/file_format.h"

namespace ormel::translate {

// The block of a variable of this type as the executer reads and writes it. Throws
// Untranslatable (naming FICHIER) for a type that has none: the executer stops on it.
files::BlockShape block_shape_of(const std::string& type, int line);

// The suffix of the file routines for one value of a simple type letter: ent, bool, car, ch.
std::string file_suffix(char letter);

// The header letters of a file type, at most 20 as the run-time records hold.
std::string header_letters(std::string_view file_type);

// The letter of header characteristic `field` (from 1) of a file type; throws Untranslatable
// naming `construct` when the type has no such characteristic.
char header_letter(std::string_view file_type, int field, int line, const std::string& construct);

// The run-time errors of the file machine, marked "@E<n>@" in a run-time text: no value in a
// header characteristic (12), a sixth open file (16), a file not open (17), a position or a
// characteristic outside the file (18), a file that cannot be opened (20). Returns the text with
// each mark replaced by message(n), the language's literal of the executer's message.
std::string with_file_errors(std::string_view runtime,
                             const std::function<std::string(int)>& message);

}  // namespace ormel::translate
