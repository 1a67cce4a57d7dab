#pragma once
// Simulation options: loops run their real length, or at most a limit of 1 to 5 turns.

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

class TForm3 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm3(QWidget* parent = nullptr);

  void set_language(InterfaceLanguage language);
  static std::span<const CaptionRow> caption_table();

  // The command "simulation options" of the editing windows. Each opening starts with the
  // real length of loops checked and the limit hidden.
  void simulation_options(EditorServices& services, EditorOptions& options);

 public slots:
  // The limit is shown only while the real length is not asked for.
  void CheckBox1Click();

 private:
  NumberField* number_;
  QLabel* Label1;
  QCheckBox* CheckBox1;
  QPushButton* Button1;
  QPushButton* Button2;
};

}  // namespace tesmir::editor
