/*
 * Shows a modal dialog that asks for a text, then selects each match in the editing area's text,
 * ignoring letter case, and asks before moving to the next one. search() resets the shared
 * TextSearch state and runs the dialog through EditorServices::exec. It then loops over find_next
 * until the end is met or the answer is not Yes. services_ is set only during exec, so
 * Button1Click can show its refusal message only while search() is running the dialog.
 */
#include "editor/dialogs/search_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "editor/dialogs/editing_area.h"
#include "editor/shell/editor_services.h"

namespace tesmir::editor {

namespace {

// The names in these rows match the objectName values given to the widgets in the constructor.
constexpr std::array<CaptionRow, 4> kCaptions{{
    {"", CaptionTarget::Text, {"Text searching", "Recherche de textes", "بحث عن النص"}},
    {"Label1", CaptionTarget::Text, {"Text to search", "Text à rechercher", "نص للبحث"}},
    {"Button1", CaptionTarget::Text, {"Ok", "Ok", "موافق"}},
    {"Button2", CaptionTarget::Text, {"Close", "Fermer", "أغلق"}},
}};

// Shown by Button1Click when Ok or Enter is pressed with an empty field.
constexpr Caption3 kNotPossible{"Operation not possible", "Opération impossible",
                                "عملية غير ممكنة"};
// Asked after each match that is selected; only a Yes answer continues the loop in search().
constexpr Caption3 kNextOccurrence{"Next occurrence ?", "Prochaine occurrence ?", "تكرار القادم ؟"};
constexpr Caption3 kEndOfText{"End of text! [Search]", "Fin de texte! [Recherche]",
                              "بحث [نهاية النص!]"};

// Both No and Cancel end the search loop, since only Yes is tested.
constexpr int kYesNoCancel = buttons::kYes | buttons::kNo | buttons::kCancel;

}  // namespace

std::span<const CaptionRow> TForm_recherche::caption_table() {
  return kCaptions;
}

TForm_recherche::TForm_recherche(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm_recherche"));
  setModal(true);
  setMinimumWidth(380);

  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Edit_recherche = new QLineEdit(this);
  Edit_recherche->setObjectName(QStringLiteral("Edit_recherche"));
  // Lets the label's shortcut move the focus to the text field.
  Label1->setBuddy(Edit_recherche);
  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  // Enter in the field presses Ok, so it goes through Button1Click's empty check too.
  Button1->setDefault(true);
  Button2 = new QPushButton(this);
  Button2->setObjectName(QStringLiteral("Button2"));
  // Ok is routed through Button1Click rather than straight to accept(), so an empty field keeps
  // the dialog open.
  connect(Button1, &QPushButton::clicked, this, &TForm_recherche::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto* column = new QVBoxLayout(this);
  column->addWidget(Label1);
  column->addWidget(Edit_recherche);
  column->addSpacing(8);
  column->addLayout(buttons);

  // Also stores language_, which picks the message texts shown later.
  set_language(InterfaceLanguage::French);
}

void TForm_recherche::set_language(InterfaceLanguage language) {
  language_ = language;
  apply_captions(*this, kCaptions, language);
  setLayoutDirection(layout_direction(language));
}

void TForm_recherche::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The field keeps its text between openings; selecting it all lets new typing replace the old
  // needle.
  Edit_recherche->setFocus();
  Edit_recherche->selectAll();
}

void TForm_recherche::Button1Click() {
  // Without services_, for example when the dialog is not shown by search(), the refusal is
  // silent, but the dialog still is not accepted.
  if (Edit_recherche->text().isEmpty()) {
    if (services_ != nullptr)
      services_->message(this, qt_text(kNotPossible[language_]), MessageKind::Information,
                         buttons::kOk);
    return;
  }
  accept();
}

void TForm_recherche::search(EditorServices& services, EditingArea& area) {
  // Each command starts from the top of the text, whatever an earlier search or replace left
  // behind.
  search_.reset();
  services_ = &services;
  const int result = services.exec(*this);
  services_ = nullptr;
  const QString needle = Edit_recherche->text();
  // Close, Escape or an empty field ends the command before any search.
  if (result != QDialog::Accepted || needle.isEmpty()) return;
  for (;;) {
    find_next(services, area, needle);
    // end_reached is set only by a failed next(), and find_next has already shown the end message
    // by then.
    if (search_.end_reached()) return;
    const Answer answer = services.message(parentWidget(), qt_text(kNextOccurrence[language_]),
                                           MessageKind::Confirmation, kYesNoCancel);
    if (answer != Answer::Yes) return;
  }
}

void TForm_recherche::find_next(EditorServices& services, EditingArea& area,
                                const QString& needle) {
  // Each call resumes just past the previous match, because next() moved the position there.
  const qsizetype at = search_.next(area.text(), needle);
  if (at < 0) {
    services.message(parentWidget(), qt_text(kEndOfText[language_]), MessageKind::Information,
                     buttons::kOk);
    return;
  }
  // For a needle of 3 characters found at offset 10, characters 10 to 13 are selected; the offsets
  // are narrowed to int.
  area.select_range(static_cast<int>(at), static_cast<int>(at + needle.size()));
}

}  // namespace tesmir::editor
