/*
 * Shows the data and the results of an algorithm run side by side. The left area shows
 * Qv_Tmp/donnees.vqd. The right area shows the simulation file when options.ResultsMode is 2 and
 * the results file otherwise. Both are read through read_limited, which cuts long files at a line
 * end and adds a note. Each of the first four buttons shares its slot with one popup menu item:
 * switching the right side, printing the data, printing the right side and quitting.
 * results_window creates the window and installs the editing window's show_results callback, which
 * sets the mode, captions and controls before showing it modally.
 */
#include "editor/viewers/data_results_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "editor/shell/print_text.h"
#include "editor/shell/tform105.h"

namespace tesmir::editor {
namespace {

// Appended by read_limited when a file holds more than the limit.
constexpr Caption3 kRestNotShown{"... (the rest of the file is not shown: it is too large)",
                                 "... (la suite du fichier n'est pas affichée : il est trop grand)",
                                 "... (لا يتم عرض بقية الملف: إنه كبير جدًا)"};
constexpr Caption3 kDataTitle{"Data", "Données", "بيانات"};
// Headings for printing the right area; which one applies depends on ResultsMode.
constexpr Caption3 kResultsWord{"Résults", "Résultats", "نتائج"};
constexpr Caption3 kTraceWord{"Simulation", "Simulation", "محاكاة"};

// Captions and hints per language: window, Panel4, Panel3, then the five hints and the four
// context items (Arabic keeps the French items).
struct WindowTexts {
  // The field order matches the use in set_captions: title, Panel4, Panel3, then the hints for
  // SpeedButton1 to SpeedButton5 and the texts of the four popup items.
  std::string_view window, data_header, results_header;
  std::array<std::string_view, 5> hints;
  std::array<std::string_view, 4> items;
};

const WindowTexts kFrench{"Données / Résultats",
                          "                         D o n n é e s",
                          "R é s u l t a t s                         ",
                          {"Basculer Résultats/Simulation", "Imprimer les données",
                           "Imprimer les résultats", "Imprimer la trace", "Quitter"},
                          {"&Basculer  Résultat/Simulation", "Imprimer &Données",
                           "Imprimer &Résultats", "Imprimer Si&mulation"}};
const WindowTexts kEnglish{
    "Data / Results",
    "D A T A",
    "R E S U L T S",
    {"Switch Results/Simulation", "Print data", "Print results", "Print trace", "Quit"},
    {"Switch Results/Simulation", "Print data", "Print results", "Print trace"}};
// The Arabic texts reuse the French menu items.
const WindowTexts kArabic{
    "بيانات / نتائج",
    "بيانات                         ",
    "                          نتائج",
    {"تبديل بيانات/ نتائج", "طباعة البيانات", "طباعة النتائج", "طباعة المتابعة", "انهاء"},
    kFrench.items};

QString qs(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// The new button is owned by its parent widget, which deletes it.
QToolButton* tool_button(QWidget* parent, const char* name, const char* caption) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(QString::fromLatin1(caption));
  return button;
}

}  // namespace

// Returns an empty text when the file cannot be opened. Otherwise it reads at most limit bytes and
// marks the text as cut when the file holds more.
QString read_limited(const QString& path, qint64 limit, InterfaceLanguage language) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.read(limit);
  const bool cut = !file.atEnd();
  // For a file "a\nbc\nde" and a limit of 6, the read part "a\nbc\nd" is cut after its last '\n'
  // to "a\nbc\n". When the read part holds no '\n', all of it is kept.
  if (cut) {
    // Never end inside a line or a UTF-8 sequence.
    const qsizetype last_line = bytes.lastIndexOf('\n');
    if (last_line >= 0) bytes.truncate(last_line + 1);
  }
  QString text = QString::fromUtf8(bytes);
  // Windows line ends become single '\n' before the text is shown.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (cut) {
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    text += qs(kRestNotShown[language]);
  }
  // One final '\n' is dropped, so an uncut "x\n" shows as "x".
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

