/*
 * Builds the shared colour dialog: a label, an editable combo box of names, and OK and cancel
 * buttons, all given object names so caption tables can reach them. Subclasses fill the list with
 * fill_list and decide what OK does. Enter typed in the list is routed to OK, and showing the
 * dialog puts the focus in the list.
 */
#include "editor/dialogs/colour_list_dialog.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/dialogs/captions.h"

namespace tesmir::editor {

ColourListDialog::ColourListDialog(const QString& name, const QString& list_name, QWidget* parent)
    : QDialog(parent) {
  // The window and list names come from the subclass, so each dialog's caption table and lookups
  // find its own controls.
  setObjectName(name);
  setModal(true);
  setMinimumWidth(300);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  list_ = new QComboBox(this);
  list_->setObjectName(list_name);
  list_->setEditable(true);
  // A typed name is a choice, never a new item of the list.
  list_->setInsertPolicy(QComboBox::NoInsert);
  list_->setMinimumWidth(170);
  Label1->setBuddy(list_);
  Button1 = new QPushButton(QStringLiteral("OK"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  Button2 = new QPushButton(this);
  Button2->setObjectName(QStringLiteral("Button2"));
  // Cancel is wired here; OK is not, so its click does nothing until a subclass connects it.
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  // An editable list handles Enter itself; here Enter in it is OK, once.
  list_->installEventFilter(this);
  // Key presses may reach either the combo box or its line edit, so both are watched.
  list_->lineEdit()->installEventFilter(this);

  auto* choice = new QHBoxLayout;
  choice->addWidget(Label1);
  choice->addWidget(list_, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto* column = new QVBoxLayout(this);
  column->addLayout(choice);
  column->addSpacing(8);
  column->addLayout(buttons);
}

void ColourListDialog::fill_list(std::span<const Caption3> items, InterfaceLanguage language) {
  list_->clear();
  for (const Caption3& item : items) list_->addItem(qt_text(item[language]));
  // The first item starts out selected and shown in the edit field.
  list_->setCurrentIndex(0);
}

bool ColourListDialog::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == list_ || watched == list_->lineEdit()) && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // While the popup is open, Enter picks an item as usual; only a closed popup turns Enter into
    // OK.
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !list_->view()->isVisible()) {
      Button1->click();
      // Consuming the event keeps the combo box and the dialog's default button from handling the
      // same Enter a second time.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ColourListDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The focus is set after the base show so it lands in the list once the dialog is visible.
  list_->setFocus();
}

}  // namespace tesmir::editor
