/*
 * Holds the colour tables of the two dialogs. Lookup tables pair each three-language name with its
 * stored colour value. List tables give the items the combo boxes show. The two kinds are separate
 * arrays with their own orders: the background list puts "original color" first, while the lookup
 * table has it last. A chosen or typed item is turned back into a value by looking up its name
 * with colour_named, so the position of an item in a list never selects a value.
 */
#include "editor/dialogs/colour_names.h"

#include <array>

#include "editor/dialogs/captions.h"

namespace tesmir::editor {

namespace {

constexpr std::array<NamedColour, 8> kPencil{{
    {{"Black", "Noir", "أكحل"}, 0},
    {{"Yellow", "Jaune", "أصفر"}, 65535},
    {{"Red", "Rouge", "أحمر"}, 255},
    {{"Blue", "Bleu", "أزرق"}, 16711680},
    {{"White", "Blanc", "أبيض"}, 16777215},
    {{"Green", "Vert", "أخضر"}, 32768},
    {{"Gray", "Gris", "رمادي"}, 8421504},
    {{"Purple", "Violet", "ليلكي"}, 16711935},
}};

// "Light gray" in the background table stands for this system colour, not for a plain colour
// value.
constexpr std::int64_t kMenuColour = 2147483652;  // the system colour of menus

constexpr std::array<NamedColour, 11> kBackground{{
    {{"White", "Blanc", "أبيض"}, 16777215},
    {{"Black", "Noir", "أكحل"}, 0},
    {{"Yellow", "Jaune", "أصفر"}, 65535},
    {{"Red", "Rouge", "أحمر"}, 255},
    {{"Blue", "Bleu", "أزرق"}, 16711680},
    {{"Light green", "Vert clair", "أخضر فاتح"}, 65280},
    {{"Dark green", "Vert foncé", "أخضر غامق"}, 32768},
    {{"Gray", "Gris", "رمادي"}, 8421504},
    {{"Light gray", "Gris clair", "رمادي فاتح"}, kMenuColour},
    {{"Purple", "Violet", "ليلكي"}, 16711935},
    {{"original color", "Couleur origine", "اللون الأصلي"}, 16769505},
}};

constexpr std::array<Caption3, 8> kPencilList{{
    {"Black", "Noir", "أكحل"},
    {"Yellow", "Jaune", "أبيض"},
    {"Red", "Rouge", "أحمر"},
    {"Blue", "Bleu", "أزرق"},
    {"White", "Blanc", "أصفر"},
    {"Green", "Vert", "أخضر"},
    {"Gray", "Gris", "رمادي"},
    {"Purple", "Violet", "ليلكي"},
}};

constexpr std::array<Caption3, 11> kBackgroundList{{
    {"original color", "Couleur origine", "اللون الأصلي"},
    {"White", "Blanc", "أبيض"},
    {"Black", "Noir", "أكحل"},
    {"Yellow", "Jaune", "أصفر"},
    {"Red", "Rouge", "أحمر"},
    {"Blue", "Bleu", "أزرق"},
    {"Light green", "Vert clair", "أخضر فاتح"},
    {"Dark green", "Vert foncé", "أخضر غامق"},
    {"Gray", "Gris", "رمادي"},
    {"Light gray", "Gris clair", "رمادي فاتح"},
    {"Purple", "Violet", "ليلكي"},
}};

}  // namespace

// The spans view constexpr arrays with static storage, so callers may keep them for the whole run.
std::span<const NamedColour> pencil_colours() {
  return kPencil;
}
std::span<const NamedColour> background_colours() {
  return kBackground;
}
std::span<const Caption3> pencil_list() {
  return kPencilList;
}
std::span<const Caption3> background_list() {
  return kBackgroundList;
}

std::optional<std::int64_t> colour_named(std::span<const NamedColour> table, const QString& name) {
  // Blanks around the name are dropped first, so "  rouge " matches like "Rouge".
  const QString wanted = name.trimmed();
  for (const NamedColour& colour : table) {
    // Each of a row's three spellings is tried, whatever the interface language is. For example,
    // "bleu" typed in the English interface still finds Blue.
    for (std::string_view spelling : {colour.name.en, colour.name.fr, colour.name.ar}) {
      // The first matching row in table order wins; for example, "RED" in the pencil table returns
      // 255.
      if (wanted.compare(qt_text(spelling), Qt::CaseInsensitive) == 0) return colour.value;
    }
  }
  return std::nullopt;
}

}  // namespace tesmir::editor
