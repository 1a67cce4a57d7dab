/*
 * Turns a TColor into a QColor: the low byte is red, the next green and the third blue, so
 * 0x008000 gives green 128.
 */
#include "common/ui/tcolor.h"

#include <QGuiApplication>
#include <QPalette>

namespace tesmir {

QColor color_from_tcolor(std::uint32_t tcolor) {
  // A value with the high bit set names a system colour.
  if (tcolor >= 0x80000000u) return QGuiApplication::palette().color(QPalette::Window);
  return QColor(static_cast<int>(tcolor & 255), static_cast<int>((tcolor >> 8) & 255),
                static_cast<int>((tcolor >> 16) & 255));
}

}  // namespace tesmir
