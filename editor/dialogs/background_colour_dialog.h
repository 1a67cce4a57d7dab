#pragma once
// Background colour of the editing area, chosen by name; a name that is not a colour is
// refused and the dialog stays open.

#include <cstdint>
#include <span>

#include "editor/dialogs/captions.h"
#include "editor/dialogs/colour_list_dialog.h"

namespace tesmir::editor {

class EditingArea;
class EditorServices;
struct EditorOptions;

class TForm3001 : public ColourListDialog {
  Q_OBJECT

 public:
  explicit TForm3001(QWidget* parent = nullptr);

  void set_language(InterfaceLanguage language);
  static std::span<const CaptionRow> caption_table();

  // The command "background colour" of the editing windows.
  void background_colour(EditorServices& services, EditingArea& area, EditorOptions& options);

 public slots:
  // OK and Enter: a known name closes the dialog; any other text is refused with a message
  // and replaced by "white".
  void Button1Click();

 private:
  InterfaceLanguage language_ = InterfaceLanguage::French;
  EditorServices* services_ = nullptr;  // while shown by background_colour()
  std::int64_t chosen_ = 0;
};

}  // namespace tesmir::editor
