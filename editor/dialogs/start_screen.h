#pragma once
// The start screen, shown once the language is chosen: what Tesmir is, then Start (the
// presentation screen), About, or Quit.

#include <QDialog>
#include <span>

#include "editor/dialogs/captions.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tesmir::editor {

class EditorServices;
class TForm2;
class Tform600;

class Tform1 : public QDialog {
  Q_OBJECT

 public:
  // install_root ends with "/".
  explicit Tform1(QString install_root, QWidget* parent = nullptr);

  // The windows this screen opens are created after it; the wiring hands them over.
  void set_screens(Tform600& presentation, TForm2& about);

  void set_language(InterfaceLanguage language);
  static std::span<const CaptionRow> caption_table();

  // Fills the screen and shows it modally.
  void show_screen(EditorServices& services);

  // Loads the presentation text of the language into the left memo and the suggestions and
  // contact lines into the bottom memo.
  void FormActivate();

 public slots:
  void DemarrerClick();  // the presentation screen
  void BitBtn1Click();   // quit: closing this screen closes the language window and the program
  void BitBtn2Click();   // the about box

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString install_root_;
  InterfaceLanguage language_ = InterfaceLanguage::French;
  EditorServices* services_ = nullptr;  // while shown
  Tform600* presentation_ = nullptr;
  TForm2* about_ = nullptr;

  QLabel* Panel1;
  QLabel* Panel2;
  QLabel* Panel3;
  QLabel* Panel4;
  QPlainTextEdit* Memo1;
  QPlainTextEdit* Memo2;
  QPushButton* Demarrer;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
};

}  // namespace tesmir::editor
