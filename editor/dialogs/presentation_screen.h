#pragma once
// The presentation screen: what Tesmir is and how to use it, its help pages, and the way into
// the editing window.

#include <QDialog>
#include <functional>
#include <span>

#include "editor/dialogs/captions.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;

namespace tesmir::editor {

class EditorServices;

class Tform600 : public QDialog {
  Q_OBJECT

 public:
  // install_root ends with "/".
  explicit Tform600(QString install_root, QWidget* parent = nullptr);

  void set_language(InterfaceLanguage language);
  static std::span<const CaptionRow> caption_table();

  // "&Commencer": the wiring shows the editing window of the interface language modally.
  std::function<void()> show_editing_window;

  // Fills the screen and shows it modally.
  void show_screen(EditorServices& services);

  // Loads the presentation text and the second text of the language, the picture, and gives
  // "&Commencer" the focus.
  void FormActivate();

 public slots:
  void BitBtn4Click();  // presentation text again
  void BitBtn5Click();  // how to use Tesmir
  void Button5Click();  // the pages presenting the software
  void BitBtn1Click();  // general help pages
  void BitBtn3Click();  // the editing window
  void BitBtn2Click();  // close this screen

 private:
  void open_page(const Caption3& pages);

  QString install_root_;
  InterfaceLanguage language_ = InterfaceLanguage::French;
  EditorServices* services_ = nullptr;  // while shown

  QTextEdit* RichEdit1;
  QLabel* Image1;
  QPlainTextEdit* Memo1;
  QPushButton* BitBtn4;
  QPushButton* BitBtn5;
  QPushButton* Button5;
  QPushButton* BitBtn3;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
};

}  // namespace tesmir::editor
