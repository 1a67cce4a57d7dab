#pragma once
// Indentation options: the indentation step and whether keywords are written in upper case.
// The dialog keeps what it shows between openings.

#include <QDialog>
#include <span>

#include "editor/dialogs/captions.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace tesmir::editor {

class EditorServices;
class NumberField;
struct EditorOptions;

class TForm5 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm5(QWidget* parent = nullptr);

  void set_language(InterfaceLanguage language);
  static std::span<const CaptionRow> caption_table();

  // The command "indentation options" of the editing windows.
  void indentation_options(EditorServices& services, EditorOptions& options);

 private:
  NumberField* number_;
  QLabel* Label1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;
  QPushButton* Button2;
};

}  // namespace tesmir::editor
