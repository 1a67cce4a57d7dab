/*
 * Converts an Ormel program from the interface language's keyword version to one of the two
 * others, then lets the user finish the converted text by hand. Each show made by the program runs
 * FormActivate. It picks the conversion row for the interface language and choice_, writes the
 * source text shown in Memo1 to the row's source file, converts it into the target file and loads
 * the result into the editable RichMemo1. The replace bar, selection tracking, undo and font
 * buttons all work on RichMemo1. Save and print use its text. Closing asks to save unless a save
 * has succeeded since the last show.
 */
#include "editor/dialogs/conversion_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>
#include <exception>

#include "editor/conversion/keyword_converter.h"
#include "editor/dialogs/arabic_print_window.h"
#include "editor/dialogs/information_box.h"
#include "editor/shell/algorithm_text.h"
#include "editor/shell/editor_services.h"
#include "editor/shell/print_text.h"
#include "editor/shell/toolbar_icons.h"

namespace tesmir::editor {

namespace {

using conversion::Conversion;

// One row per interface language and target choice: what is converted, from where to where.
struct ConversionRow {
  InterfaceLanguage language;
  // Selects one of the two targets: for French 0 is English and 1 is Arabic, for English 0 is
  // French and 1 is Arabic, and for Arabic 0 is English and 1 is French.
  int choice;
  std::string_view title;
  // Direction of the converted text; it is true exactly for the rows whose target is Arabic.
  bool right_to_left;
  // Relative names, turned into full paths by context_.path in FormActivate.
  const char* source_file;
  KeywordVersion from;
  KeywordVersion to;
  const char* target_file;
};

// The source version of each row is always the interface language's own version.
constexpr std::array<ConversionRow, 6> kRows{{
    {InterfaceLanguage::French, 0,
     "Conversion Ormel (version francaise) vers Ormel (version anglaise)", false, "Qv_Tmp/French",
     KeywordVersion::French, KeywordVersion::English, "Qv_Tmp/English"},
    {InterfaceLanguage::French, 1,
     "Conversion Ormel (version francaise) vers Ormel (version arabe)", true, "Qv_Tmp/French",
     KeywordVersion::French, KeywordVersion::Arabic, "Qv_Tmp/Arabic"},
    {InterfaceLanguage::English, 0,
     "Translation Ormel (English version ) to Ormel (French version)", false, "Qv_Tmp/English",
     KeywordVersion::English, KeywordVersion::French, "Qv_Tmp/French"},
    {InterfaceLanguage::English, 1,
     "Translation Ormel (English version ) to Ormel (Arabic version)", true, "Qv_Tmp/English",
     KeywordVersion::English, KeywordVersion::Arabic, "Qv_Tmp/Arabic"},
    {InterfaceLanguage::Arabic, 0, "تحويل Ormel (نسخة عربية ) إلى  Ormel (نسخة إنجليزية)", false,
     "Qv_Tmp/Arabic", KeywordVersion::Arabic, KeywordVersion::English, "Qv_Tmp/English"},
    {InterfaceLanguage::Arabic, 1, "تحويل Ormel (نسخة عربية ) إلى  Ormel (نسخة فرنسية)", false,
     "Qv_Tmp/Arabic", KeywordVersion::Arabic, KeywordVersion::French, "Qv_Tmp/French"},
}};

// A language and choice with no row fall back to the first row, French to English, so callers
// always get a row.
const ConversionRow& row_of(InterfaceLanguage language, int choice) {
  for (const ConversionRow& row : kRows)
    if (row.language == language && row.choice == choice) return row;
  return kRows.front();
}

// Rows are applied in order. BitBtn1 and BitBtn2 each have a hint row and a text row, and the ""
// row sets the window title.
constexpr std::array<CaptionRow, 19> kCaptions{{
    {"",
     CaptionTarget::Text,
     {"Tanslation to another language", "Conversion vers un autre langage",
      "Tesmir اا+ - تحويل Ormel إلى لغة معينة"}},
    {"Button1", CaptionTarget::Text, {"Ok", "Ok", "موافق"}},
    {"SpeedButton8",
     CaptionTarget::Hint,
     {"Undo the last action", "Annuler la dernière action", "تراجع عن آخر إجراء"}},
    {"Label3",
     CaptionTarget::Text,
     {"Type or Select the text to replace", "Saisir ou Sélectionner le texte à remplacer",
      "اكتب أو حدد النص الذي تريد استبداله"}},
    {"Label1", CaptionTarget::Text, {"Replace", "Remplacer", "استبدال"}},
    {"Label2", CaptionTarget::Text, {"by", "par", "ب"}},
    {"Panel3",
     CaptionTarget::Hint,
     {"Finalize the conversion (Change of variable names)",
      "Finaliser la conversion (Changement des noms des variables)",
      "إنهاء التحويل (إعادة تسمية المتغيرات)"}},
    {"SpeedButton2",
     CaptionTarget::Hint,
     {"English keyboard", "Clavier anglais", "لوحة مفاتيح إنجليزية"}},
    {"SpeedButton4",
     CaptionTarget::Hint,
     {"Arabic keyboard", "Clavier arabe", "لوحة مفاتيح عربية"}},
    {"SpeedButton6",
     CaptionTarget::Hint,
     {"French keyboard", "Clavier francais", "لوحة مفاتيح فرنسية"}},
    {"Image1",
     CaptionTarget::Hint,
     {"Equivalent Keywords", "Mots clés équivalents", "معادلات الكلمات الدالة"}},
    {"BitBtn1",
     CaptionTarget::Hint,
     {"Increase font size of the target programme",
      "Augmenter la taille des caractères du programme cible", "تكبير حجم المحارف في الخوارزمية"}},
    {"BitBtn2",
     CaptionTarget::Hint,
     {"Decrease font size of the target programme",
      "Diminuer la taille des caractères du programme cible", "تصغير حجم المحارف في الخوارزمية "}},
    {"SpeedButton11", CaptionTarget::Hint, {"Quit", "Quitter", "إنهاء"}},
    {"SpeedButton7", CaptionTarget::Hint, {"Help", "Aide", "إعانة"}},
    {"SpeedButton5",
     CaptionTarget::Hint,
     {"Print the target file ", "Imprimer le fichier cible", "طباعة الملف الهدف"}},
    {"SpeedButton3",
     CaptionTarget::Hint,
     {"Save the target file", "Enregistrer le fichier cible", "حفظ الملف الهدف"}},
    {"BitBtn1", CaptionTarget::Text, {"+", "+", "+"}},
    {"BitBtn2", CaptionTarget::Text, {"-", "-", "-"}},
}};

// The context menu's items; the Arabic interface keeps the built ones.
constexpr Caption3 kSaveItem{"Save the target file", "Enre&gistrer le fichier cible",
                             "Enre&gistrer le fichier cible"};
constexpr Caption3 kPrintItem{"Print the target file", "&Imprimer le fichier cible",
                              "&Imprimer le fichier cible"};
constexpr Caption3 kHelpItem{"Help", "&Aide", "&Aide"};

// Asked by FormClose when the converted text has not been saved since the last show.
constexpr Caption3 kCloseQuestion{"Save the target program ?", "Enregistrer le programme cible ?",
                                  "حفظ البرنامج الهدف؟"};
constexpr Caption3 kHelpTitle{"Help", "Aide", "إعانة"};
// Here \r marks line breaks; SpeedButton7Click turns them into \n before showing the text.
constexpr Caption3 kHelpText{
    "You can finalize the conversion \r with the possibility to change \r - the variable names "
    "\r- the comments. \r----------------  \r You will find the documentation on the target "
    "language \r In the installation subfolder Qv\\Expose.",
    "Vous pouvez finaliser la conversion \r avec possibilité de changer \r - les noms de "
    "variables \r- les commentaires. \r  ----------------  \r Vous trouverez la documentation "
    "sur le langage cible \r dans le sous-répertoire d'installation Qv\\Expose.",
    "تم إنشاءالمتغيرات تلقائيا.  \r  ---------------  \r يمكنك إنهاء التحويل \r مع إمكانية تغيير "
    "\r- أسماء المتغيرات \r- التعليقات \r ----------------  \r سوف تجد الوثائق على اللغة الهدف "
    "\rفي المجلد الفرعي التثبيت Qv\\Expose."};
// The keyword page opened by Image1Click, chosen by the interface language.
constexpr Caption3 kKeywordPage{"Qv_expose/English/An_Fr_Ar.htm", "Qv_expose/French/Fr_An_Ar.htm",
                                "Qv_expose/Arabic/Ar_Fr_An.htm"};
constexpr Caption3 kCannotConvert{
    "The conversion failed :", "La conversion a échoué :", "فشل التحويل :"};
constexpr Caption3 kCannotWrite{
    "The file cannot be written :", "Le fichier ne peut pas être écrit :", "تعذرت كتابة الملف :"};
constexpr Caption3 kCannotPrint{
    "The printing failed :", "L'impression a échoué :", "فشلت الطباعة :"};

// Growing stops once the size is above 25 and shrinking once it is below 11. Starting at 12 points
// with steps of 2, the size can reach 26 going up and 10 going down.
constexpr int kLargestBeforeGrowing = 25;
constexpr int kSmallestBeforeShrinking = 11;
constexpr int kFontStep = 2;
constexpr int kConvertedPoints = 12;

QString from_utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont fixed_font(int points) {
  QFont font;
  // The families are tried in turn; the TypeWriter hint still asks for a monospaced font if none
  // of them is installed.
  font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                    QStringLiteral("DejaVu Sans Mono")});
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(points);
  return font;
}

