#pragma once
// Installed content (pictures, help pages, texts) may have been copied by hand with another
// letter case than the programs use.

#include <QString>

namespace tesmir {

// The path itself when it exists; otherwise the same path with each missing component matched
// against its folder ignoring case. Returns the path unchanged when nothing matches.
QString find_installed_file(const QString& path);

}  // namespace tesmir
