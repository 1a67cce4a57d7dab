#pragma once
// A raised panel with a caption, as the start screens show their titles.

#include <QLabel>

namespace tesmir::editor {

// point_size 0 keeps the window's font size.
QLabel* make_panel(QWidget* parent, const char* name, int point_size = 0, bool bold = false);

}  // namespace tesmir::editor
