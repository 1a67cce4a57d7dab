#pragma once
// The colour names of the pencil and background colour dialogs and the colours they stand for
// (Windows TColor values, as options.txt keeps them).

#include <QString>
#include <cstdint>
#include <optional>
#include <span>

#include "editor/shell/interface_language.h"

namespace tesmir::editor {

struct NamedColour {
  Caption3 name;
  std::int64_t value;
};

std::span<const NamedColour> pencil_colours();
std::span<const NamedColour> background_colours();

// Items of the two lists as each language shows them: row i is item i of the list in each
// language (the Arabic pencil list has its own order).
std::span<const Caption3> pencil_list();
std::span<const Caption3> background_list();

// The colour a name stands for, in any of the three languages, ignoring letter case and
// surrounding blanks; nullopt for any other text.
std::optional<std::int64_t> colour_named(std::span<const NamedColour> table, const QString& name);

}  // namespace tesmir::editor