// Returns nullopt on success, or the file's error text. QSaveFile writes to a temporary file and
// replaces the target only on commit, so a failed write leaves the old file as it was.
std::optional<QString> write_whole(const QString& path, const QString& text) {
  QSaveFile file(path);
  // The text is stored with encode_algorithm, the encoding FormActivate reads back with
  // decode_algorithm.
  const QByteArray bytes = QByteArray::fromStdString(encode_algorithm(text.toStdString()));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
    return file.errorString();
  return std::nullopt;
}

QToolButton* tool_button(QWidget* parent, const char* name, const QString& text) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QLatin1String(name));
  button->setText(text);
  button->setAutoRaise(true);
  return button;
}

QLabel* label(QWidget* parent, const char* name) {
  auto* widget = new QLabel(parent);
  widget->setObjectName(QLatin1String(name));
  return widget;
}

}  // namespace

std::span<const CaptionRow> TForm_conversion::caption_table() {
  return kCaptions;
}

TForm_conversion::TForm_conversion(EditorContext& context, EditorServices& services,
                                   TForm_imprimer_arabe& arabic_printer, QWidget* parent)
    : QDialog(parent),
      context_(context),
      services_(services),
      arabic_printer_(arabic_printer),
      help_box_(new TForm_messagebox(context.InstallRoot, this)) {
  setObjectName(QStringLiteral("TForm_conversion"));
  // Maximized, so the source and converted texts can sit side by side.
  setWindowState(Qt::WindowMaximized);

  SpeedButton3 = tool_button(this, "SpeedButton3", QStringLiteral("💾"));
  SpeedButton5 = tool_button(this, "SpeedButton5", QStringLiteral("🖶"));
  SpeedButton7 = tool_button(this, "SpeedButton7", QStringLiteral("?"));
  SpeedButton11 = tool_button(this, "SpeedButton11", QStringLiteral("⏻"));
  // Drawn pictures as in the target window: the fonts at hand may lack these symbols.
  SpeedButton3->setIcon(toolbar_icon(ToolbarPicture::Save));
  SpeedButton5->setIcon(toolbar_icon(ToolbarPicture::Print));
  SpeedButton7->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
  SpeedButton11->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  auto* tools = new QHBoxLayout;
  for (QToolButton* button : {SpeedButton3, SpeedButton5, SpeedButton7, SpeedButton11}) {
    button->setIconSize(QSize(24, 24));
    tools->addWidget(button);
  }
  tools->addStretch();

  Panel2 = label(this, "Panel2");
  Panel2->setAlignment(Qt::AlignCenter);
  Panel2->setMinimumHeight(40);
  Panel2->setStyleSheet(QStringLiteral("font-weight: bold"));
  // The font buttons and Image1 are children of Panel2 placed by hand, not by a layout;
  // place_font_buttons keeps them at its right edge.
  BitBtn1 = new QPushButton(QStringLiteral("+"), Panel2);
  BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
  BitBtn2 = new QPushButton(QStringLiteral("-"), Panel2);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  for (QPushButton* button : {BitBtn1, BitBtn2}) button->setFixedSize(40, 28);
  Image1 = tool_button(Panel2, "Image1", QStringLiteral("A ⇄ F ⇄ ع"));
  Image1->move(8, 6);
  // Panel2's resize events are watched so the font buttons follow its width.
  Panel2->installEventFilter(this);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  // Memo1 only shows the source; RichMemo1 is where the converted program is edited.
  Memo1->setReadOnly(true);
  Memo1->setStyleSheet(QStringLiteral("background: #FFFFE0"));
  Memo1->setFont(fixed_font(kConvertedPoints));
  RichMemo1 = new QTextEdit(this);
  RichMemo1->setObjectName(QStringLiteral("RichMemo1"));
  // Pasted text arrives without formatting, since only plain text is saved and printed.
  RichMemo1->setAcceptRichText(false);
  RichMemo1->setFont(fixed_font(kConvertedPoints));
  RichMemo1->installEventFilter(this);
  // Mouse events of a QTextEdit arrive at its viewport, so the viewport is watched as well as the
  // widget.
  RichMemo1->viewport()->installEventFilter(this);
  auto* texts = new QHBoxLayout;
  texts->addWidget(Memo1);
  texts->addWidget(RichMemo1);

  Panel3 = new QWidget(this);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Label1 = label(Panel3, "Label1");
  Edit1 = new QLineEdit(Panel3);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Label2 = label(Panel3, "Label2");
  Edit2 = new QLineEdit(Panel3);
  Edit2->setObjectName(QStringLiteral("Edit2"));
  Button1 = new QPushButton(Panel3);
  Button1->setObjectName(QStringLiteral("Button1"));
  // Not auto-default, so Enter pressed in the edit fields does not run a replace.
  Button1->setAutoDefault(false);
  SpeedButton8 = tool_button(Panel3, "SpeedButton8", QStringLiteral("↶"));
  Label3 = label(Panel3, "Label3");
  SpeedButton2 = tool_button(Panel3, "SpeedButton2", QStringLiteral("E"));
  SpeedButton4 = tool_button(Panel3, "SpeedButton4", QStringLiteral("ع"));
  SpeedButton6 = tool_button(Panel3, "SpeedButton6", QStringLiteral("F"));
  auto* bar = new QHBoxLayout(Panel3);
  for (QWidget* widget :
       std::initializer_list<QWidget*>{Label1, Edit1, Label2, Edit2, Button1, SpeedButton8, Label3,
                                       SpeedButton2, SpeedButton4, SpeedButton6})
    bar->addWidget(widget);
  bar->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tools);
  layout->addWidget(Panel2);
  layout->addLayout(texts, 1);
  layout->addWidget(Panel3);

  auto* menu = new QMenu(this);
  menu->setObjectName(QStringLiteral("PopupMenu1"));
  save_item_ = menu->addAction(QString(), QKeySequence(Qt::CTRL | Qt::Key_S), this,
                               &TForm_conversion::SpeedButton3Click);
  print_item_ = menu->addAction(QString(), QKeySequence(Qt::CTRL | Qt::Key_P), this,
                                &TForm_conversion::SpeedButton5Click);
  menu->addSeparator();
  help_item_ = menu->addAction(QString(), QKeySequence(Qt::Key_F1), this,
                               &TForm_conversion::SpeedButton7Click);
  // The shortcuts work anywhere in the window, not only while the menu is open.
  for (QAction* item : {save_item_, print_item_, help_item_}) {
    item->setShortcutContext(Qt::WindowShortcut);
    addAction(item);
  }
  for (QWidget* text : std::initializer_list<QWidget*>{Memo1, RichMemo1}) {
    text->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(text, &QWidget::customContextMenuRequested, this,
            [menu, text](const QPoint& at) { menu->popup(text->mapToGlobal(at)); });
  }

  connect(Button1, &QPushButton::clicked, this, &TForm_conversion::Button1Click);
  connect(SpeedButton8, &QToolButton::clicked, this, &TForm_conversion::SpeedButton8Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm_conversion::SpeedButton2Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &TForm_conversion::SpeedButton4Click);
  connect(SpeedButton6, &QToolButton::clicked, this, &TForm_conversion::SpeedButton6Click);
  connect(BitBtn1, &QPushButton::clicked, this, &TForm_conversion::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm_conversion::BitBtn2Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TForm_conversion::SpeedButton3Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &TForm_conversion::SpeedButton5Click);
  connect(SpeedButton7, &QToolButton::clicked, this, &TForm_conversion::SpeedButton7Click);
  connect(Image1, &QToolButton::clicked, this, &TForm_conversion::Image1Click);
  connect(SpeedButton11, &QToolButton::clicked, this, &TForm_conversion::SpeedButton11Click);
}

