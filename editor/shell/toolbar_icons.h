#pragma once
// Pictures of the editing window's speed buttons: the desktop's icon theme when it has one,
// else small pictures drawn here.

#include <QIcon>

namespace tesmir::editor {

enum class ToolbarPicture {
  New,
  Open,
  Save,
  Print,
  Copy,
  Paste,
  Cut,
  Undo,
  PencilColour,
  Background,
  PencilSize,
  Conversion,
  Trace
};

QIcon toolbar_icon(ToolbarPicture picture);

}  // namespace tesmir::editor
