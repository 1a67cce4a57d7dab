#pragma once
// Reading an algorithm file with bounded memory: the scanner never looks past the first
// kLineBufferSize bytes of a line, and a line that long is already lexical error 7, after which
// nothing more is read. So each line is kept up to that length and reading stops after the
// first line that reaches it (an endless line such as /dev/zero's included).

#include <string>

namespace ormel {

// The source text as the scanner will see it; throws tesmir::IoError when the file cannot be
// opened or read.
std::string read_source_file(const std::string& path);

}  // namespace ormel
