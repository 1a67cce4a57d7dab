#pragma once
// What the pencil and background colour dialogs share: a list of colour names that also takes
// a typed name, its label, and OK and cancel buttons. The list has the focus when shown.

#include <QDialog>
#include <span>

#include "editor/shell/interface_language.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace tesmir::editor {

class ColourListDialog : public QDialog {
  Q_OBJECT

 public:
  QComboBox* list() const { return list_; }

 protected:
  ColourListDialog(const QString& name, const QString& list_name, QWidget* parent);

  // Replaces the list's items by their texts in the language and shows the first one.
  void fill_list(std::span<const Caption3> items, InterfaceLanguage language);
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  QComboBox* list_;
  QLabel* Label1;
  QPushButton* Button1;
  QPushButton* Button2;
};

}  // namespace tesmir::editor