TForm_conversion::~TForm_conversion() = default;

QString TForm_conversion::title() const {
  return Panel2->text();
}

bool TForm_conversion::converted_right_to_left() const {
  return RichMemo1->document()->defaultTextOption().textDirection() == Qt::RightToLeft;
}

// Spontaneous shows come from the window system, such as restoring the window, and must not redo
// the conversion and lose edits; only shows made by the program run FormActivate.
void TForm_conversion::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormActivate();
}

void TForm_conversion::FormActivate() {
  // Reset on each show so the new converted text is asked about again on close.
  saved_ = false;
  place_font_buttons();
  // Memo1 is filled first, and its text is what gets written to the source file.
  Memo1->setPlainText(source_text_);

  const ConversionRow& row = row_of(context_.language, choice_);
  Panel2->setText(from_utf8(row.title));
  QTextOption option = RichMemo1->document()->defaultTextOption();
  option.setTextDirection(row.right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
  RichMemo1->document()->setDefaultTextOption(option);
  // Both the document's default direction and the widget's layout follow the row, and
  // converted_right_to_left reads the former.
  RichMemo1->setLayoutDirection(row.right_to_left ? Qt::RightToLeft : Qt::LeftToRight);

  // Cleared first, so after any failure below the converted side stays empty.
  RichMemo1->clear();
  const QString source = context_.path(row.source_file);
  const QString target = context_.path(row.target_file);
  // A failed write, a conversion that throws a std::exception, or an unreadable target stops the
  // remaining steps and is reported once, with kCannotConvert and the detail.
  try {
    if (const std::optional<QString> error = write_whole(source, Memo1->toPlainText()))
      throw std::runtime_error((source + QStringLiteral(" : ") + *error).toStdString());
    conversion::convert_file(Conversion{row.from, row.to}, source.toStdString(),
                             target.toStdString());
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly))
      throw std::runtime_error((target + QStringLiteral(" : ") + file.errorString()).toStdString());
    RichMemo1->setPlainText(
        QString::fromStdString(decode_algorithm(file.readAll().toStdString()).text));
  } catch (const std::exception& e) {
    services_.message(
        this, context_.text(kCannotConvert) + QLatin1Char('\r') + QString::fromUtf8(e.what()),
        MessageKind::Error, buttons::kOk, 0);
  }
  // Without this, undo could step back from the loaded text to the empty area.
  RichMemo1->document()->clearUndoRedoStacks();
  if (context_.language == InterfaceLanguage::French) RichMemo1->setFocus();
  // Captions are set on every show, so a change of interface language between shows takes effect.
  set_texts();
}

