#pragma once
// The choice of the version an algorithm is converted into, shown after a successful compile
// check; OK opens the conversion window.

#include <QDialog>

#include "editor/shell/editor_context.h"

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace tesmir::editor {

class EditorServices;
class TForm_conversion;

class TForm_choix_langage : public QDialog {
  Q_OBJECT

 public:
  TForm_choix_langage(EditorContext& context, EditorServices& services,
                      TForm_conversion& conversion, QWidget* parent = nullptr);

  // The group's caption and its two items, the first one selected.
  void set_choices(const QString& caption, const QString& first, const QString& second);
  int item_index() const;
  void set_item_index(int index);
  QString item(int index) const;
  TForm_conversion& conversion() const { return conversion_; }

 public slots:
  void Button1Click();
  void Button2Click();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FormActivate();

  EditorContext& context_;
  EditorServices& services_;
  TForm_conversion& conversion_;

 public:
  QGroupBox* RadioGroup1;
  QRadioButton* Item0;
  QRadioButton* Item1;
  QPushButton* Button1;
  QPushButton* Button2;
};

}  // namespace tesmir::editor
