#pragma once
// Texts shipped in the installation tree (presentation texts), read for display.

#include <QString>

namespace tesmir::editor {

// The text of an installed file, UTF-8, line ends turned into "\n", a leading BOM dropped.
// A missing or unreadable file gives an empty text: the screens then show an empty memo.
// Only the first MiB is read, which is far more than any screen shows.
QString read_installed_text(const QString& path);

}  // namespace tesmir::editor
