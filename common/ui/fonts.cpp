/*
 * Builds a fixed-pitch font from metric-compatible families, falling back to any typewriter face.
 */
#include "common/ui/fonts.h"

#include <QStringList>

namespace tesmir {

QFont courier_new_font() {
  QFont font;
  font.setFamilies({QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  return font;
}

}  // namespace tesmir