void TForm_conversion::set_texts() {
  apply_captions(*this, kCaptions, context_.language);
  save_item_->setText(context_.text(kSaveItem));
  print_item_->setText(context_.text(kPrintItem));
  help_item_->setText(context_.text(kHelpItem));
  // The replace bar reads right to left for Arabic, from the window's left edge.
  Panel3->setLayoutDirection(context_.language == InterfaceLanguage::Arabic ? Qt::RightToLeft
                                                                            : Qt::LeftToRight);
}

// Example: with Panel2 800 wide and 40 high and buttons 28 high, the top is 6 and the buttons sit
// at x 670 and 730.
void TForm_conversion::place_font_buttons() {
  const int right = Panel2->width();
  const int top = (Panel2->height() - BitBtn1->height()) / 2;
  BitBtn1->move(right - 130, top);
  BitBtn2->move(right - 70, top);
}

// Events are only observed; each one still goes on to the base filter and its target.
bool TForm_conversion::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel2 && event->type() == QEvent::Resize) place_font_buttons();
  if (watched == RichMemo1 && event->type() == QEvent::KeyRelease) RichMemo1KeyUp();
  if (watched == RichMemo1->viewport()) {
    if (event->type() == QEvent::MouseButtonRelease) RichMemo1MouseUp();
    // The area selects the word first; the selection is taken once it has done so.
    if (event->type() == QEvent::MouseButtonDblClick)
      QTimer::singleShot(0, this, &TForm_conversion::RichMemo1DblClick);
  }
  return QDialog::eventFilter(watched, event);
}

