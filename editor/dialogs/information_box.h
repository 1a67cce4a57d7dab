#pragma once
// The information box: a title, a text, the help picture and one button.

#include <QDialog>
#include <span>

#include "editor/dialogs/captions.h"

class QLabel;
class QPushButton;

namespace tesmir::editor {

class EditorServices;

class TForm_messagebox : public QDialog {
  Q_OBJECT

 public:
  // install_root ends with "/"; the picture is Qv_editeur/Image_help.png under it.
  explicit TForm_messagebox(QString install_root, QWidget* parent = nullptr);

  void set_language(InterfaceLanguage language);
  static std::span<const CaptionRow> caption_table();

  // Shows the text modally under the title; the button, Enter or Escape closes it.
  void information_box(EditorServices& services, const QString& title, const QString& text);

 private:
  void lay_out();

  QString install_root_;
  InterfaceLanguage language_ = InterfaceLanguage::French;
  QLabel* Image1;
  QLabel* Label1;
  QPushButton* Button1;
};

}  // namespace tesmir::editor
