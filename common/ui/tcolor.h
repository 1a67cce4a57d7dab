#pragma once
// Colours are kept as Windows TColor integers (0x00BBGGRR), as options.txt stores them.

#include <QColor>
#include <cstdint>

namespace tesmir {

// Values from 0x80000000 up name system colours; only the menu colour is used, and every
// system colour reads as the palette's window colour.
QColor color_from_tcolor(std::uint32_t tcolor);

}  // namespace tesmir
