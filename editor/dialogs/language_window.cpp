/*
 * The start window where the interface language is chosen. It shows a banner, the credits line,
 * and the presentation text in Arabic, French and English side by side, above a three-item radio
 * group. Each item's id in the button group is its index in kItems, so the checked id maps
 * directly to a language. OK records that language and passes it to on_language_chosen if one is
 * set. It then shows the start screen if set_start_screen supplied one, and closes. The PASCAL
 * button is created disabled.
 */
#include "editor/dialogs/language_window.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "editor/dialogs/captions.h"
#include "editor/dialogs/credits.h"
#include "editor/dialogs/panel.h"
#include "editor/dialogs/reading_direction.h"
#include "editor/dialogs/start_screen.h"

namespace tesmir::editor {

namespace {

constexpr std::string_view kArabicPresentation =
    "Tesmir بيئة لتعلم هياكل البيانات. تكتب فيها الخوارزميات بلغة أورمل، اللغة الخوارزمية "
    "للدرس، ثم تنفذها أو تحاكيها خطوة بخطوة لترى القوائم والمكدسات والطوابير والأشجار "
    "والملفات وهي تتغير في الذاكرة.\n"
    "تحول الخوارزميات بين النسخ العربية والفرنسية والإنجليزية للغة، وتترجم إلى PASCAL أو C.";

constexpr std::string_view kFrenchPresentation =
    "Tesmir est un environnement d'apprentissage des structures de données. On y écrit des "
    "algorithmes en Ormel, le langage algorithmique du cours, puis on les exécute ou on les "
    "simule pas à pas pour voir évoluer en mémoire les listes, piles, files, arbres et "
    "fichiers.\n"
    "Les algorithmes passent d'une version du langage à l'autre (français, anglais, arabe) et "
    "se traduisent en PASCAL ou en C.";

constexpr std::string_view kEnglishPresentation =
    "Tesmir is a learning environment for data structures. You write algorithms in Ormel, the "
    "algorithmic language of the course, then run them or simulate them step by step to watch "
    "lists, stacks, queues, trees and files change in memory.\n"
    "Algorithms convert between the English, French and Arabic versions of the language and "
    "translate to PASCAL or C.";

// Items of RadioGroup1, in the order of the editor's language numbers.
constexpr std::array<InterfaceLanguage, 3> kItems{
    InterfaceLanguage::English, InterfaceLanguage::French, InterfaceLanguage::Arabic};
// Object names and labels of the items, in the same order as kItems.
constexpr std::array<const char*, 3> kItemNames{"RadioButton_English", "RadioButton_French",
                                                "RadioButton_Arabic"};
constexpr std::array<const char*, 3> kItemTexts{"English", "French", "Arabic"};

// Builds a read-only memo without a horizontal scroll bar. The reading direction is set before the
// text is put in.
QPlainTextEdit* make_memo(QWidget* parent, const char* name, std::string_view text,
                          Qt::LayoutDirection direction) {
  auto* memo = new QPlainTextEdit(parent);
  memo->setObjectName(QString::fromLatin1(name));
  memo->setReadOnly(true);
  memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  set_reading_direction(memo, direction);
  memo->setPlainText(qt_text(text));
  return memo;
}

}  // namespace

TForm_langage::TForm_langage(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm_langage"));
  setWindowTitle(QStringLiteral("TESMIR"));
  resize(860, 520);

  Panel1 = make_panel(this, "Panel1", 22, true);
  Panel1->setText(QStringLiteral("TESMIR   //   ") + qt_text("تسمير"));
  Panel2 = make_panel(this, "Panel2");
  Panel2->setText(qt_text(kCreditsLine));

  // Only the Arabic memo reads right to left. They are added to the row in the order English,
  // French, Arabic.
  Memo1 = make_memo(this, "Memo1", kArabicPresentation, Qt::RightToLeft);
  Memo2 = make_memo(this, "Memo2", kFrenchPresentation, Qt::LeftToRight);
  Memo3 = make_memo(this, "Memo3", kEnglishPresentation, Qt::LeftToRight);

  RadioGroup1 = new QGroupBox(QStringLiteral("Choice of language"), this);
  RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
  items_ = new QButtonGroup(this);
  auto* item_column = new QVBoxLayout(RadioGroup1);
  for (size_t i = 0; i < kItems.size(); ++i) {
    auto* item = new QRadioButton(QString::fromLatin1(kItemTexts[i]), RadioGroup1);
    item->setObjectName(QString::fromLatin1(kItemNames[i]));
    // The id is the loop index, which makes it the index into kItems, kItemNames and kItemTexts.
    items_->addButton(item, static_cast<int>(i));
    item_column->addWidget(item);
  }
  // Id 0, English, is checked at the start, so the group always has one checked item.
  items_->button(0)->setChecked(true);
  // The choice has the focus: the arrows move it, Enter confirms it.
  items_->button(0)->setFocus();

  BitBtn1 =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(QStringLiteral("PASCAL"), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setToolTip(QStringLiteral("Traduction assistée vers PASCAL"));
  // The PASCAL button stays disabled.
  BitBtn2->setEnabled(false);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm_langage::BitBtn1Click);

  auto* memos = new QHBoxLayout;
  memos->addWidget(Memo3);
  memos->addWidget(Memo2);
  memos->addWidget(Memo1);
  auto* buttons = new QVBoxLayout;
  buttons->addStretch();
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  auto* choice = new QHBoxLayout;
  choice->addStretch();
  choice->addWidget(RadioGroup1);
  choice->addLayout(buttons);
  choice->addStretch();
  auto* column = new QVBoxLayout(this);
  column->addWidget(Panel1);
  column->addLayout(memos, 1);
  column->addLayout(choice);
  column->addWidget(Panel2);
}

void TForm_langage::set_start_screen(EditorServices& services, Tform1& start_screen) {
  // Both pointers stay null until this is called, and BitBtn1Click then skips the start screen.
  services_ = &services;
  start_screen_ = &start_screen;
}

int TForm_langage::item_index() const {
  // checkedId gives -1 when no item is checked; std::max turns that into 0, which is English.
  return std::max(items_->checkedId(), 0);
}

void TForm_langage::set_item_index(int index) {
  // An index with no button gets null and changes nothing; for example, 3 is ignored.
  if (QAbstractButton* item = items_->button(index)) item->setChecked(true);
}

void TForm_langage::BitBtn1Click() {
  // The modulo keeps the index inside the three languages even if the group ever gave a larger id.
  chosen_ = kItems[static_cast<size_t>(item_index()) % kItems.size()];
  // Keyboard layouts belong to the desktop: nothing to activate here.
  if (on_language_chosen) on_language_chosen(chosen_);
  // The start screen is shown only if both were supplied through set_start_screen; otherwise the
  // window just closes.
  if (services_ != nullptr && start_screen_ != nullptr) start_screen_->show_screen(*services_);
  accept();
}

}  // namespace tesmir::editor
