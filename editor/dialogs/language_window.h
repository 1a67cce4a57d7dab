#pragma once
// The first window: the user chooses the interface language (English, French or Arabic), then
// goes through the start screen. Closing this window ends the program.

#include <QDialog>
#include <functional>

#include "editor/shell/interface_language.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tesmir::editor {

class EditorServices;
class Tform1;

class TForm_langage : public QDialog {
  Q_OBJECT

 public:
  explicit TForm_langage(QWidget* parent = nullptr);

  // The start screen is created after this window; the wiring hands it over once it exists.
  void set_start_screen(EditorServices& services, Tform1& start_screen);

  // Called with the chosen language before the start screen shows: the wiring sets the
  // language of every window (captions, message boxes) and the code given to programs.
  std::function<void(InterfaceLanguage)> on_language_chosen;

  InterfaceLanguage chosen_language() const { return chosen_; }
  // The selected item of RadioGroup1: 0 English, 1 French, 2 Arabic.
  int item_index() const;
  void set_item_index(int index);

 public slots:
  // OK, and Enter anywhere in the window: sets the language, shows the start screen, then
  // closes this window.
  void BitBtn1Click();

 private:
  InterfaceLanguage chosen_ = InterfaceLanguage::English;
  EditorServices* services_ = nullptr;
  Tform1* start_screen_ = nullptr;

  QLabel* Panel1;
  QLabel* Panel2;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  QPlainTextEdit* Memo3;
  QGroupBox* RadioGroup1;
  QButtonGroup* items_;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
};

}  // namespace tesmir::editor
