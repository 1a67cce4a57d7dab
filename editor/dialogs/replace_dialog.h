#pragma once
// Replace: asks for a text and its replacement, then replaces the occurrences one after the
// other (asking each time) or all at once, and tells how many were replaced.

#include <QDialog>
#include <span>

#include "editor/dialogs/captions.h"
#include "editor/dialogs/text_search.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tesmir::editor {

class EditingArea;
class EditorServices;

class TForm_remplacer : public QDialog {
  Q_OBJECT

 public:
  explicit TForm_remplacer(QWidget* parent = nullptr);

  void set_language(InterfaceLanguage language);
  static std::span<const CaptionRow> caption_table();

  // The command "replace" of the editing windows.
  void replace(EditorServices& services, EditingArea& area);

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  InterfaceLanguage language_ = InterfaceLanguage::French;
  TextSearch search_;

  QLabel* Label1;
  QLabel* Label2;
  QLineEdit* Edit_recherche;
  QLineEdit* Edit_Remplacer;
  QCheckBox* CheckBox1;
  QPushButton* Button1;
  QPushButton* Button2;
};

}  // namespace tesmir::editor
