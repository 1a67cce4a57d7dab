#pragma once
// Stand-ins on Linux for the fonts the windows were designed with.

#include <QFont>

namespace tesmir {

// "Courier New": a metric-compatible monospaced family, so that columns of listings line up.
QFont courier_new_font();

}  // namespace tesmir
