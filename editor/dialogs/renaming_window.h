#pragma once
// The renaming window: before an Arabic algorithm is translated, it lists the Arabic identifiers
// with the Latin names the converter gave them, lets the user choose other names, checks them,
// and renames the French version of the algorithm (outside comments and quoted texts).

#include <QDialog>
#include <string>
#include <vector>

#include "editor/conversion/arabic_renaming.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace tesmir::editor {

class EditorServices;

class TForm_renommer : public QDialog {
  Q_OBJECT

 public:
  explicit TForm_renommer(QWidget* parent = nullptr);

  // The services that show its warning; set by the translation that opens it.
  void set_services(EditorServices& services) { services_ = &services; }
  // The collected identifiers and the French version to rename, read when the window opens.
  void set_files(const QString& identifiers_file, const QString& french_file);
  // Set by the translation before the window opens; true only after valid names were applied.
  bool confirmed() const { return confirmed_; }
  void set_confirmed(bool confirmed) { confirmed_ = confirmed; }

  void FormActivate();
  void Button1Click();
  void Button2Click();

  QTableWidget* ValueListEditor2;
  QLabel* Panel2;
  QLabel* Label1;
  QPushButton* Button1;
  QPushButton* Button2;
  QToolButton* SpeedButton13;
  QToolButton* SpeedButton14;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  EditorServices* services_ = nullptr;
  QString identifiers_file_, french_file_;
  std::vector<conversion::Renaming> rows_;
  bool confirmed_ = false;
};

}  // namespace tesmir::editor
