#pragma once
// The hidden window that prints Arabic text: a right-to-left rich text area printed as a
// document with the printer's page margins.

#include <QDialog>

class QTextEdit;

namespace tesmir::editor {

class EditorServices;

class TForm_imprimer_arabe : public QDialog {
  Q_OBJECT

 public:
  explicit TForm_imprimer_arabe(QWidget* parent = nullptr);

  // Runs the print dialog and prints the text right to left; false when cancelled or failed.
  bool print(EditorServices& services, QWidget* parent, const QString& text);

  QTextEdit* RichMemo1;
};

}  // namespace tesmir::editor
