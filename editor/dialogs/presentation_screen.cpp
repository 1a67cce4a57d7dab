/*
 * Builds the maximised presentation screen: a text pane, a picture with a second text beside it,
 * and a row of buttons. Texts, picture and help pages are files under install_root_, picked by the
 * interface language from three-entry tables indexed by language_. show_screen keeps the services
 * pointer only while the dialog runs, so the page buttons open pages only then. The Start button
 * hands control to the show_editing_window callback. set_language must run before show_screen so
 * that captions and files match.
 */
#include "editor/dialogs/presentation_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QVBoxLayout>
#include <array>

#include "common/ui/installed_file.h"
#include "editor/dialogs/installed_text.h"
#include "editor/dialogs/reading_direction.h"
#include "editor/shell/editor_services.h"

namespace tesmir::editor {

namespace {

// Thirteen rows, in which each button carries a text and a hint; the ampersand marks the shortcut
// letter.
constexpr std::array<CaptionRow, 13> kCaptions{{
    {"",
     CaptionTarget::Text,
     {"Learning data structures via the Ormel language",
      "T  E S M I R\xC2\xA0: apprendre les structures de données via le langage Ormel.",
      "تعلم هياكل البيانات عبر لغة أورمل"}},
    {"BitBtn4", CaptionTarget::Text, {"&Presentation", "&Présentation", "&عرض"}},
    {"BitBtn4",
     CaptionTarget::Hint,
     {"Presentation of Tesmir", "Présentation de Tesmir", "عرض Tesmir"}},
    {"BitBtn5", CaptionTarget::Text, {"&Use", "&Utilisation", "إ&ستعمال"}},
    {"BitBtn5", CaptionTarget::Hint, {"Use of Tesmir", "Utilisation de Tesmir", "إستعمال Tesmir"}},
    {"BitBtn3", CaptionTarget::Text, {"&Start", "&Commencer", "&بداية"}},
    {"BitBtn3",
     CaptionTarget::Hint,
     {"launch the text editor", "Lancer l'éditeur de textes", "قم بتشغيل محرر النصوص"}},
    {"BitBtn1", CaptionTarget::Text, {"&Help", "&Aide", "إ&عانة"}},
    {"BitBtn1", CaptionTarget::Hint, {"Help", "Aide", "إعانة"}},
    {"BitBtn2", CaptionTarget::Text, {"&Quit", "&Quitter", "&إنهاء"}},
    {"BitBtn2", CaptionTarget::Hint, {"Quit Tesmir", "Quitter Tesmir", "إنهاء Tesmir"}},
    {"Button5",
     CaptionTarget::Text,
     {"S&oftware presentation", "&Exposé sur le logiciel.", "عرض ال&برنامج"}},
    {"Button5",
     CaptionTarget::Hint,
     {"Software presentation", "Exposé sur le logiciel", "عرض البرنامج"}},
}};

// Files under the installation root, by language (English, French, Arabic).
constexpr Caption3 kPresentationFile{"Qv_editeur/presentation_english.txt",
                                     "Qv_editeur/presentation.txt",
                                     "Qv_editeur/presentation_arabic.txt"};
constexpr Caption3 kSecondFile{"Qv_editeur/presentation2_english.txt",
                               "Qv_editeur/presentation2.txt",
                               "Qv_editeur/presentation2_arabic.txt"};
constexpr Caption3 kUseFile{"Qv_editeur/demo2_english.txt", "Qv_editeur/demo2.txt",
                            "Qv_editeur/demo2_arabic.txt"};
// One picture serves all three languages.
constexpr std::string_view kPicture = "Qv_editeur/Image_presentation.png";

// Entry pages of installed HTML page sets, opened through open_page.
constexpr Caption3 kSoftwarePages{"Qv_expose/English/Tesmir_english/index.htm",
                                  "Qv_expose/French/Tesmir/index.htm",
                                  "Qv_expose/Arabic/Tesmir_arabic/index.htm"};
constexpr Caption3 kHelpPages{"Qv_expose/English/Doc_generale_english/index.htm",
                              "Qv_expose/French/Doc_generale/index.htm",
                              "Qv_expose/Arabic/Doc_generale_arabic/index.htm"};

// The button gets only a style icon here; its text and hint come from the caption table in
// set_language.
QPushButton* make_button(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
  auto* button = new QPushButton(parent->style()->standardIcon(icon), QString(), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setMinimumSize(120, 34);
  return button;
}

}  // namespace

std::span<const CaptionRow> Tform600::caption_table() {
  return kCaptions;
}

Tform600::Tform600(QString install_root, QWidget* parent)
    : QDialog(parent), install_root_(std::move(install_root)) {
  setObjectName(QStringLiteral("Tform600"));
  setModal(true);
  // The resize below sets the size the window takes when it leaves the maximised state.
  setWindowState(Qt::WindowMaximized);
  resize(1024, 700);

  RichEdit1 = new QTextEdit(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setReadOnly(true);
  RichEdit1->setAcceptRichText(false);
  // One font copy serves both text areas: 12 points for RichEdit1, then 11 for Memo1.
  QFont font = RichEdit1->font();
  font.setPointSize(12);
  RichEdit1->setFont(font);
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setMinimumSize(240, 180);
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  font.setPointSize(11);
  Memo1->setFont(font);

  BitBtn4 = make_button(this, "BitBtn4", QStyle::SP_FileDialogInfoView);
  BitBtn5 = make_button(this, "BitBtn5", QStyle::SP_FileDialogDetailedView);
  Button5 = new QPushButton(this);
  Button5->setObjectName(QStringLiteral("Button5"));
  Button5->setMinimumSize(160, 34);
  BitBtn3 = make_button(this, "BitBtn3", QStyle::SP_MediaPlay);
  BitBtn1 = make_button(this, "BitBtn1", QStyle::SP_DialogHelpButton);
  BitBtn2 = make_button(this, "BitBtn2", QStyle::SP_DialogCloseButton);
  connect(BitBtn4, &QPushButton::clicked, this, &Tform600::BitBtn4Click);
  connect(BitBtn5, &QPushButton::clicked, this, &Tform600::BitBtn5Click);
  connect(Button5, &QPushButton::clicked, this, &Tform600::Button5Click);
  connect(BitBtn1, &QPushButton::clicked, this, &Tform600::BitBtn1Click);
  connect(BitBtn3, &QPushButton::clicked, this, &Tform600::BitBtn3Click);
  connect(BitBtn2, &QPushButton::clicked, this, &Tform600::BitBtn2Click);

  auto* right = new QVBoxLayout;
  right->addWidget(Image1);
  right->addWidget(Memo1, 1);
  auto* texts = new QHBoxLayout;
  // RichEdit1 takes three fifths of the width, and the column with the picture and Memo1 takes two
  // fifths.
  texts->addWidget(RichEdit1, 3);
  texts->addLayout(right, 2);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(BitBtn4);
  buttons->addWidget(BitBtn5);
  buttons->addWidget(Button5);
  // The stretch pushes Start, Help and Quit to the far end of the row.
  buttons->addStretch();
  buttons->addWidget(BitBtn3);
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  auto* column = new QVBoxLayout(this);
  column->addLayout(texts, 1);
  column->addLayout(buttons);

  // French is the default until the wiring sets another language.
  set_language(InterfaceLanguage::French);
}

void Tform600::set_language(InterfaceLanguage language) {
  language_ = language;
  apply_captions(*this, kCaptions, language);
  setLayoutDirection(layout_direction(language));
  // The text areas also get the reading direction, so an Arabic paragraph that starts with a Latin
  // word is still laid out right to left.
  set_reading_direction(RichEdit1, layout_direction(language));
  set_reading_direction(Memo1, layout_direction(language));
}

void Tform600::FormActivate() {
  // With install_root "R/" and French, this reads "R/Qv_editeur/presentation.txt".
  RichEdit1->setPlainText(
      read_installed_text(install_root_ + qt_text(kPresentationFile[language_])));
  Memo1->setPlainText(read_installed_text(install_root_ + qt_text(kSecondFile[language_])));
  QPixmap picture;
  // A missing picture leaves the place empty.
  if (picture.load(find_installed_file(install_root_ + qt_text(kPicture))))
    Image1->setPixmap(picture);
  else
    Image1->clear();
  BitBtn3->setFocus();
}

void Tform600::show_screen(EditorServices& services) {
  services_ = &services;
  FormActivate();
  // Runs modally; services_ is reset when exec returns, whatever button closed the screen.
  services.exec(*this);
  services_ = nullptr;
}

void Tform600::BitBtn4Click() {
  // Reloads only the main pane; Memo1 keeps the second text.
  RichEdit1->setPlainText(
      read_installed_text(install_root_ + qt_text(kPresentationFile[language_])));
}

// Replaces the main pane with the use text; BitBtn4 brings the presentation text back.
void Tform600::BitBtn5Click() {
  RichEdit1->setPlainText(read_installed_text(install_root_ + qt_text(kUseFile[language_])));
}

void Tform600::Button5Click() {
  open_page(kSoftwarePages);
}

void Tform600::BitBtn1Click() {
  open_page(kHelpPages);
}

void Tform600::open_page(const Caption3& pages) {
  // Outside show_screen there are no services, so the click does nothing.
  if (services_ == nullptr) return;
  // Picks the English, French or Arabic entry by language_.
  const std::string_view page = pages[language_];
  // A page that cannot be opened is ignored.
  services_->open_local_page(find_installed_file(install_root_ + qt_text(page)));
}

void Tform600::BitBtn3Click() {
  // Without a callback the click does nothing; this screen is not closed here.
  if (show_editing_window) show_editing_window();
}

void Tform600::BitBtn2Click() {
  // Rejecting ends the exec in show_screen.
  reject();
}

}  // namespace tesmir::editor
