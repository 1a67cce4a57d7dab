/*
 * Lets the user pick one of two target versions and then opens the conversion window with that
 * choice. The caller fills the group title and items with set_choices. When the program shows the
 * dialog, FormActivate relabels the title and buttons in the context's language. Under Arabic it
 * also replaces the group title and both items with fixed Arabic texts. OK hands the item index to
 * the conversion window, runs that window modally through the services and accepts this dialog
 * only after it closes.
 */
#include "editor/dialogs/language_choice_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "editor/dialogs/conversion_window.h"
#include "editor/shell/editor_services.h"

namespace tesmir::editor {

namespace {

// Each Caption3 is looked up through context_.text for the current interface language.
constexpr Caption3 kCaption{"Choice of language", "Choix du langage", "إختيار الغة"};
constexpr Caption3 kOk{"OK", "OK", "موافق"};
constexpr Caption3 kClose{"Close", "Fermer", "إغلاق"};
constexpr std::string_view kArabicItems[] = {"إنجليزية", "فرنسية"};

}  // namespace

TForm_choix_langage::TForm_choix_langage(EditorContext& context, EditorServices& services,
                                         TForm_conversion& conversion, QWidget* parent)
    : QDialog(parent),
      context_(context),
      services_(services),
      conversion_(conversion),
      RadioGroup1(new QGroupBox(this)),
      Item0(new QRadioButton(RadioGroup1)),
      Item1(new QRadioButton(RadioGroup1)),
      Button1(new QPushButton(QStringLiteral("OK"), this)),
      Button2(new QPushButton(QStringLiteral("Fermer"), this)) {
  setObjectName(QStringLiteral("TForm_choix_langage"));
  setWindowTitle(QStringLiteral("Choix du langage"));
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  Item0->setObjectName(QStringLiteral("Item0"));
  Item1->setObjectName(QStringLiteral("Item1"));
  Button1->setObjectName(QStringLiteral("Button1"));
  Button2->setObjectName(QStringLiteral("Button2"));
  // Enter chooses, Escape closes.
  Button1->setDefault(true);
  // Item0 starts checked, so item_index gives 0 if the user changes nothing.
  Item0->setChecked(true);

  auto* items = new QVBoxLayout(RadioGroup1);
  items->addWidget(Item0);
  items->addWidget(Item1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(RadioGroup1);
  layout->addLayout(buttons);
  setFixedSize(280, 160);

  connect(Button1, &QPushButton::clicked, this, &TForm_choix_langage::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm_choix_langage::Button2Click);
}

void TForm_choix_langage::set_choices(const QString& caption, const QString& first,
                                      const QString& second) {
  RadioGroup1->setTitle(caption);
  Item0->setText(first);
  Item1->setText(second);
  Item0->setChecked(true);
}

int TForm_choix_langage::item_index() const {
  // There are only two items, so any state other than Item1 checked reads as 0.
  return Item1->isChecked() ? 1 : 0;
}

void TForm_choix_langage::set_item_index(int index) {
  (index == 1 ? Item1 : Item0)->setChecked(true);
}

QString TForm_choix_langage::item(int index) const {
  return (index == 1 ? Item1 : Item0)->text();
}

void TForm_choix_langage::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Show events that come from the window system are spontaneous in Qt, for example when a
  // minimized window is restored. Only a show asked for by the program relabels the dialog.
  if (!event->spontaneous()) FormActivate();
}

void TForm_choix_langage::FormActivate() {
  setWindowTitle(context_.text(kCaption));
  Button1->setText(context_.text(kOk));
  Button2->setText(context_.text(kClose));
  setLayoutDirection(context_.language == InterfaceLanguage::Arabic ? Qt::RightToLeft
                                                                    : Qt::LeftToRight);
  // Under Arabic the texts from set_choices are overwritten; under other languages the caller's
  // texts stay.
  if (context_.language == InterfaceLanguage::Arabic) {
    RadioGroup1->setTitle(context_.text(kCaption));
    Item0->setText(
        QString::fromUtf8(kArabicItems[0].data(), static_cast<qsizetype>(kArabicItems[0].size())));
    Item1->setText(
        QString::fromUtf8(kArabicItems[1].data(), static_cast<qsizetype>(kArabicItems[1].size())));
  }
}

void TForm_choix_langage::Button1Click() {
  // The choice must be set before exec, because the conversion window reads it when it shows.
  conversion_.set_choice(item_index());
  services_.exec(conversion_);
  // This dialog is accepted whatever way the conversion window was closed.
  accept();
}

void TForm_choix_langage::Button2Click() {
  reject();
}

}  // namespace tesmir::editor
