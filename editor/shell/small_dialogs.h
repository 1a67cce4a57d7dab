#pragma once
// The small dialogs an editing window opens. They are created once with the other windows and
// handed to the editing window; a missing one leaves its command doing nothing.

namespace tesmir::editor {

class TAllerLigneDlg;
class TForm3;
class TForm3001;
class TForm3002;
class TForm5;
class TForm8;
class TForm_recherche;
class TForm_remplacer;

struct SmallDialogs {
  TForm_recherche* search = nullptr;
  TForm_remplacer* replace = nullptr;
  TAllerLigneDlg* go_to_line = nullptr;
  TForm3002* pencil_colour = nullptr;
  TForm3001* background_colour = nullptr;
  TForm8* font_size = nullptr;
  TForm5* indentation_options = nullptr;
  TForm3* simulation_options = nullptr;
};

}  // namespace tesmir::editor