void TForm_conversion::Button1Click() {
  const QString wanted = Edit1->text();
  const QString replacement = Edit2->text();
  // Starting at 0 on each click makes a click replace every occurrence in the text; an empty
  // search text replaces nothing.
  search_position_ = 0;
  if (!wanted.isEmpty()) {
    QTextDocument* document = RichMemo1->document();
    QTextCursor edit(document);
    // One run of replacements is one step for the undo button.
    edit.beginEditBlock();
    for (;;) {
      const QTextCursor found =
          document->find(wanted, search_position_, QTextDocument::FindCaseSensitively);
      if (found.isNull()) break;
      edit.setPosition(found.selectionStart());
      edit.setPosition(found.selectionEnd(), QTextCursor::KeepAnchor);
      edit.insertText(replacement);
      // Searching resumes after the inserted text, so a replacement that contains the searched
      // text is not matched again. For example, "x" by "xx" in "x x" gives "xx xx" and stops.
      search_position_ = edit.position();
    }
    edit.endEditBlock();
  }
  RichMemo1->setFocus();
}

// Example: a double click that selects "total " gives "total" in both the area and Edit1. A
// selection of one blank is kept as it is.
void TForm_conversion::RichMemo1DblClick() {
  QTextCursor cursor = RichMemo1->textCursor();
  if (!cursor.hasSelection()) return;
  // A double click may take the blank after the word: the word alone is wanted.
  const QString selected = cursor.selectedText();
  if (selected.size() > 1 && selected.back().isSpace()) {
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd() - 1;
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    RichMemo1->setTextCursor(cursor);
  }
  Edit1->setText(cursor.selectedText());
}

