#pragma once
// What status panel 1 of the editing windows says once the text is modified.

#include "editor/shell/interface_language.h"

namespace tesmir::editor {

inline constexpr Caption3 kModifiedPanel{"Modified", "Modifié", "معدل"};

}  // namespace tesmir::editor
