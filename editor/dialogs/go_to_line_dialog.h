#pragma once
// Go to line: asks for a line number between 1 and the text's line count and puts the caret at
// the start of that line.

#include <QDialog>
#include <span>

#include "editor/dialogs/captions.h"

class QLabel;
class QPushButton;

namespace tesmir::editor {

class EditingArea;
class EditorServices;
class NumberField;

class TAllerLigneDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TAllerLigneDlg(QWidget* parent = nullptr);

  void set_language(InterfaceLanguage language);
  static std::span<const CaptionRow> caption_table();

  // The command "go to line" of the editing windows.
  void go_to_line(EditorServices& services, EditingArea& area);

  // Counts the area's lines, shows the count, makes it the field's maximum and selects the
  // field's text.
  void FormActivate(const EditingArea& area);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  NumberField* number_;
  QLabel* Label1;
  QLabel* Label2;
  QLabel* Label3;
  QPushButton* Button1;
  QPushButton* Button2;
};

}  // namespace tesmir::editor
