#pragma once
// Rewrites a file so that, whatever happens, it holds either its old or its new content whole.

#include <string>
#include <string_view>

namespace ormel::indent {

// Writes contents to a temporary file beside the real file (a symbolic link is followed), with
// the same permissions, syncs it and renames it over the file. Interruption signals wait until
// the rename is done. Throws tesmir::IoError, leaving the file untouched; a file without write
// permission is refused the same way.
void replace_file(const std::string& path, std::string_view contents);

}  // namespace ormel::indent
