/*
 * Builds the maximised modal start screen. It has a title panel and a read-only memo with the
 * presentation text read from the install folder. A column of buttons opens the presentation
 * screen, opens the about box or quits. A bottom memo shows the suggestions and credits.
 * set_screens must be called before Start and About can do anything. show_screen keeps services_
 * only for the length of exec, so outside that time both slots do nothing. set_language updates
 * the captions, the layout direction and the memos' reading direction; language_ chooses the
 * presentation file that FormActivate loads.
 */
#include "editor/dialogs/start_screen.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <array>

#include "editor/dialogs/about_box.h"
#include "editor/dialogs/credits.h"
#include "editor/dialogs/installed_text.h"
#include "editor/dialogs/panel.h"
#include "editor/dialogs/presentation_screen.h"
#include "editor/dialogs/reading_direction.h"
#include "editor/shell/editor_services.h"

namespace tesmir::editor {

namespace {

// The names in these rows match the objectName values set in the constructor. Demarrer, BitBtn1
// and BitBtn2 each have two rows, one for the caption and one for the hint.
constexpr std::array<CaptionRow, 11> kCaptions{{
    {"",
     CaptionTarget::Text,
     {"T  E  S  M  I  R   II  AFE      -----       Last revision : 31/3/2023",
      "T  E  S  M  I  R   II  AFE      -----       Dernière révision : 31/03/2023",
      "Tesmir اا (AFE)       -       المراجعة الأخيرة : 31:3:2023"}},
    {"Panel3",
     CaptionTarget::Text,
     {"T  E  S  M  I  R  -  I  I  AFE", "T  E  S  M  I  R  -  I  I  AFE", "Tesmir اا (AFE)"}},
    {"Panel1", CaptionTarget::Text, {kCreditsLine, kCreditsLine, kCreditsLine}},
    {"Panel2",
     CaptionTarget::Text,
     {"Learning data structures via the Ormel language",
      "Apprendre les structures de données via le langage Ormel  ",
      "تعلم هياكل البيانات عبر لغة أورمل"}},
    {"Panel4",
     CaptionTarget::Text,
     {"Automatic conversion to C and PASCAL languages",
      "Traduction automatique vers les langages PASCAL et C  ", "  PASCAL و C ترجمة آلية للغات"}},
    {"Demarrer", CaptionTarget::Text, {"&Start", "&Démarrer", "&بداية"}},
    {"Demarrer",
     CaptionTarget::Hint,
     {"Run the program", "Démarrer le programme", "تشغيل البرنامج"}},
    {"BitBtn1", CaptionTarget::Text, {"&Quit", "&Quitter", "&إنهاء"}},
    {"BitBtn1",
     CaptionTarget::Hint,
     {"Quit the program", "Quitter le programme", "انهاء البرنامج"}},
    {"BitBtn2", CaptionTarget::Text, {"&About", "&A propos", "&حول"}},
    {"BitBtn2", CaptionTarget::Hint, {"About Tesmir", "A propos de Tesmir", "حول Tesmir"}},
}};

// These paths are appended directly to install_root_, which is why the root must end with a slash:
// "/opt/t/" gives "/opt/t/Qv_editeur/presentation.txt".
constexpr Caption3 kPresentationFile{"Qv_editeur/presentation_english.txt",
                                     "Qv_editeur/presentation.txt",
                                     "Qv_editeur/presentation_arabic.txt"};

// FormActivate puts this text in Memo2, followed by a blank line and the credits line.
constexpr Caption3 kSuggestions{
    "We will be very happy to hear suggestions and comments that will help us to improve the "
    "next versions of this product.",
    "Nous serons très ravis de recevoir toutes les suggestions et critiques nous permettront "
    "d'améliorer les prochaines versions de ce produit.",
    "سنكون سعداء جدًا لسماع الاقتراحات والتعليقات التي ستساعدنا في تحسين الإصدارات التالية من "
    "هذا المنتج."};

// Both memos are display-only, with an 11-point font.
QPlainTextEdit* make_memo(QWidget* parent, const char* name) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setReadOnly(true);
  QFont font = memo->font();
  font.setPointSize(11);
  memo->setFont(font);
  return memo;
}

QPushButton* make_button(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
  // The icon comes from the current style; the text stays empty until set_language applies the
  // captions.
  auto* button = new QPushButton(parent->style()->standardIcon(icon), QString(), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setMinimumSize(150, 36);
  return button;
}

}  // namespace

std::span<const CaptionRow> Tform1::caption_table() {
  return kCaptions;
}

Tform1::Tform1(QString install_root, QWidget* parent)
    : QDialog(parent), install_root_(std::move(install_root)) {
  setObjectName(QStringLiteral("Tform1"));
  setModal(true);
  setWindowState(Qt::WindowMaximized);
  // The size the window takes when it is restored from the maximised state.
  resize(1024, 700);

  Panel3 = make_panel(this, "Panel3", 30, true);
  Panel3->setMinimumHeight(90);
  Panel2 = make_panel(this, "Panel2", 14);
  Panel4 = make_panel(this, "Panel4", 14);
  Panel1 = make_panel(this, "Panel1");
  Memo1 = make_memo(this, "Memo1");
  Memo2 = make_memo(this, "Memo2");
  // Caps the bottom memo, so the extra height goes to the middle row.
  Memo2->setMaximumHeight(110);
  Demarrer = make_button(this, "Demarrer", QStyle::SP_MediaPlay);
  Demarrer->setDefault(true);
  BitBtn1 = make_button(this, "BitBtn1", QStyle::SP_DialogCloseButton);
  BitBtn2 = make_button(this, "BitBtn2", QStyle::SP_MessageBoxInformation);
  connect(Demarrer, &QPushButton::clicked, this, &Tform1::DemarrerClick);
  connect(BitBtn1, &QPushButton::clicked, this, &Tform1::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &Tform1::BitBtn2Click);

  auto* buttons = new QVBoxLayout;
  buttons->addWidget(Panel2);
  buttons->addWidget(Panel4);
  buttons->addStretch();
  buttons->addWidget(Demarrer);
  buttons->addWidget(BitBtn2);
  buttons->addWidget(BitBtn1);
  buttons->addStretch();
  auto* middle = new QHBoxLayout;
  // The presentation memo and the button column share the width 3 to 2.
  middle->addWidget(Memo1, 3);
  middle->addLayout(buttons, 2);
  auto* column = new QVBoxLayout(this);
  column->addWidget(Panel3);
  // Stretch factor 1 gives the middle row all spare vertical space.
  column->addLayout(middle, 1);
  column->addWidget(Memo2);
  column->addWidget(Panel1);

  set_language(InterfaceLanguage::French);
}

void Tform1::set_screens(Tform600& presentation, TForm2& about) {
  // The pointers are not owned here; the windows they point to must stay alive as long as this
  // screen can be shown.
  presentation_ = &presentation;
  about_ = &about;
}

void Tform1::set_language(InterfaceLanguage language) {
  language_ = language;
  apply_captions(*this, kCaptions, language);
  setLayoutDirection(layout_direction(language));
  // Both memos follow the same direction as the rest of the screen.
  set_reading_direction(Memo1, layout_direction(language));
  set_reading_direction(Memo2, layout_direction(language));
}

void Tform1::FormActivate() {
  // The file is read again on each showing, so a language change since the last showing is picked
  // up.
  Memo1->setPlainText(read_installed_text(install_root_ + qt_text(kPresentationFile[language_])));
  Memo2->setPlainText(qt_text(kSuggestions[language_]) + QStringLiteral("\n\n") +
                      qt_text(kCreditsLine));
  // Start has the focus, so Enter starts.
  Demarrer->setFocus();
}

void Tform1::show_screen(EditorServices& services) {
  services_ = &services;
  // The texts are filled before exec, so they match the language current at that moment.
  FormActivate();
  services.exec(*this);
  // Cleared after exec, so slots triggered later find no services and do nothing.
  services_ = nullptr;
}

void Tform1::DemarrerClick() {
  // Does nothing before set_screens is called or outside show_screen.
  if (services_ != nullptr && presentation_ != nullptr) presentation_->show_screen(*services_);
}

void Tform1::BitBtn1Click() {
  // Rejecting ends the exec in show_screen.
  reject();
}

void Tform1::BitBtn2Click() {
  if (services_ != nullptr && about_ != nullptr) about_->show_about(*services_);
}

void Tform1::keyPressEvent(QKeyEvent* event) {
  // Only "Quit" ends the program from this screen; Escape does not.
  if (event->key() == Qt::Key_Escape) return;
  // Other keys keep the usual dialog handling, such as Enter pressing the default button.
  QDialog::keyPressEvent(event);
}

}  // namespace tesmir::editor
