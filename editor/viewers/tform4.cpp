/*
 * Shows an algorithm beside the program converted from it, PASCAL or C, and lets the user save,
 * print or open help for that program. The window title decides the target: target() looks for
 * "PASCAL" in it, and texts_of then picks the file suffix, the printout title and the help page.
 * Each non-spontaneous show runs FormActivate, which reloads the left pane from algorithm_ and
 * resets the saved flag and the status panels. Closing by button, Escape or the window frame goes
 * through closeEvent and FormClose, which ask to save unless a save has succeeded since that show.
 * SynEdit1 stays read-only; load_program unlocks it only while replacing its text.
 */
#include "editor/viewers/tform4.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QSaveFile>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/shell/algorithm_text.h"
#include "editor/shell/print_text.h"
#include "editor/shell/toolbar_icons.h"

namespace tesmir::editor {

namespace {

// Pixel widths of the status panels by index: panel 0 shows the caret as "line : column", panel 1
// the modified marker, and panel 2 is cleared on each show.
constexpr std::array<int, 4> kPanelWidths{50, 100, 150, 50};
constexpr int kGutterWidth = 67;
constexpr int kFontPixels = 13;
const QColor kLightYellow(255, 255, 225);
const QColor kLightGreen(225, 255, 225);

// Written to status panel 1 on every text change of SynEdit1, and cleared by a successful save or
// a new show.
constexpr std::string_view kModified = "Modifié";  // in every interface language
constexpr std::string_view kBuiltTitle = "Conversion Ormel vers PASCAL";
// set_captions reads only the .ar entries, and only when the language is Arabic; in other
// languages the title set by set_title stays.
constexpr Caption3 kArabicCaption{"", "", " (PASCAL)نحو باسكال"};
constexpr Caption3 kArabicPanel{"", "", "تحويل من أورمل الى باسكال"};

// The member pointer lets one table set the tooltip and status tip on each named button.
struct Hint {
  QToolButton* TForm4::*button;
  Caption3 text;
};
const std::array<Hint, 4> kHints{{
    {&TForm4::SpeedButton3,
     {"Save the target file", "Enregistrer le fichier cible", "حفظ الملف الهدف"}},
    {&TForm4::SpeedButton5,
     {"Print the target file", "Imprimer le fichier cible", "طباعة الملف الهدف"}},
    {&TForm4::SpeedButton11, {"Quit", "Quitter", "انهاء"}},
    {&TForm4::SpeedButton7, {"Help", "Aide", "إعانة"}},
}};

// The context items keep their French texts in Arabic.
struct Item {
  QAction* TForm4::*action;
  Caption3 text;
};
// The & marks the menu mnemonic letter; the Arabic entries repeat the French ones.
const std::array<Item, 3> kItems{{
    {&TForm4::Enregistrer1,
     {"Save the target file", "Enre&gistrer le fichier cible", "Enre&gistrer le fichier cible"}},
    {&TForm4::Imprimer1,
     {"Print the target file", "&Imprimer le fichier cible", "&Imprimer le fichier cible"}},
    {&TForm4::Aide1, {"Help", "&Aide", "&Aide"}},
}};

// texts_of chooses one of the two sets below; every field except suffix is indexed by interface
// language.
struct TargetTexts {
  std::string_view suffix;  // of a saved file, without the dot
  Caption3 program;         // the printout's title
  Caption3 help;            // page under the installation root
};
const TargetTexts kPascal{
    "PAS",
    {"PASCAL program", "Programme PASCAL", "PASCAL برنامج"},
    {"Qv_expose/English/Impl_pascal_english/index.htm", "Qv_expose/French/Impl_pascal/index.htm",
     "Qv_expose/Arabic/Impl_pascal_arabic/index.htm"}};
const TargetTexts kC{
    "C",
    {"C program", "Programme C", "C برنامج"},
    {"Qv_expose/English/Impl_c_english/index.htm", "Qv_expose/French/Impl_c/index.htm",
     "Qv_expose/Arabic/Impl_c_arabic/index.htm"}};

constexpr Caption3 kAskSave{"Save the target file ?", "Enregistrer le programme cible ?",
                            "حفظ البرنامج الهدف؟"};
constexpr Caption3 kSaveTitle{"Save the target file", "Enregistrer le fichier cible",
                              "حفظ الملف الهدف"};
constexpr Caption3 kFile{"File", "Le fichier", "الملف"};
constexpr Caption3 kExists{" exists. Replace it ?", " existe. L'écraser ?",
                           " موجود. هل تريد استبداله ؟"};
constexpr Caption3 kCannotWrite{
    "The file cannot be written :", "Le fichier ne peut pas être écrit :", "تعذرت كتابة الملف :"};
constexpr Caption3 kCannotPrint{
    "The printing failed :", "L'impression a échoué :", "فشلت الطباعة :"};

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The families are tried in order. Sizing in pixels keeps 13 pixels whatever the screen
// resolution.
QFont serif_font() {
  QFont font;
  font.setFamilies({QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"),
                    QStringLiteral("DejaVu Serif")});
  font.setPixelSize(kFontPixels);
  return font;
}

// Any target other than Pascal gets the C texts.
const TargetTexts& texts_of(conversion::TargetLanguage target) {
  return target == conversion::TargetLanguage::Pascal ? kPascal : kC;
}

// The chosen name with the target's extension, unless it already ends with it (any case).
QString with_suffix(const QString& chosen, std::string_view suffix) {
  // For example, "prog" with suffix "PAS" gives "prog.PAS", while "prog.pas" is returned unchanged
  // because the check ignores case.
  const QString dotted = QLatin1Char('.') + qs(suffix);
  return chosen.endsWith(dotted, Qt::CaseInsensitive) ? chosen : chosen + dotted;
}

}  // namespace

TForm4::TForm4(EditorContext& context, EditorServices& services, QWidget* parent)
    : QDialog(parent), context_(context), services_(services) {
  setObjectName(QStringLiteral("TForm4"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  resize(1000, 700);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  Panel1 = new QLabel(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setAlignment(Qt::AlignCenter);
  Panel1->setTextFormat(Qt::PlainText);
  Panel1->setFixedHeight(25);
  QFont bold = font();
  bold.setBold(true);
  Panel1->setFont(bold);
  layout->addWidget(Panel1);
  build_tool_bar();
  layout->addWidget(ToolBar1);
  build_panes();
  auto* panes = new QSplitter(Qt::Horizontal, this);
  panes->addWidget(RichEdit1);
  panes->addWidget(SynEdit1);
  panes->setStretchFactor(0, 1);
  panes->setStretchFactor(1, 2);
  layout->addWidget(panes, 1);
  build_status_bar();
  layout->addWidget(StatusBar1);
  // Must follow build_panes, since it connects both panes' context-menu signals. set_captions and
  // set_status_panel below also need the actions and panels built by this point.
  build_context_menu();

  // Set before set_captions, which replaces it only in Arabic; target() later reads whichever
  // title is in place.
  set_title(qs(kBuiltTitle));
  set_captions(InterfaceLanguage::French);
  set_status_panel(0, QStringLiteral("1 : 1"));
}

void TForm4::build_tool_bar() {
  ToolBar1 = new QWidget(this);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  auto* row = new QHBoxLayout(ToolBar1);
  row->setContentsMargins(4, 2, 4, 2);
  row->setSpacing(2);
  struct Button {
    QToolButton** button;
    const char* name;
    QIcon icon;
    void (TForm4::*handler)();
  };
  // Save's null handler is skipped by the check in the loop; its click is connected after the
  // loop.
  const std::array<Button, 4> buttons{{
      {&SpeedButton3, "SpeedButton3", toolbar_icon(ToolbarPicture::Save), nullptr},
      {&SpeedButton5, "SpeedButton5", toolbar_icon(ToolbarPicture::Print),
       &TForm4::SpeedButton5Click},
      {&SpeedButton7, "SpeedButton7", style()->standardIcon(QStyle::SP_DialogHelpButton),
       &TForm4::SpeedButton7Click},
      {&SpeedButton11, "SpeedButton11", style()->standardIcon(QStyle::SP_DialogCloseButton),
       &TForm4::SpeedButton11Click},
  }};
  for (const Button& b : buttons) {
    auto* button = new QToolButton(ToolBar1);
    button->setObjectName(QString::fromLatin1(b.name));
    button->setAutoRaise(true);
    // The buttons take no focus, so clicking one leaves keyboard focus, and so the caret and
    // active pane, where they were.
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(b.icon);
    button->setIconSize(QSize(24, 24));
    if (b.handler != nullptr) connect(button, &QToolButton::clicked, this, b.handler);
    *b.button = button;
    row->addWidget(button);
  }
  // Save answers whether it wrote the file; the button needs no answer.
  connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
  row->addStretch(1);
}

void TForm4::build_panes() {
  RichEdit1 = new QPlainTextEdit(this);
  RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
  RichEdit1->setReadOnly(true);
  // Read-only, but the mouse and keyboard can still select and copy text.
  RichEdit1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  RichEdit1->setLineWrapMode(QPlainTextEdit::NoWrap);
  RichEdit1->setFont(serif_font());
  QPalette yellow = RichEdit1->palette();
  yellow.setColor(QPalette::Base, kLightYellow);
  yellow.setColor(QPalette::Text, Qt::black);
  RichEdit1->setPalette(yellow);
  // The viewport receives the mouse presses that eventFilter uses to mark this pane active.
  RichEdit1->viewport()->installEventFilter(this);
  RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);

  SynEdit1 = new QsciScintilla(this);
  SynEdit1->setObjectName(QStringLiteral("SynEdit1"));
  SynEdit1->setUtf8(true);
  SynEdit1->setEolMode(QsciScintilla::EolUnix);
  SynEdit1->setWrapMode(QsciScintilla::WrapNone);
  // QScintilla sizes its styles in points: a font sized in pixels would come out tiny.
  QFont font = serif_font();
  // At 96 dpi, for example, 13 * 72 / 96 gives 9.75 points, which is 13 pixels again.
  font.setPointSizeF(kFontPixels * 72.0 / logicalDpiY());
  SynEdit1->setFont(font);
  SynEdit1->setMarginsFont(font);
  SynEdit1->setPaper(kLightGreen);
  SynEdit1->setColor(Qt::black);
  // Copies the default style just set to every style, so the font and colours apply to all text.
  SynEdit1->SendScintilla(QsciScintillaBase::SCI_STYLECLEARALL);
  SynEdit1->setMarginType(0, QsciScintilla::NumberMargin);
  SynEdit1->setMarginWidth(0, kGutterWidth);
  SynEdit1->setMarginLineNumbers(0, true);
  SynEdit1->setWhitespaceVisibility(QsciScintilla::WsVisible);
  SynEdit1->setReadOnly(true);
  SynEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
  // Both are filtered because focus and key events reach the widget while mouse events reach its
  // viewport.
  SynEdit1->installEventFilter(this);
  SynEdit1->viewport()->installEventFilter(this);

  connect(SynEdit1, &QsciScintilla::cursorPositionChanged, this, &TForm4::update_caret_panel);
  connect(SynEdit1, &QsciScintilla::textChanged, this,
          [this] { set_status_panel(1, qs(kModified)); });
}

void TForm4::build_status_bar() {
  StatusBar1 = new QWidget(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setFixedHeight(23);
  auto* row = new QHBoxLayout(StatusBar1);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  // Panel i takes width kPanelWidths[i], so status_panels_ must not have more entries than
  // kPanelWidths.
  for (std::size_t i = 0; i < status_panels_.size(); ++i) {
    auto* panel = new QLabel(StatusBar1);
    panel->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setFixedWidth(kPanelWidths[i]);
    panel->setTextFormat(Qt::PlainText);
    status_panels_[i] = panel;
    row->addWidget(panel);
  }
  row->addStretch(1);
}

void TForm4::build_context_menu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  auto item = [this](const char* name, const QKeySequence& shortcut) {
    auto* action = new QAction(PopupMenu1);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setShortcutContext(Qt::WindowShortcut);
    PopupMenu1->addAction(action);
    addAction(action);  // the shortcut works without the menu open
    return action;
  };
  Enregistrer1 = item("Enregistrer1", QKeySequence(Qt::CTRL | Qt::Key_S));
  Imprimer1 = item("Imprimer1", QKeySequence(Qt::CTRL | Qt::Key_P));
  PopupMenu1->addSeparator();
  Aide1 = item("Aide1", QKeySequence(Qt::Key_F1));
  // The lambda discards the bool that SpeedButton3Click returns.
  connect(Enregistrer1, &QAction::triggered, this, [this] { SpeedButton3Click(); });
  connect(Imprimer1, &QAction::triggered, this, &TForm4::SpeedButton5Click);
  connect(Aide1, &QAction::triggered, this, &TForm4::SpeedButton7Click);
  for (QWidget* pane : std::initializer_list<QWidget*>{RichEdit1, SynEdit1}) {
    connect(pane, &QWidget::customContextMenuRequested, this,
            [this, pane](const QPoint& at) { PopupMenu1->popup(pane->mapToGlobal(at)); });
  }
}

void TForm4::set_captions(InterfaceLanguage language) {
  // Each button's tooltip and status tip get the same text.
  for (const Hint& hint : kHints) {
    const QString text = qs(hint.text[language]);
    (this->*hint.button)->setToolTip(text);
    (this->*hint.button)->setStatusTip(text);
  }
  for (const Item& item : kItems) (this->*item.action)->setText(qs(item.text[language]));
  if (language == InterfaceLanguage::Arabic) {
    setWindowTitle(qs(kArabicCaption.ar));
    Panel1->setText(qs(kArabicPanel.ar));
  }
}

void TForm4::set_title(const QString& title) {
  setWindowTitle(title);
  Panel1->setText(title);
}

conversion::TargetLanguage TForm4::target() const {
  // The built title "Conversion Ormel vers PASCAL" gives Pascal; a title without "PASCAL",
  // compared with case, gives C.
  return windowTitle().contains(QLatin1String("PASCAL")) ? conversion::TargetLanguage::Pascal
                                                         : conversion::TargetLanguage::C;
}

// The editor is unlocked only around the replacement, because a read-only Scintilla document
// refuses text changes.
void TForm4::load_program(const QString& text) {
  SynEdit1->setReadOnly(false);
  SynEdit1->clear();
  SynEdit1->setText(text);
  SynEdit1->setReadOnly(true);
  // Puts the caret on the first line, first column.
  SynEdit1->setCursorPosition(0, 0);
}

QString TForm4::program_text() const {
  return SynEdit1->text();
}

QString TForm4::algorithm_text() const {
  return RichEdit1->toPlainText();
}

// at() throws std::out_of_range for an index outside the panels, rather than reading past them.
QString TForm4::status_panel(int panel) const {
  return status_panels_.at(panel)->text();
}

void TForm4::set_status_panel(int panel, const QString& text) {
  status_panels_.at(panel)->setText(text);
}

Answer TForm4::ask(const QString& text, MessageKind kind, int buttons) {
  return services_.message(this, text, kind, buttons, 0);
}

void TForm4::update_caret_panel() {
  int line = 0;
  int index = 0;
  SynEdit1->getCursorPosition(&line, &index);
  set_status_panel(0, QStringLiteral("%1 : %2").arg(line + 1).arg(index + 1));
}

// Each opening starts unsaved, with no target file name and cleared panels, so FormClose asks
// again even if an earlier opening saved.
void TForm4::FormActivate() {
  saved_ = false;
  RichEdit1->setPlainText(algorithm_);
  target_file_name_.clear();
  SynEdit1->setModified(false);
  set_status_panel(2, QString());
  set_status_panel(1, QString());
  set_status_panel(0, QStringLiteral("1 : 1"));
  SynEdit1->setFocus();
  // Loaded while hidden, the view may have scrolled to keep the caret in sight: open on line 1.
  SynEdit1->setFirstVisibleLine(0);
  // The converted program pane starts as the active one, matching the focus given just above.
  active_pane_ = 2;
}

void TForm4::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Once per opening: the save dialog closing must not clear the saved flag again.
  if (!event->spontaneous()) FormActivate();
}

// Only records state; the base result is returned, so no event is consumed.
bool TForm4::eventFilter(QObject* watched, QEvent* event) {
  if (watched == RichEdit1->viewport() && event->type() == QEvent::MouseButtonPress)
    active_pane_ = 1;
  if (watched == SynEdit1 && event->type() == QEvent::FocusIn) active_pane_ = 2;
  // QScintilla tells of a caret move only when it next paints: keys and clicks update now.
  const QEvent::Type type = event->type();
  if ((watched == SynEdit1 && type == QEvent::KeyRelease) ||
      (watched == SynEdit1->viewport() && type == QEvent::MouseButtonRelease))
    update_caret_panel();
  return QDialog::eventFilter(watched, event);
}

// Offers a save dialog filtered on the target's suffix and adds the suffix if the name lacks it.
// It then writes the encoded text and reports success, so FormClose can keep the window open when
// the user cancels or the write fails.
bool TForm4::SpeedButton3Click() {
  const TargetTexts& texts = texts_of(target());
  EditorServices::FileDialogRequest request;
  request.title = context_.text(kSaveTitle);
  request.filters = {qs(texts.program[context_.language]) + QStringLiteral(" (*.") +
                     qs(texts.suffix) + QLatin1Char(')')};
  request.default_suffix = qs(texts.suffix);
  const std::optional<QString> chosen = services_.save_file(this, request);
  if (!chosen) return false;
  const QString path = with_suffix(*chosen, texts.suffix);
  // The dialog asked about the name it returned; a name this window extended is asked here.
  if (path != *chosen && QFileInfo::exists(path) &&
      ask(context_.text(kFile) + QLatin1Char(' ') + QFileInfo(path).fileName() +
              context_.text(kExists),
          MessageKind::Confirmation, buttons::kYes | buttons::kNo) != Answer::Yes)
    return false;
  // The bytes come from encode_algorithm applied to the editor text, not from the QString
  // directly.
  const QByteArray bytes =
      QByteArray::fromStdString(encode_algorithm(SynEdit1->text().toStdString()));
  // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
  // leaves any existing file untouched.
  QSaveFile file(path);
  // A failed open, a short write or a failed commit all give the same error message, and saved_
  // stays unchanged.
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    ask(context_.text(kCannotWrite) + QLatin1Char('\r') + path + QLatin1Char('$') +
            file.errorString(),
        MessageKind::Error, buttons::kOk);
    return false;
  }
  // Only a full write records the path, clears the modified marker and marks the opening as saved.
  target_file_name_ = path;
  set_status_panel(1, QString());
  saved_ = true;
  return true;
}

void TForm4::SpeedButton5Click() {
  const QString title = QStringLiteral("*** ") + qs(texts_of(target()).program[context_.language]) +
                        QStringLiteral(" ***");
  QPrinter printer(QPrinter::HighResolution);
  prepare_printer(printer, title);
  if (!services_.print_setup(this, printer)) return;
  const QString text = SynEdit1->text();
  // An empty program prints no lines instead of the single empty line that split would give.
  const QStringList lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
  if (!print_lines(printer, title, lines, serif_font(), Qt::black))
    ask(context_.text(kCannotPrint) + QLatin1Char('\r') + printer.outputFileName() +
            QLatin1Char('$') + printer.printerName(),
        MessageKind::Error, buttons::kOk);
}

void TForm4::SpeedButton7Click() {
  // The help page for the current target and language, resolved under the installation root by
  // context_.path.
  services_.open_local_page(context_.path(texts_of(target()).help[context_.language]));
}

void TForm4::SpeedButton11Click() {
  close();
}

// Escape calls reject; sending it to close makes it pass through the same save prompt as the other
// ways of closing.
void TForm4::reject() {
  close();
}

// Returns whether the window may close: at once if saved, otherwise Yes closes only after a
// successful save, No closes without saving, and Cancel or any other answer keeps it open.
bool TForm4::FormClose() {
  if (saved_) return true;
  switch (ask(context_.text(kAskSave), MessageKind::Confirmation,
              buttons::kYes | buttons::kNo | buttons::kCancel)) {
    case Answer::Yes:
      // A cancelled or failed save keeps the window open: nothing is lost.
      return SpeedButton3Click();
    case Answer::No:
      return true;
    default:
      return false;
  }
}

void TForm4::closeEvent(QCloseEvent* event) {
  if (!FormClose()) {
    event->ignore();
    return;
  }
  event->accept();
  // QDialog::done is called directly because this class's reject() calls close(), which would come
  // back into closeEvent; done hides the window and ends any exec with Rejected.
  QDialog::done(QDialog::Rejected);
}

}  // namespace tesmir::editor