TForm7::TForm7(EditorContext& context, EditorServices& services, QWidget* parent)
    : QDialog(parent), context_(context), services_(services) {
  setObjectName(QStringLiteral("TForm7"));
  // The window opens maximized.
  setWindowState(Qt::WindowMaximized);
  auto* layout = new QVBoxLayout(this);
  auto* top = new QWidget(this);
  top->setObjectName(QStringLiteral("Panel1"));
  auto* row = new QHBoxLayout(top);
  // The buttons are made in the order of the hint array, so set_captions can give hint i to button
  // i+1.
  SpeedButton1 = tool_button(top, "SpeedButton1", "");
  SpeedButton2 = tool_button(top, "SpeedButton2", "D");
  SpeedButton3 = tool_button(top, "SpeedButton3", "R");
  SpeedButton4 = tool_button(top, "SpeedButton4", "S");
  SpeedButton5 = tool_button(top, "SpeedButton5", "");
  SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
  SpeedButton5->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  for (QToolButton* b : {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5})
    row->addWidget(b);
  // This fixed French text is not changed by set_captions.
  Panel2 = new QLabel(QStringLiteral("Les données et les résultats de l'algorithme"), top);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  row->addWidget(Panel2, 1);
  layout->addWidget(top);

  auto* headers = new QHBoxLayout;
  Panel4 = new QLabel(this);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  Panel4->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Panel3 = new QLabel(this);
  Panel3->setObjectName(QStringLiteral("Panel3"));
  Panel3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  headers->addWidget(Panel4, 1);
  headers->addWidget(Panel3, 1);
  layout->addLayout(headers);

  auto* areas = new QHBoxLayout;
  // Data side: read-only plain text. It takes one part of the width, against two parts for Memo1.
  RichMemo1 = new QTextEdit(this);
  RichMemo1->setObjectName(QStringLiteral("RichMemo1"));
  RichMemo1->setReadOnly(true);
  RichMemo1->setAcceptRichText(false);
  RichMemo1->setFont(QFont(QStringLiteral("MS Sans Serif"), 13));
  // Results side: no wrapping and both scroll bars always on, so the columns of the trace keep
  // their alignment.
  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont fixed(QStringLiteral("Courier New"), 13);
  fixed.setStyleHint(QFont::Monospace);
  Memo1->setFont(fixed);
  areas->addWidget(RichMemo1, 1);
  areas->addWidget(Memo1, 2);
  layout->addLayout(areas, 1);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  BasculerDonnesrsultats1 = PopupMenu1->addAction(QString());
  BasculerDonnesrsultats1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  PopupMenu1->addSeparator();
  ImprimerDonnes1 = PopupMenu1->addAction(QString());
  ImprimerDonnes1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  ImprimerRsultats1 = PopupMenu1->addAction(QString());
  ImprimerRsultats1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
  ImprimerSimulation1 = PopupMenu1->addAction(QString());
  ImprimerSimulation1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
  BasculerDonnesrsultats1->setObjectName(QStringLiteral("BasculerDonnesrsultats1"));
  ImprimerDonnes1->setObjectName(QStringLiteral("ImprimerDonnes1"));
  ImprimerRsultats1->setObjectName(QStringLiteral("ImprimerRsultats1"));
  ImprimerSimulation1->setObjectName(QStringLiteral("ImprimerSimulation1"));
  // The actions are added to the window too, so their shortcuts work while the window has focus,
  // not only while the menu is open.
  for (QAction* item : PopupMenu1->actions()) addAction(item);  // shortcuts work in the window
  // A right click on the top panel, either header or Memo1 opens the popup at the clicked point,
  // mapped to screen coordinates.
  for (QWidget* holder : {static_cast<QWidget*>(top), static_cast<QWidget*>(Panel3),
                          static_cast<QWidget*>(Panel4), static_cast<QWidget*>(Memo1)}) {
    holder->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(holder, &QWidget::customContextMenuRequested, this,
            [this, holder](const QPoint& at) { PopupMenu1->popup(holder->mapToGlobal(at)); });
  }

  connect(SpeedButton1, &QToolButton::clicked, this, &TForm7::SpeedButton1Click);
  connect(SpeedButton2, &QToolButton::clicked, this, &TForm7::SpeedButton2Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &TForm7::SpeedButton3Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &TForm7::SpeedButton4Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &TForm7::SpeedButton5Click);
  // Each of the four menu items shares its slot with one button.
  connect(BasculerDonnesrsultats1, &QAction::triggered, this, &TForm7::SpeedButton1Click);
  connect(ImprimerDonnes1, &QAction::triggered, this, &TForm7::SpeedButton2Click);
  connect(ImprimerRsultats1, &QAction::triggered, this, &TForm7::SpeedButton3Click);
  connect(ImprimerSimulation1, &QAction::triggered, this, &TForm7::SpeedButton4Click);

  // The switch and trace buttons stay off until fill enables them from the run controls.
  SpeedButton1->setEnabled(false);
  SpeedButton4->setEnabled(false);
  // French captions apply until a caller chooses another language.
  set_captions(InterfaceLanguage::French);
}