// Keeps Edit1 in step with the selection, so a selected word is ready to be replaced.
void TForm_conversion::RichMemo1KeyUp() {
  if (RichMemo1->textCursor().hasSelection())
    Edit1->setText(RichMemo1->textCursor().selectedText());
}

void TForm_conversion::RichMemo1MouseUp() {
  RichMemo1KeyUp();
}

void TForm_conversion::SpeedButton8Click() {
  RichMemo1->undo();
}

// Keyboard layouts belong to the desktop: the buttons only give the text the focus.
void TForm_conversion::SpeedButton2Click() {
  RichMemo1->setFocus();
}
void TForm_conversion::SpeedButton4Click() {
  RichMemo1->setFocus();
}
void TForm_conversion::SpeedButton6Click() {
  RichMemo1->setFocus();
}

// In the Arabic interface the buttons resize the source text; otherwise they resize the converted
// text.
void TForm_conversion::change_font(int step) {
  QWidget* text = context_.language == InterfaceLanguage::Arabic ? static_cast<QWidget*>(Memo1)
                                                                 : static_cast<QWidget*>(RichMemo1);
  QFont font = text->font();
  const int size = font.pointSize();
  if (step > 0 && size > kLargestBeforeGrowing) return;
  if (step < 0 && size < kSmallestBeforeShrinking) return;
  font.setPointSize(size + step);
  text->setFont(font);
}

