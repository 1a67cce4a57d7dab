/*
 * Replays a recorded simulation one step at a time, with the algorithm text in the left pane and
 * each step's trace lines in the right pane. open_trace creates the TraceReplay object that every
 * step button shares. While that object is null, the next-step, leave-loop and leave-action
 * buttons do nothing. Each step call returns a ReplayOutcome, and after() reloads the right pane
 * when a step file was written and reports when the end is reached. simulation_window hooks the
 * window into the editing window's show_trace, which sets the captions and runs FormActivate
 * before services.exec shows it; a false result keeps it hidden.
 */
#include "editor/viewers/simulation_window.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QStyle>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>
#include <array>

#include "common/io_error.h"
#include "editor/shell/print_text.h"
#include "editor/shell/tform105.h"

namespace tesmir::editor {
namespace {

// Each Caption3 holds one text per interface language; context_.text and indexing by
// context_.language pick the current one.
constexpr Caption3 kEnd{"End simulation", "Fin simulation", "نهاية المحاكاة"};
constexpr Caption3 kStop{"Stop simulation", "Arrêt simulation", "إنهاء المحاكاة"};
constexpr Caption3 kNoTrace{"There is no simulation to replay : simulate the algorithm first",
                            "Il n'y a pas de simulation à rejouer : simulez d'abord l'algorithme",
                            "لا توجد محاكاة : قم بمحاكاة الخوارزمية أولا"};
constexpr Caption3 kBeginWord{"BEGIN", "DEBUT", "بداية"};
// The algorithm file to show on the left, relative to context_.path, chosen by interface language.
constexpr Caption3 kAlgorithmFile{"Qv_Tmp/English", "Qv_Tmp/F_A_X", "Qv_Tmp/Arabic"};

// hints are the tooltips of SpeedButton1 to SpeedButton6 in that order; items are the texts of the
// five popup actions, in the order the constructor adds them.
struct WindowTexts {
  std::string_view window, title;
  std::array<std::string_view, 6> hints;
  std::array<std::string_view, 5> items;
};

const WindowTexts kFrench{
    "T E S M I R - I I +  //  Environnement de Simulation",
    "Environnement de simulation",
    {"Demarrer la simulation", "Pas suivant   F9", "Sortie de la boucle courante    Ctrl-F9",
     "Sortie du module courant    Ctrl-F7", "Arreter la simulation", "Imprimer la simulation"},
    {"&Recommencer", "Pas &suivant", "Sortie de la &boucle courante", "Sortie du &module courant",
     "Arre&ter la simulation"}};
const WindowTexts kEnglish{
    "T E S M I R - I I AFE  //  Simulation environment",
    "Simulation environment",
    {"Re start", "Next step", "Break out of the current loop", "Break out of the current procedure",
     "Stop the simulation", "Print the simulation"},
    {"Re start", "Next step", "Break out of the current loop", "Break out of the current procedure",
     "Stop the simulation"}};
// The Arabic window keeps the French popup texts, and only the title and tooltips are translated.
const WindowTexts kArabic{"Tesmir اا+ - محيط المحاكاة",
                          "محيط المحاكاة",
                          {"بداية - إعادة", "الخطوة التالية", "خروج من الحلقة الحالية",
                           "خروج من الإجراء الحالي", "أوقف المحاكاة", "طباعة المحاكاة"},
                          kFrench.items};

QString qs(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// A file that cannot be opened gives an empty pane rather than an error. CRLF pairs become LF, and
// one trailing newline is dropped so the pane does not end on an empty line; for example
// "a\r\nb\r\n" becomes "a\nb".
QString read_text(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString text = QString::fromUtf8(file.readAll());
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

}  // namespace

Tform6::Tform6(EditorContext& context, EditorServices& services, QWidget* parent)
    : QDialog(parent), context_(context), services_(services) {
  setObjectName(QStringLiteral("Tform6"));
  setWindowState(Qt::WindowMaximized);
  auto* layout = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  // The buttons get object names SpeedButton1 to SpeedButton6 from this order, so the order must
  // match the member each entry fills.
  const std::array<std::pair<QToolButton**, QStyle::StandardPixmap>, 6> buttons{{
      {&SpeedButton1, QStyle::SP_MediaSkipBackward},
      {&SpeedButton2, QStyle::SP_MediaSeekForward},
      {&SpeedButton3, QStyle::SP_ArrowUp},
      {&SpeedButton4, QStyle::SP_ArrowBack},
      {&SpeedButton5, QStyle::SP_MediaStop},
      {&SpeedButton6, QStyle::SP_FileDialogDetailedView},
  }};
  int number = 1;
  for (const auto& [button, picture] : buttons) {
    *button = new QToolButton(this);
    (*button)->setObjectName(QStringLiteral("SpeedButton%1").arg(number++));
    (*button)->setIcon(style()->standardIcon(picture));
    bar->addWidget(*button);
  }
  Panel2 = new QLabel(this);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  bar->addWidget(Panel2, 1);
  layout->addLayout(bar);

  auto* areas = new QHBoxLayout;
  RichMemo1 = new QPlainTextEdit(this);
  RichMemo1->setObjectName(QStringLiteral("RichMemo1"));
  RichMemo1->setReadOnly(true);
  RichMemo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  RichEdit2 = new QPlainTextEdit(this);
  RichEdit2->setObjectName(QStringLiteral("RichEdit2"));
  RichEdit2->setReadOnly(true);
  RichEdit2->setLineWrapMode(QPlainTextEdit::NoWrap);
  // Only the trace pane gets the fixed-pitch font; SpeedButton6Click prints with this same font.
  QFont fixed(QStringLiteral("Courier New"), 13);
  fixed.setStyleHint(QFont::Monospace);
  RichEdit2->setFont(fixed);
  areas->addWidget(RichMemo1, 1);
  areas->addWidget(RichEdit2, 1);
  layout->addLayout(areas, 1);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  struct Item {
    const char* name;
    QKeySequence shortcut;
    void (Tform6::*handler)();
  };
  // F9, Ctrl+F9 and Ctrl+F7 step, leave the loop and leave the module; each action is also added
  // to the window so its shortcut works while the menu is closed.
  const std::array<Item, 5> items{{
      {"Recommencer1", {}, &Tform6::speedbutton1click},
      {"Passuivant1", QKeySequence(Qt::Key_F9), &Tform6::SpeedButton2Click},
      {"Sortiedelabouclecourante1", QKeySequence(Qt::CTRL | Qt::Key_F9),
       &Tform6::SpeedButton3Click},
      {"Sortiedumodulecourant1", QKeySequence(Qt::CTRL | Qt::Key_F7), &Tform6::SpeedButton4Click},
      {"Arreterlasimulation1", {}, &Tform6::SpeedButton5Click},
  }};
  for (const Item& item : items) {
    QAction* entry = PopupMenu1->addAction(QString());
    entry->setObjectName(QString::fromLatin1(item.name));
    entry->setShortcut(item.shortcut);
    entry->setShortcutContext(Qt::WindowShortcut);
    addAction(entry);
    connect(entry, &QAction::triggered, this, item.handler);
  }
  // A right-click in either pane pops up the same menu at the clicked point.
  for (QPlainTextEdit* area : {RichMemo1, RichEdit2}) {
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(area, &QWidget::customContextMenuRequested, this,
            [this, area](const QPoint& at) { PopupMenu1->popup(area->mapToGlobal(at)); });
  }
  connect(SpeedButton1, &QToolButton::clicked, this, &Tform6::speedbutton1click);
  connect(SpeedButton2, &QToolButton::clicked, this, &Tform6::SpeedButton2Click);
  connect(SpeedButton3, &QToolButton::clicked, this, &Tform6::SpeedButton3Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &Tform6::SpeedButton4Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &Tform6::SpeedButton5Click);
  connect(SpeedButton6, &QToolButton::clicked, this, &Tform6::SpeedButton6Click);
  // French until show_trace calls set_captions with the current language just before showing the
  // window.
  set_captions(InterfaceLanguage::French);
}

Tform6::~Tform6() = default;

void Tform6::set_captions(InterfaceLanguage language) {
  const WindowTexts& t = language == InterfaceLanguage::English  ? kEnglish
                         : language == InterfaceLanguage::Arabic ? kArabic
                                                                 : kFrench;
  setWindowTitle(qs(t.window));
  Panel2->setText(qs(t.title));
  const std::array<QToolButton*, 6> buttons{SpeedButton1, SpeedButton2, SpeedButton3,
                                            SpeedButton4, SpeedButton5, SpeedButton6};
  // Hint i goes to button i; the six buttons and six hints must stay in step.
  for (std::size_t i = 0; i < buttons.size(); ++i) buttons[i]->setToolTip(qs(t.hints[i]));
  // The menu holds exactly the five actions added above, in the same order as t.items.
  const QList<QAction*> items = PopupMenu1->actions();
  for (qsizetype i = 0; i < items.size(); ++i)
    items[i]->setText(qs(t.items[static_cast<std::size_t>(i)]));
}

// Each call builds a new replay and discards any previous one, so the trace restarts from the
// beginning. simulation.vqd is the recorded trace, and Sim.vqd is the step file that the replay
// writes and load_step_file reads. If open throws IoError, replay_ is reset so the step buttons do
// nothing, and the user is told to simulate first.
bool Tform6::open_trace() {
  replay_ = std::make_unique<conversion::TraceReplay>(
      context_.path("Qv_Tmp/simulation.vqd").toStdString(),
      context_.path("Qv_Tmp/Sim.vqd").toStdString(), to_common_language(context_.language));
  try {
    replay_->open();
  } catch (const IoError&) {
    replay_.reset();
    services_.message(this, context_.text(kNoTrace), MessageKind::Error, buttons::kOk, 0);
    return false;
  }
  return true;
}

// The left pane is reloaded and the right one cleared before the trace is opened, so a failed open
// still leaves fresh panes behind the error message.
bool Tform6::FormActivate() {
  RichMemo1->setPlainText(read_text(context_.path(kAlgorithmFile[context_.language])));
  RichEdit2->clear();
  if (!open_trace()) return false;
  select_begin_word();
  return true;
}

// Selects the first occurrence of the language's begin word; if there is none, the caret stays
// where setPlainText left it.
void Tform6::select_begin_word() {
  RichMemo1->setFocus();
  QTextCursor found = RichMemo1->document()->find(context_.text(kBeginWord));
  if (!found.isNull()) RichMemo1->setTextCursor(found);
}

void Tform6::show_source_line(std::optional<int> line) {
  RichMemo1->setFocus();
  if (!line) return;
  const QTextBlock block = RichMemo1->document()->findBlockByNumber(*line - 1);
  if (*line < 1 || !block.isValid()) return;
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  RichMemo1->setTextCursor(cursor);
}

void Tform6::load_step_file() {
  RichEdit2->setPlainText(read_text(context_.path("Qv_Tmp/Sim.vqd")));
  // Moving to the end keeps the newest step lines in view.
  RichEdit2->moveCursor(QTextCursor::End);
}

void Tform6::after(const conversion::ReplayOutcome& outcome) {
  if (outcome.step_file_written) load_step_file();
  if (outcome.end_reached)
    services_.message(this, context_.text(kEnd), MessageKind::Information, buttons::kOk, 0);
}

// Restart clears the trace pane and reopens the trace; on failure replay_ is null and the step
// buttons do nothing until a later restart succeeds.
void Tform6::speedbutton1click() {
  RichEdit2->clear();
  if (open_trace()) select_begin_word();
}

// The line highlighted here is the one about to be executed, read before next_step advances. It is
// skipped once the replay is at its end.
void Tform6::SpeedButton2Click() {
  if (!replay_) return;
  if (!replay_->at_end()) show_source_line(replay_->step_line());
  const conversion::ReplayOutcome outcome = replay_->next_step();
  if (outcome.step_file_written) RichEdit2->setFocus();
  after(outcome);
}

// Unlike a single step, the line shown comes from the outcome, after the loop has been left, and
// only when a step file was written.
void Tform6::SpeedButton3Click() {
  if (!replay_) return;
  const conversion::ReplayOutcome outcome = replay_->leave_loop();
  if (outcome.step_file_written) show_source_line(outcome.source_line);
  after(outcome);
}

void Tform6::SpeedButton4Click() {
  if (!replay_) return;
  const conversion::ReplayOutcome outcome = replay_->leave_action();
  if (outcome.step_file_written) show_source_line(outcome.source_line);
  after(outcome);
}

// The message is shown first; the replay is then stopped, if one is open, and the window closes.
void Tform6::SpeedButton5Click() {
  services_.message(this, context_.text(kStop), MessageKind::Information, buttons::kOk, 0);
  if (replay_) replay_->stop();
  close();
}

// Prints only the trace pane, one printed line per pane line, under the window title given to
// prepare_printer; a false print_setup returns without printing.
void Tform6::SpeedButton6Click() {
  QPrinter printer(QPrinter::HighResolution);
  prepare_printer(printer, windowTitle());
  if (!services_.print_setup(this, printer)) return;
  print_lines(printer, QStringLiteral("*** Simulation ***"),
              RichEdit2->toPlainText().split(QLatin1Char('\n')), RichEdit2->font(), Qt::black);
}

// The returned pointer owns the window, while windows and show_trace keep raw pointers, so the
// owner must outlive both. The lambda captures context and services by reference, so they too must
// outlive the editing window's show_trace.
std::unique_ptr<QDialog> simulation_window(EditorContext& context, EditorServices& services,
                                           TForm105& editing_window,
                                           std::vector<QWidget*>& windows) {
  auto window = std::make_unique<Tform6>(context, services);
  windows.push_back(window.get());
  Tform6* steps = window.get();
  editing_window.show_trace = [&context, &services, steps] {
    steps->set_captions(context.language);
    if (steps->FormActivate()) services.exec(*steps);
  };
  return window;
}

}  // namespace tesmir::editor
