#pragma once
// Pencil colour: the colour of the editing area's text, chosen by name.

#include <span>

#include "editor/dialogs/captions.h"
#include "editor/dialogs/colour_list_dialog.h"

namespace tesmir::editor {

class EditingArea;
class EditorServices;
struct EditorOptions;

class TForm3002 : public ColourListDialog {
  Q_OBJECT

 public:
  explicit TForm3002(QWidget* parent = nullptr);

  void set_language(InterfaceLanguage language);
  static std::span<const CaptionRow> caption_table();

  // The command "pencil colour" of the editing windows. A name that is not a colour keeps the
  // pencil colour as it was (and applies it again).
  void pencil_colour(EditorServices& services, EditingArea& area, EditorOptions& options);

 private:
  InterfaceLanguage language_ = InterfaceLanguage::French;
};

}  // namespace tesmir::editor