void TForm_conversion::BitBtn1Click() {
  change_font(kFontStep);
}

void TForm_conversion::BitBtn2Click() {
  change_font(-kFontStep);
}

// Returns true only when a file was written. A cancelled file dialog or a write error gives false
// and leaves saved_ unchanged.
bool TForm_conversion::save_converted(const QString& suffix) {
  EditorServices::FileDialogRequest request;
  request.filters = {QStringLiteral("Ormel (%1)").arg(QStringLiteral("*") + suffix)};
  const std::optional<QString> chosen = services_.save_file(this, request);
  if (!chosen) return false;
  QString path = *chosen;
  // Example: "prog" becomes "prog" plus the suffix, while "prog.alg" in any letter case is kept as
  // it is.
  if (!path.endsWith(QStringLiteral(".alg"), Qt::CaseInsensitive)) path += suffix;
  if (const std::optional<QString> error = write_whole(path, RichMemo1->toPlainText())) {
    services_.message(
        this, context_.text(kCannotWrite) + QLatin1Char('\r') + path + QLatin1Char('$') + *error,
        MessageKind::Error, buttons::kOk, 0);
    return false;
  }
  saved_ = true;
  return true;
}

void TForm_conversion::SpeedButton3Click() {
  save_converted(QStringLiteral(".ALG"));
}

// SpeedButton5Click sends Arabic targets to the Arabic printer, so any target other than French
// reaching this is English.
QString TForm_conversion::title_of_printout() const {
  const ConversionRow& row = row_of(context_.language, choice_);
  return row.to == KeywordVersion::French ? QStringLiteral("*** French program ***")
                                          : QStringLiteral("*** English program ***");
}

void TForm_conversion::SpeedButton5Click() {
  const QString text = RichMemo1->toPlainText();
  if (row_of(context_.language, choice_).to == KeywordVersion::Arabic) {
    arabic_printer_.print(services_, this, text);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  // If the print dialog of print_setup is cancelled, nothing is printed and no message is shown.
  prepare_printer(printer, windowTitle());
  if (!services_.print_setup(this, printer)) return;
  // Empty text gives no lines, not one empty line.
  const QStringList lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
  if (!print_lines(printer, title_of_printout(), lines, RichMemo1->font(), Qt::black))
    services_.message(this,
                      context_.text(kCannotPrint) + QLatin1Char('\r') + printer.outputFileName() +
                          QLatin1Char('$') + printer.printerName(),
                      MessageKind::Error, buttons::kOk, 0);
}

void TForm_conversion::SpeedButton7Click() {
  // The box is given the current interface language before each use.
  help_box_->set_language(context_.language);
  QString text = context_.text(kHelpText);
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  help_box_->information_box(services_, context_.text(kHelpTitle), text);
}

void TForm_conversion::Image1Click() {
  services_.open_local_page(context_.path(kKeywordPage[context_.language]));
}

void TForm_conversion::SpeedButton11Click() {
  close();
}

// Escape and the quit button both go through closeEvent, so the save question is asked either way.
void TForm_conversion::reject() {
  close();
}

// Returns whether the window may close. Already saved or No closes it, Yes closes it only if the
// save succeeds, and Cancel or a dismissed question keeps it.
bool TForm_conversion::FormClose() {
  if (saved_) return true;
  const Answer answer =
      services_.message(this, context_.text(kCloseQuestion), MessageKind::Confirmation,
                        buttons::kYes | buttons::kNo | buttons::kCancel, 0);
  if (answer == Answer::No) return true;
  if (answer != Answer::Yes) return false;
  // A cancelled or failed save keeps the window, so the converted text is not lost.
  return save_converted(QStringLiteral(".Alg"));
}

void TForm_conversion::closeEvent(QCloseEvent* event) {
  if (!FormClose()) {
    event->ignore();
    return;
  }
  event->accept();
  // After an allowed close, done(Accepted) ends a modal run of the dialog with Accepted.
  QDialog::done(QDialog::Accepted);
}

}  // namespace tesmir::editor