void TForm7::set_captions(InterfaceLanguage language) {
  // English and Arabic pick their own texts; any other language gets the French ones.
  const WindowTexts& t = language == InterfaceLanguage::English  ? kEnglish
                         : language == InterfaceLanguage::Arabic ? kArabic
                                                                 : kFrench;
  setWindowTitle(qs(t.window));
  Panel4->setText(qs(t.data_header));
  Panel3->setText(qs(t.results_header));
  const std::array<QToolButton*, 5> buttons{SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4,
                                            SpeedButton5};
  for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->setToolTip(qs(t.hints[i]));
  const std::array<QAction*, 4> items{BasculerDonnesrsultats1, ImprimerDonnes1, ImprimerRsultats1,
                                      ImprimerSimulation1};
  for (std::size_t i = 0; i < items.size(); ++i) items[i]->setText(qs(t.items[i]));
}

// The switch button and the switch menu item each have their own flag, while the two print flags
// each drive both a button and an item. Printing the data is never disabled here.
void TForm7::fill(const RunControls& controls) {
  SpeedButton1->setEnabled(controls.switch_button);
  BasculerDonnesrsultats1->setEnabled(controls.switch_menu_item);
  SpeedButton3->setEnabled(controls.print_results);
  ImprimerRsultats1->setEnabled(controls.print_results);
  SpeedButton4->setEnabled(controls.print_trace);
  ImprimerSimulation1->setEnabled(controls.print_trace);
  load_data();
  load_right();
}

void TForm7::load_data() {
  RichMemo1->setPlainText(
      read_limited(context_.path("Qv_Tmp/donnees.vqd"), kTraceLimit, context_.language));
}

void TForm7::load_right() {
  // Mode 2 shows the simulation trace; any other value shows the results.
  const bool trace = context_.options.ResultsMode == 2;
  Memo1->setPlainText(
      read_limited(context_.path(trace ? "Qv_Tmp/simulation.vqd" : "Qv_Tmp/Resultats.vqd"),
                   kTraceLimit, context_.language));
}

// The switch is ignored when both its button and its menu item are off.
void TForm7::SpeedButton1Click() {
  if (!SpeedButton1->isEnabled() && !BasculerDonnesrsultats1->isEnabled()) return;
  load_data();
  // Mode 1 becomes 2; any other value, 2 included, becomes 1. Trace printing is then enabled only
  // while the trace is shown, and results printing only while it is not.
  const bool to_trace = context_.options.ResultsMode == 1;
  context_.options.ResultsMode = to_trace ? 2 : 1;
  load_right();
  SpeedButton4->setEnabled(to_trace);
  ImprimerRsultats1->setEnabled(!to_trace);
  SpeedButton3->setEnabled(!to_trace);
  ImprimerSimulation1->setEnabled(to_trace);
}

// Nothing is printed when the print setup is refused. The heading puts the word between asterisks,
// as in "*** Data ***".
void TForm7::print(const QString& word, const QStringList& lines, const QFont& font) {
  QPrinter printer(QPrinter::HighResolution);
  prepare_printer(printer, windowTitle());
  if (!services_.print_setup(this, printer)) return;
  print_lines(printer, QStringLiteral("*** ") + word + QStringLiteral(" ***"), lines, font,
              Qt::black);
}

// Prints the data area line by line in its own font.
void TForm7::SpeedButton2Click() {
  print(qs(kDataTitle[context_.language]), RichMemo1->toPlainText().split(QLatin1Char('\n')),
        RichMemo1->font());
}

void TForm7::SpeedButton3Click() {
  // The heading follows the mode, so it names what Memo1 currently shows.
  const Caption3& word = context_.options.ResultsMode == 2 ? kTraceWord : kResultsWord;
  print(qs(word[context_.language]), Memo1->toPlainText().split(QLatin1Char('\n')), Memo1->font());
}

// Prints whatever Memo1 shows, in the same way as the results button.
void TForm7::SpeedButton4Click() {
  SpeedButton3Click();
}

void TForm7::SpeedButton5Click() {
  close();
}

// The callback keeps references to context, services and the editing window, so all three must
// outlive it. It also keeps a raw pointer to the window, which the returned pointer owns.
std::unique_ptr<QDialog> results_window(EditorContext& context, EditorServices& services,
                                        TForm105& editing_window, std::vector<QWidget*>& windows) {
  auto window = std::make_unique<TForm7>(context, services);
  windows.push_back(window.get());
  TForm7* results = window.get();
  editing_window.show_results = [&context, &services, &editing_window, results](int mode) {
    context.options.ResultsMode = mode;
    results->set_captions(context.language);
    results->fill(editing_window.run_controls);
    services.exec(*results);
  };
  return window;
}

}  // namespace tesmir::editor
