#pragma once
// Font size of the editing area, 8 to 20.

#include <QDialog>
#include <span>

#include "editor/dialogs/captions.h"

class QLabel;
class QPushButton;

namespace tesmir::editor {

class EditingArea;
class EditorServices;
class NumberField;
struct EditorOptions;

class TForm8 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm8(QWidget* parent = nullptr);

  void set_language(InterfaceLanguage language);
  static std::span<const CaptionRow> caption_table();

  // The command "font size" of the editing windows.
  void font_size(EditorServices& services, EditingArea& area, EditorOptions& options);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  InterfaceLanguage language_ = InterfaceLanguage::French;
  NumberField* number_;
  QLabel* label1;
  QPushButton* Button1;
  QPushButton* Button2;
};

}  // namespace tesmir::editor
