/*
 * Runs the replace dialog modally, then walks the editing area's text with search_. It selects
 * each match and replaces it after a Yes, or at once when all occurrences are wanted. A local copy
 * of the text is edited in step with the area, so positions found in the copy match the area's.
 * Captions and messages follow language_, which set_language sets. Enter in the search field moves
 * to the replacement field through an event filter.
 */
#include "editor/dialogs/replace_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "editor/dialogs/editing_area.h"
#include "editor/shell/editor_services.h"

namespace tesmir::editor {

namespace {

constexpr std::array<CaptionRow, 6> kCaptions{{
    {"", CaptionTarget::Text, {"Text replacement", "Remplacement de textes", "استبدال النص"}},
    {"Label1",
     CaptionTarget::Text,
     {"Text to replace", "Text à remplacer", "النص المراد استبداله"}},
    {"Label2", CaptionTarget::Text, {"Text to search", "Text à rechercher", "نص للبحث"}},
    {"CheckBox1",
     CaptionTarget::Text,
     {"Replace all the occurences", "Remplacer toutes les occurrences", "استبدال كل التكرارات"}},
    {"Button1", CaptionTarget::Text, {"OK", "OK", "موافق"}},
    {"Button2", CaptionTarget::Text, {"Close", "Fermer", "أغلق"}},
}};

// Shown only in Arabic, when either field is empty.
constexpr Caption3 kNotPossible{"Operation not possible", "Opération impossible",
                                "عملية غير ممكنة"};
// The Arabic window says nothing when the text is not found.
constexpr Caption3 kNotFound{"Text not found! [Replacement]", "Texte non trouvé! [Remplacement]",
                             ""};
constexpr Caption3 kReplaceQuestion{"Replace ?", "Remplacer ?", "استبدال؟"};
// Appended after the count, so 3 replacements read "3  replacements made.".
constexpr Caption3 kReplacementsMade{"  replacements made.", "  remplacements effectués.",
                                     "  بدائل[استبدال]  "};

// The buttons asked for at each match: Yes replaces, No skips, Cancel stops the search.
constexpr int kYesNoCancel = buttons::kYes | buttons::kNo | buttons::kCancel;

bool is_enter(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  // Both the main Return key and the keypad Enter count.
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

std::span<const CaptionRow> TForm_remplacer::caption_table() {
  return kCaptions;
}

TForm_remplacer::TForm_remplacer(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm_remplacer"));
  setModal(true);
  setMinimumWidth(420);

  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  Edit_recherche = new QLineEdit(this);
  Edit_recherche->setObjectName(QStringLiteral("Edit_recherche"));
  Label2->setBuddy(Edit_recherche);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Edit_Remplacer = new QLineEdit(this);
  Edit_Remplacer->setObjectName(QStringLiteral("Edit_Remplacer"));
  Label1->setBuddy(Edit_Remplacer);
  CheckBox1 = new QCheckBox(this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  Button2 = new QPushButton(this);
  Button2->setObjectName(QStringLiteral("Button2"));
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
  // Enter in the search field leads to the replacement field; Enter there confirms.
  Edit_recherche->installEventFilter(this);

  auto* grid = new QGridLayout;
  grid->addWidget(Label2, 0, 0);
  grid->addWidget(Edit_recherche, 0, 1);
  grid->addWidget(Label1, 1, 0);
  grid->addWidget(Edit_Remplacer, 1, 1);
  grid->addWidget(CheckBox1, 2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  buttons->addWidget(Button2);
  auto* column = new QVBoxLayout(this);
  column->addLayout(grid);
  column->addSpacing(8);
  column->addLayout(buttons);

  set_language(InterfaceLanguage::French);
}

void TForm_remplacer::set_language(InterfaceLanguage language) {
  language_ = language;
  apply_captions(*this, kCaptions, language);
  setLayoutDirection(layout_direction(language));
}

void TForm_remplacer::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  Edit_recherche->setFocus();
  // Each showing starts in the search field with its text selected, so typing replaces the
  // previous search.
  Edit_recherche->selectAll();
}

bool TForm_remplacer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit_recherche && is_enter(event)) {
    Edit_Remplacer->setFocus();
    Edit_Remplacer->selectAll();
    // Returning true consumes the key, so the default OK button does not accept the dialog from
    // the search field.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TForm_remplacer::replace(EditorServices& services, EditingArea& area) {
  // Reset before the dialog shows, so the previous run's position does not carry over.
  search_.reset();
  if (services.exec(*this) != QDialog::Accepted) return;
  const QString needle = Edit_recherche->text();
  const QString replacement = Edit_Remplacer->text();
  QWidget* parent = parentWidget();
  // In English and French an empty field ends the command without any message.
  if (needle.isEmpty() || replacement.isEmpty()) {
    if (language_ == InterfaceLanguage::Arabic)
      services.message(parent, qt_text(kNotPossible[language_]), MessageKind::Information,
                       buttons::kOk);
    return;
  }

  const bool replace_all = CheckBox1->isChecked();
  // A copy kept equal to the area's text, so that each step does not fetch the whole text.
  QString text = area.text();
  int count = 0;
  for (;;) {
    // A negative position means there is no further match.
    const qsizetype at = search_.next(text, needle);
    if (at < 0) {
      const QString not_found = qt_text(kNotFound[language_]);
      // With replace-all the loop simply ends; otherwise the not-found message closes the round of
      // questions, except in Arabic, where its text is empty.
      if (!replace_all && !not_found.isEmpty())
        services.message(parent, not_found, MessageKind::Information, buttons::kOk);
      break;
    }
    // The match is selected so the user sees it before answering, and so replace_selection acts on
    // it.
    area.select_range(static_cast<int>(at), static_cast<int>(at + needle.size()));
    bool replace_this = replace_all;
    if (!replace_all) {
      const Answer answer = services.message(parent, qt_text(kReplaceQuestion[language_]),
                                             MessageKind::Confirmation, kYesNoCancel);
      if (answer == Answer::Cancel) break;
      replace_this = answer == Answer::Yes;
    }
    // After No, the text and the position are left as they are, and the loop asks search_ for the
    // next match.
    if (!replace_this) continue;
    area.replace_selection(replacement);
    // The copy gets the same change as the area, keeping later positions aligned; a match at 10
    // replaced by "abc" then resumes at 13.
    text.replace(at, needle.size(), replacement);
    // Resume after the replacement, never inside it: a replacement that holds the searched
    // text cannot be found again, so the loop ends.
    search_.set_position(at + replacement.size());
    ++count;
  }
  // Shown after every run, including when Cancel stopped it or nothing was replaced, in which case
  // the count is 0.
  services.message(parent, QString::number(count) + qt_text(kReplacementsMade[language_]),
                   MessageKind::Confirmation, buttons::kOk);
}

}  // namespace tesmir::editor
