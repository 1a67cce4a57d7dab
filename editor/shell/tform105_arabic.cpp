/*
 * Builds and runs the right-to-left editing window. The constructor assembles the menus, the top
 * tool strip, the file-name bar, a side column of edit buttons, the text area, a bottom strip and
 * a five-panel status bar, then gives every named widget and action its caption and hint from the
 * Arabic texts table. The click handlers in this file announce themselves through note, then
 * forward to the text area, to dialogs supplied through set_dialogs, or to the shared indentation,
 * run, translation and help commands. The status panels hold shared state: panel 0 shows the
 * caret, 1 the modified mark, 2 insert or replace, and 3 status tips. A 100 ms timer keeps the
 * clock label current until a click stops it.
 */
#include "editor/shell/tform105_arabic.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusTipEvent>
#include <QTextCursor>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/dialogs/background_colour_dialog.h"
#include "editor/dialogs/font_size_dialog.h"
#include "editor/dialogs/go_to_line_dialog.h"
#include "editor/dialogs/indentation_options_dialog.h"
#include "editor/dialogs/modified_text.h"
#include "editor/dialogs/pencil_colour_dialog.h"
#include "editor/dialogs/replace_dialog.h"
#include "editor/dialogs/search_dialog.h"
#include "editor/dialogs/simulation_options_dialog.h"
#include "editor/shell/arabic_indentation.h"
#include "editor/shell/file_commands.h"
#include "editor/shell/rich_text_area.h"
#include "editor/shell/rich_text_editing_area.h"
#include "editor/shell/right_to_left_label.h"
#include "editor/shell/tform105_arabic_texts.h"
#include "editor/shell/tool_commands.h"
#include "editor/shell/toolbar_icons.h"
#include "editor/shell/translation_command.h"

namespace tesmir::editor {

namespace {

// One fixed width per status panel, in creation order: caret, modified mark, typing mode, status
// tip, and the last panel. build_status_bar indexes this array without a bound check, so it must
// stay as long as status_panels_.
constexpr std::array<int, 5> kPanelWidths{70, 70, 150, 250, 50};
// Clock refresh period in milliseconds. At 100 ms, a change of second shows within a tenth of a
// second.
constexpr int kClockInterval = 100;
// Name given to a new text. b3Click and SpeedButton11Click compare CurrentFileName with it to tell
// a text never saved from one with a real file.
constexpr std::string_view kUntitled = "Untitled.Alg";
// Captions for status panel 2. update_typing_panel chooses between them from the text area's
// overwrite mode.
constexpr std::string_view kInsertion = "إدراج";
constexpr std::string_view kReplacement = "إستبدال";
// Caption the clock label shows while Panel4Click has the timer stopped.
constexpr std::string_view kTime = "الوقت";
// Relative help pages, resolved through context_.path before they are opened.
constexpr const char* kLanguageHelp = "Qv_expose/Arabic/Ormel_arabic/Index.htm";
constexpr const char* kGeneralHelp = "Qv_expose/Arabic/Doc_generale_arabic/index.htm";

// Passes the length explicitly, because a string_view need not end in a null character.
QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Takes the system locale's long time format and removes each run of t characters, together with
// its leading spaces. In Qt's format syntax that run is the time-zone field, which a plain QTime
// cannot fill, so "HH:mm:ss t" becomes "HH:mm:ss". If nothing is left, the fallback is HH:mm:ss.
QString clock_format() {
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  format.remove(QRegularExpression(QStringLiteral("\\s*t+")));
  format = format.trimmed();
  return format.isEmpty() ? QStringLiteral("HH:mm:ss") : format;
}

// Creates a background-filled strip, named so the texts table can reach it. A height of zero or
// less leaves the height to the layout; the side column passes zero and fixes its width instead.
QWidget* bar(QWidget* parent, const char* name, int height) {
  auto* widget = new QWidget(parent);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setAutoFillBackground(true);
  if (height > 0) widget->setFixedHeight(height);
  return widget;
}

// A push button that does not become the default button on Enter and does not take focus, so
// typing stays in the text area after a click.
QPushButton* bit_button(QWidget* parent, const char* name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoDefault(false);
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

}  // namespace

// The order of construction matters. Widgets must exist before the caption loop looks them up by
// object name. RichMemo1 must exist before the editing area and the signal connections wrap it.
// FormCreate runs last because it uses the text area and disables buttons built above.
TForm105_arabic::TForm105_arabic(EditorContext& context, EditorServices& services, QWidget* parent)
    : QDialog(parent), context_(context), services_(services) {
  setObjectName(QStringLiteral("TForm105_arabic"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowState(Qt::WindowMaximized);
  setLayoutDirection(Qt::RightToLeft);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  build_menus();
  // Placed in the layout's menu-bar slot, so the bar sits above Panel6 at full width.
  layout->setMenuBar(MainMenu1);
  build_top_bar();
  build_file_name_bar();
  layout->addWidget(Panel6);
  layout->addWidget(Panel9);

  // Right to left: the bar of edit buttons comes first, on the right of the text.
  auto* middle = new QHBoxLayout;
  middle->setSpacing(0);
  build_right_bar();
  RichMemo1 = new RichTextArea(this);
  middle->addWidget(Panel12);
  // Stretch factor 1 gives the text area all spare width, while Panel12 keeps its fixed 33 pixels.
  middle->addWidget(RichMemo1, 1);
  layout->addLayout(middle, 1);
  build_bottom_bar();
  build_status_bar();
  layout->addWidget(Panel1);
  layout->addWidget(StatusBar1);
  build_context_menu();
  editing_area_ = std::make_unique<RichTextEditingArea>(*this);
  files_ = std::make_unique<FileCommands>(*this, context_, services_, kArabicFilePolicy);

  // The clock starts at once. Only Panel4Click and the destructor stop it.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kClockInterval);
  connect(Timer1, &QTimer::timeout, this, &TForm105_arabic::Timer1Timer);
  Timer1->start();

  // Two sources update the caret panel: Qt's cursor signal, and the text area's own
  // caret_moved_by_user signal.
  connect(RichMemo1, &QTextEdit::cursorPositionChanged, this, &TForm105_arabic::update_caret_panel);
  connect(RichMemo1, &RichTextArea::caret_moved_by_user, this,
          &TForm105_arabic::update_caret_panel);
  connect(RichMemo1, &RichTextArea::overwrite_toggled, this, &TForm105_arabic::update_typing_panel);
  // This handler only sets the modified mark and never clears panel 1. FormActivate clears it.
  connect(RichMemo1, &QTextEdit::textChanged, this, [this] {
    if (is_modified()) set_status_panel(1, context_.text(kModifiedPanel));
  });
  // The click position is local to the text area, so it is mapped to screen coordinates before the
  // popup opens.
  connect(RichMemo1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(RichMemo1->mapToGlobal(at)); });

  // Applies each row of the texts table by object name. A row naming the window itself sets the
  // title. Actions are searched before widgets: build_menus gives each menu and its menu action
  // the same name, so one row sets both the menu's title and the action's text. Names that match
  // nothing are skipped.
  for (const ArabicControlText& row : tform105_arabic_texts()) {
    const QString caption = qs(row.caption), hint = qs(row.hint), name = qs(row.object);
    if (name == objectName()) {
      setWindowTitle(caption);
      continue;
    }
    if (auto* item = findChild<QAction*>(name)) {
      if (auto* menu = item->menu()) menu->setTitle(caption);
      item->setText(caption);
      continue;
    }
    QWidget* widget = findChild<QWidget*>(name);
    if (widget == nullptr) continue;
    // An empty caption leaves the widget's text alone, for example icon-only buttons and the clock
    // label. Only labels and buttons take a caption.
    if (!caption.isEmpty()) {
      if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(caption);
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(caption);
    }
    if (!hint.isEmpty()) {
      // A hint serves as both tool tip and status tip. When the status tip appears, event() routes
      // it to status panel 3.
      widget->setToolTip(hint);
      widget->setStatusTip(hint);
    }
  }
  FormCreate();
}

// Cuts the text area's connections to this window before Qt deletes the child widgets. Otherwise a
// signal emitted while the area is destroyed could reach handlers whose members are already gone.
TForm105_arabic::~TForm105_arabic() {
  RichMemo1->disconnect(this);
  Timer1->stop();
}

// The common shape of every tool button: flat until hovered, no focus, 24-pixel icons and at least
// 33 by 33 pixels. Callers override the size or the flat look for text and keyboard buttons.
QToolButton* TForm105_arabic::speed_button(const char* name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setIconSize(QSize(24, 24));
  button->setMinimumSize(33, 33);
  return button;
}

// Fills the top strip. Under the right-to-left direction the first widget added sits at the far
// right, so this order runs from right to left on screen.
void TForm105_arabic::build_top_bar() {
  Panel6 = bar(this, "Panel6", 41);
  auto* row = new QHBoxLayout(Panel6);
  row->setContentsMargins(4, 2, 4, 2);
  row->setSpacing(2);
  // One table row: where to store the new button, its object name for the texts table, an optional
  // icon, its slot, and a gap in pixels to add after it.
  struct Button {
    QToolButton** button;
    const char* name;
    std::optional<ToolbarPicture> picture;
    void (TForm105_arabic::*handler)();
    // A gap of 12 pixels separates the file group from the run group (after print1) and the trace
    // button from the translation buttons.
    int space_after;
  };
  using W = TForm105_arabic;
  const std::array<Button, 8> buttons{{
      {&SpeedButton2, "SpeedButton2", ToolbarPicture::New, &W::Nouveau1Click, 0},
      {&SpeedButton3, "SpeedButton3", ToolbarPicture::Open, &W::Ouvrir1Click, 0},
      {&SpeedButton4, "SpeedButton4", ToolbarPicture::Save, &W::Enregistrer1Click, 0},
      {&SpeedButton5, "SpeedButton5", ToolbarPicture::Print, &W::print1Click, 12},
      {&b3, "b3", std::nullopt, &W::b3Click, 0},
      {&b4, "b4", std::nullopt, &W::b4Click, 0},
      {&b2, "b2", std::nullopt, &W::b2Click, 0},
      {&SpeedButton1, "SpeedButton1", ToolbarPicture::Trace, &W::SpeedButton1Click, 12},
  }};
  QFont bold = font();
  bold.setBold(true);
  for (const Button& b : buttons) {
    *b.button = speed_button(b.name, Panel6);
    // Entries without a picture get only a caption from the texts table. They are drawn bold and
    // not flat, so they read as text buttons.
    if (b.picture) {
      (*b.button)->setIcon(toolbar_icon(*b.picture));
    } else {
      (*b.button)->setFont(bold);
      (*b.button)->setAutoRaise(false);
    }
    connect(*b.button, &QToolButton::clicked, this, b.handler);
    row->addWidget(*b.button);
    if (b.space_after > 0) row->addSpacing(b.space_after);
  }
  // The trace button is the only table entry that shows both its icon and a bold caption beside
  // it.
  SpeedButton1->setFont(bold);
  SpeedButton1->setAutoRaise(false);
  SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

  // BitBtn1 and BitBtn2 translate the text into Pascal and C through translate().
  BitBtn1 = bit_button(Panel6, "BitBtn1");
  BitBtn2 = bit_button(Panel6, "BitBtn2");
  connect(BitBtn1, &QPushButton::clicked, this, &TForm105_arabic::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm105_arabic::BitBtn2Click);
  row->addWidget(BitBtn1);
  row->addWidget(BitBtn2);
  row->addSpacing(12);

  // Two help buttons drawn as text buttons, and the conversion button with an icon.
  SpeedButton16 = speed_button("SpeedButton16", Panel6);
  SpeedButton10 = speed_button("SpeedButton10", Panel6);
  SpeedButton11 = speed_button("SpeedButton11", Panel6);
  SpeedButton16->setAutoRaise(false);
  SpeedButton10->setAutoRaise(false);
  SpeedButton11->setIcon(toolbar_icon(ToolbarPicture::Conversion));
  connect(SpeedButton16, &QToolButton::clicked, this, &TForm105_arabic::SpeedButton16Click);
  connect(SpeedButton10, &QToolButton::clicked, this, &TForm105_arabic::SpeedButton10Click);
  connect(SpeedButton11, &QToolButton::clicked, this, &TForm105_arabic::SpeedButton11Click);
  row->addWidget(SpeedButton16);
  row->addWidget(SpeedButton10);
  row->addWidget(SpeedButton11);
  row->addSpacing(12);

  // The three keyboard buttons use a 16-point bold font and a 37-pixel minimum, larger than the
  // other tool buttons.
  QFont keyboard_font = bold;
  keyboard_font.setPointSize(16);
  SpeedButton7 = speed_button("SpeedButton7", Panel6);
  SpeedButton9 = speed_button("SpeedButton9", Panel6);
  SpeedButton8 = speed_button("SpeedButton8", Panel6);
  for (QToolButton* keyboard : {SpeedButton7, SpeedButton9, SpeedButton8}) {
    keyboard->setFont(keyboard_font);
    keyboard->setMinimumSize(37, 37);
    row->addWidget(keyboard);
  }
  connect(SpeedButton7, &QToolButton::clicked, this, &TForm105_arabic::SpeedButton7Click);
  connect(SpeedButton9, &QToolButton::clicked, this, &TForm105_arabic::SpeedButton9Click);
  connect(SpeedButton8, &QToolButton::clicked, this, &TForm105_arabic::SpeedButton8Click);
  // The stretch pushes the clock label to the far end of the strip, which is the left side in this
  // direction.
  row->addStretch(1);

  // The clock label has a raised frame and navy 19-pixel text. A QLabel has no click signal, so
  // the event filter turns mouse presses on it into Panel4Click.
  Panel4 = new QLabel(Panel6);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  Panel4->setFrameShape(QFrame::Panel);
  Panel4->setFrameShadow(QFrame::Raised);
  Panel4->setAlignment(Qt::AlignCenter);
  Panel4->setMinimumWidth(130);
  QFont clock = font();
  clock.setPixelSize(19);
  Panel4->setFont(clock);
  QPalette clock_palette = Panel4->palette();
  clock_palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
  Panel4->setPalette(clock_palette);
  Panel4->installEventFilter(this);
  row->addWidget(Panel4);
}

void TForm105_arabic::build_file_name_bar() {
  // The file-name bar is itself a label. Its text is centred and shown as plain text, so a path is
  // never read as markup. It also holds a layout that places two buttons at its ends.
  Panel9 = new QLabel(this);
  Panel9->setObjectName(QStringLiteral("Panel9"));
  Panel9->setFixedHeight(25);
  Panel9->setAlignment(Qt::AlignCenter);
  Panel9->setAutoFillBackground(true);
  Panel9->setTextFormat(Qt::PlainText);
  QPalette palette = Panel9->palette();
  palette.setColor(QPalette::Window, QColor(0, 0, 64));
  palette.setColor(QPalette::WindowText, Qt::white);
  Panel9->setPalette(palette);
  QFont bold = font();
  bold.setBold(true);
  Panel9->setFont(bold);
  auto* row = new QHBoxLayout(Panel9);
  row->setContentsMargins(2, 0, 2, 0);
  BitBtn5 = bit_button(Panel9, "BitBtn5");
  BitBtn6 = bit_button(Panel9, "BitBtn6");
  // Both option buttons get maroon bold text.
  for (QPushButton* button : {BitBtn5, BitBtn6}) {
    QPalette maroon = button->palette();
    maroon.setColor(QPalette::ButtonText, QColor(128, 0, 0));
    button->setPalette(maroon);
    button->setFont(bold);
  }
  connect(BitBtn5, &QPushButton::clicked, this, &TForm105_arabic::BitBtn5Click);
  connect(BitBtn6, &QPushButton::clicked, this, &TForm105_arabic::BitBtn6Click);
  row->addWidget(BitBtn5);
  // The stretch pushes the two buttons to opposite ends and leaves the middle to the label's text.
  row->addStretch(1);
  row->addWidget(BitBtn6);
}

void TForm105_arabic::build_right_bar() {
  // Height 0 leaves the column as tall as the layout row. The width is fixed at 33 to match the
  // tool buttons.
  Panel12 = bar(this, "Panel12", 0);
  Panel12->setFixedWidth(33);
  auto* column = new QVBoxLayout(Panel12);
  column->setContentsMargins(0, 4, 0, 4);
  column->setSpacing(2);
  struct Picture {
    QToolButton** button;
    const char* name;
    ToolbarPicture picture;
    void (TForm105_arabic::*handler)();
  };
  using W = TForm105_arabic;
  const std::array<Picture, 7> pictures{{
      {&SpeedButton18, "SpeedButton18", ToolbarPicture::Copy, &W::Copier1Click},
      {&SpeedButton19, "SpeedButton19", ToolbarPicture::Paste, &W::Coller1Click},
      {&SpeedButton20, "SpeedButton20", ToolbarPicture::Cut, &W::Couper1Click},
      {&SpeedButton6, "SpeedButton6", ToolbarPicture::Undo, &W::Annuler1Click},
      {&SpeedButton21, "SpeedButton21", ToolbarPicture::PencilColour, &W::SpeedButton21Click},
      {&SpeedButton22, "SpeedButton22", ToolbarPicture::Background, &W::SpeedButton22Click},
      {&SpeedButton23, "SpeedButton23", ToolbarPicture::PencilSize, &W::SpeedButton23Click},
  }};
  // Each picture button may shrink to 31 pixels so it fits inside the 33-pixel column.
  for (const Picture& p : pictures) {
    *p.button = speed_button(p.name, Panel12);
    (*p.button)->setIcon(toolbar_icon(p.picture));
    (*p.button)->setMinimumSize(31, 31);
    connect(*p.button, &QToolButton::clicked, this, p.handler);
    column->addWidget(*p.button);
  }
  // The stretch keeps the buttons packed at the top of the column.
  column->addStretch(1);
}

// Holds the two data buttons. FormCreate disables both, and set_data_buttons_enabled turns them on
// and off separately.
void TForm105_arabic::build_bottom_bar() {
  Panel1 = bar(this, "Panel1", 41);
  auto* row = new QHBoxLayout(Panel1);
  row->setContentsMargins(40, 4, 4, 4);
  BitBtn_don_res = bit_button(Panel1, "BitBtn_don_res");
  BitBtn_don_sim = bit_button(Panel1, "BitBtn_don_sim");
  connect(BitBtn_don_res, &QPushButton::clicked, this, &TForm105_arabic::BitBtn_don_resClick);
  connect(BitBtn_don_sim, &QPushButton::clicked, this, &TForm105_arabic::BitBtn_don_simClick);
  row->addWidget(BitBtn_don_res);
  row->addWidget(BitBtn_don_sim);
  row->addStretch(1);
}

// Builds five sunken right-to-left panels, named StatusBar1_Panel0 to StatusBar1_Panel4, each with
// the width at the same index in kPanelWidths.
void TForm105_arabic::build_status_bar() {
  StatusBar1 = bar(this, "StatusBar1", 23);
  auto* row = new QHBoxLayout(StatusBar1);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  for (std::size_t i = 0; i < status_panels_.size(); ++i) {
    // Read right to left, numbers too: the caret panel reads "line : column" from the right.
    auto* panel = new RightToLeftLabel(StatusBar1);
    panel->setObjectName(QStringLiteral("StatusBar1_Panel%1").arg(i));
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setFixedWidth(kPanelWidths[i]);
    panel->setTextFormat(Qt::PlainText);
    status_panels_[i] = panel;
    row->addWidget(panel);
  }
  // The last panel is justified to the right (the window's far side is its left).
  status_panels_[4]->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  // The trailing stretch keeps every panel at its fixed width, however wide the window gets.
  row->addStretch(1);
}

// Creates a menu item with no text yet; the texts table fills it later through its object name.
// WindowShortcut lets the shortcut fire from any widget of this window, including the text area.
// An empty key sequence gives no shortcut.
QAction* TForm105_arabic::action(QMenu* menu, const char* name, const QKeySequence& shortcut,
                                 void (TForm105_arabic::*handler)()) {
  auto* item = new QAction(menu);
  item->setObjectName(QString::fromLatin1(name));
  item->setShortcut(shortcut);
  item->setShortcutContext(Qt::WindowShortcut);
  connect(item, &QAction::triggered, this, handler);
  menu->addAction(item);
  return item;
}

// Menus start with empty titles. The lambda gives each menu and its menu action the same name, so
// the caption loop, which looks for actions first, titles the menu through its action.
void TForm105_arabic::build_menus() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  auto menu = [this](const char* name) {
    auto* m = MainMenu1->addMenu(QString());
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
  };
  using W = TForm105_arabic;
  QMenu* file = menu("Fichier1");
  action(file, "Nouveau1", QKeySequence(Qt::CTRL | Qt::Key_N), &W::Nouveau1Click);
  action(file, "Ouvrir1", QKeySequence(Qt::CTRL | Qt::Key_O), &W::Ouvrir1Click);
  action(file, "N1", {}, &W::N1Click);
  action(file, "EnregistrerSous1", {}, &W::EnregistrerSous1Click);
  action(file, "Enregistrer1", QKeySequence(Qt::CTRL | Qt::Key_S), &W::Enregistrer1Click);
  action(file, "print1", QKeySequence(Qt::CTRL | Qt::Key_P), &W::print1Click);
  file->addSeparator();
  action(file, "Quitter1", {}, &W::Quitter1Click);

  QMenu* edit = menu("Edition1");
  action(edit, "Copier1", QKeySequence(Qt::CTRL | Qt::Key_C), &W::Copier1Click);
  action(edit, "Coller1", QKeySequence(Qt::CTRL | Qt::Key_V), &W::Coller1Click);
  action(edit, "Couper1", QKeySequence(Qt::CTRL | Qt::Key_X), &W::Couper1Click);
  action(edit, "Annuler1", QKeySequence(Qt::CTRL | Qt::Key_Z), &W::Annuler1Click);
  action(edit, "Toutselectionner1", QKeySequence(Qt::CTRL | Qt::Key_A), &W::Toutselectionner1Click);

  QMenu* search = menu("Recherche1");
  action(search, "Chercher1", QKeySequence(Qt::CTRL | Qt::Key_F), &W::Chercher1Click);
  action(search, "Remplacer1", QKeySequence(Qt::CTRL | Qt::Key_R), &W::Remplacer1Click);
  action(search, "Allerlaligne1", QKeySequence(Qt::CTRL | Qt::Key_L), &W::Allerlaligne1Click);

  QMenu* help = menu("Aide1");
  action(help, "aide", QKeySequence(Qt::Key_F1), &W::aideClick);
}

// The right-click menu of the text area reuses the edit and run slots. Its items get their
// captions from the texts table.
void TForm105_arabic::build_context_menu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  struct Item {
    const char* name;
    void (TForm105_arabic::*handler)();
  };
  using W = TForm105_arabic;
  // As in the Latin window, the "execute" item simulates and the "simulate" item executes.
  const std::array<Item, 6> items{{
      {"Copier2", &W::Copier1Click},
      {"Coller2", &W::Coller1Click},
      {"Couper2", &W::Couper1Click},
      {"Indenter1", &W::b3Click},
      {"Executer1", &W::b2Click},
      {"Simuler1", &W::b4Click},
  }};
  for (const Item& item : items) {
    // A separator goes before Indenter1, splitting the clipboard items from the indent and run
    // items.
    if (std::string_view(item.name) == "Indenter1") PopupMenu1->addSeparator();
    QAction* entry = PopupMenu1->addAction(QString());
    entry->setObjectName(QString::fromLatin1(item.name));
    connect(entry, &QAction::triggered, this, item.handler);
  }
}

QString TForm105_arabic::untitled_name() const {
  return qs(kUntitled);
}

// True if the text area's own flag or forced_modified_ is set. The forced flag keeps the text
// counted as modified whatever the area's flag says. In this file, FormCreate, FormActivate and
// mark_modified are the places that set it directly.
bool TForm105_arabic::is_modified() const {
  return RichMemo1->is_modified() || forced_modified_;
}

// Sets the forced flag and shows the modified caption in panel 1 at once, without waiting for a
// text change.
void TForm105_arabic::mark_modified() {
  forced_modified_ = true;
  set_status_panel(1, context_.text(kModifiedPanel));
}

// at() throws std::out_of_range for a panel outside 0 to 4, instead of reading past the array.
QString TForm105_arabic::status_panel(int panel) const {
  return status_panels_.at(panel)->text();
}

void TForm105_arabic::set_status_panel(int panel, const QString& text) {
  status_panels_.at(panel)->setText(text);
}

QString TForm105_arabic::file_name_bar() const {
  return Panel9->text();
}

void TForm105_arabic::set_file_name_bar(const QString& text) {
  Panel9->setText(text);
}

void TForm105_arabic::set_trace_enabled(bool enabled) {
  SpeedButton1->setEnabled(enabled);
}

void TForm105_arabic::set_data_buttons_enabled(bool results, bool simulation) {
  BitBtn_don_res->setEnabled(results);
  BitBtn_don_sim->setEnabled(simulation);
}

void TForm105_arabic::focus_text() {
  RichMemo1->setFocus();
}

// textCursor returns a copy, so the cursor is set back to drop the selection while the caret stays
// in place.
void TForm105_arabic::after_indentation_error() {
  QTextCursor cursor = RichMemo1->textCursor();
  cursor.clearSelection();
  RichMemo1->setTextCursor(cursor);
}

// read_options runs first. The three assignments after it then replace whatever was loaded for the
// loop limit, the indentation step (4) and keyword case. FormCreate also resets the file name to
// the untitled one, clears both modified flags, and disables trace and both data buttons until a
// run enables them.
void TForm105_arabic::FormCreate() {
  read_options();
  CurrentFileName = untitled_name();
  context_.options.SimLoopLimit = 0;
  context_.options.IndentStep = 4;
  context_.options.UppercaseKeywords = true;
  RichMemo1->set_modified(false);
  forced_modified_ = false;
  set_trace_enabled(false);
  set_data_buttons_enabled(false, false);
}

// Runs each time the program shows the window. It resets the caret panel to "1 : 1", clears the
// modified mark, shows insert mode and clears both modified flags. Panels 3 and 4 keep their text.
void TForm105_arabic::FormActivate() {
  set_status_panel(0, QStringLiteral("1 : 1"));
  set_status_panel(1, QString());
  set_status_panel(2, qs(kInsertion));
  RichMemo1->set_modified(false);
  forced_modified_ = false;
  RichMemo1->setFocus();
}

void TForm105_arabic::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous show events come from the window system, for example when a minimised window is
  // restored. Only shows started by the program call FormActivate.
  if (!event->spontaneous()) FormActivate();
}

// FormClose decides whether the window may close. On false the event is ignored and the window
// stays open. Otherwise done(Accepted) sets the dialog's result and ends exec if the dialog is
// running in it.
void TForm105_arabic::closeEvent(QCloseEvent* event) {
  if (!FormClose()) {
    event->ignore();
    return;
  }
  event->accept();
  QDialog::done(QDialog::Accepted);
}

// QDialog calls reject when Escape is pressed. Leaving it empty keeps Escape from closing the
// window, so every close goes through closeEvent and FormClose.
void TForm105_arabic::reject() {}

// Status tips from hovered widgets and menu items reach this window. They are written to panel 3
// and consumed, so Qt's default handling does not run. An empty tip clears the panel.
bool TForm105_arabic::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    set_status_panel(3, static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QDialog::event(event);
}

bool TForm105_arabic::eventFilter(QObject* watched, QEvent* event) {
  // Only mouse presses on the clock label are taken. All other events go on to QDialog.
  if (watched == Panel4 && event->type() == QEvent::MouseButtonPress) {
    Panel4Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TForm105_arabic::note(const char* handler) {
  // Emits the handler's name as a Latin-1 string, so listeners of handler_run can follow which
  // command ran.
  emit handler_run(QString::fromLatin1(handler));
}

void TForm105_arabic::update_caret_panel() {
  set_status_panel(0, QStringLiteral("%1 : %2")
                          .arg(RichMemo1->caret_line() + 1)
                          .arg(RichMemo1->caret_column() + 1));
}

void TForm105_arabic::update_typing_panel() {
  set_status_panel(2, qs(RichMemo1->overwriteMode() ? kReplacement : kInsertion));
}

void TForm105_arabic::Timer1Timer() {
  // The format is recomputed on each tick, so a change of the system locale shows at the next
  // tick.
  Panel4->setText(QTime::currentTime().toString(clock_format()));
}

void TForm105_arabic::Panel4Click() {
  note("Panel4Click");
  // Toggles the clock. Stopping it replaces the time with the kTime caption. Restarting does not
  // redraw at once: the time returns at the next tick, up to 100 ms later.
  if (Timer1->isActive()) {
    Timer1->stop();
    Panel4->setText(qs(kTime));
  } else {
    Timer1->start();
  }
}

void TForm105_arabic::Quitter1Click() {
  note("Quitter1Click");
  close();
}

void TForm105_arabic::Copier1Click() {
  note("Copier1Click");
  RichMemo1->copy();
}

void TForm105_arabic::Coller1Click() {
  note("Coller1Click");
  RichMemo1->paste();
}

void TForm105_arabic::Couper1Click() {
  note("Couper1Click");
  RichMemo1->cut();
}

void TForm105_arabic::Annuler1Click() {
  note("Annuler1Click");
  RichMemo1->undo();
}

void TForm105_arabic::Toutselectionner1Click() {
  note("Toutselectionner1Click");
  RichMemo1->selectAll();
  RichMemo1->setFocus();
}

void TForm105_arabic::Chercher1Click() {
  note("Chercher1Click");
  // Search, replace and go-to-line do nothing until set_dialogs has supplied the matching dialog.
  if (dialogs_.search) dialogs_.search->search(services_, *editing_area_);
}

void TForm105_arabic::Remplacer1Click() {
  note("Remplacer1Click");
  if (dialogs_.replace) dialogs_.replace->replace(services_, *editing_area_);
}

void TForm105_arabic::Allerlaligne1Click() {
  note("Allerlaligne1Click");
  if (dialogs_.go_to_line) dialogs_.go_to_line->go_to_line(services_, *editing_area_);
}

// The keyboard layout belongs to the desktop: the buttons only give the text the focus.
void TForm105_arabic::keyboard_button(const char* handler) {
  note(handler);
  RichMemo1->setFocus();
}

void TForm105_arabic::SpeedButton7Click() {
  keyboard_button("SpeedButton7Click");
}

void TForm105_arabic::SpeedButton8Click() {
  keyboard_button("SpeedButton8Click");
}

void TForm105_arabic::SpeedButton9Click() {
  keyboard_button("SpeedButton9Click");
}

void TForm105_arabic::SpeedButton21Click() {
  note("SpeedButton21Click");
  // The colour and size dialogs get the options, so they can read the current choice and store the
  // new one.
  if (dialogs_.pencil_colour)
    dialogs_.pencil_colour->pencil_colour(services_, *editing_area_, context_.options);
}

void TForm105_arabic::SpeedButton22Click() {
  note("SpeedButton22Click");
  if (dialogs_.background_colour)
    dialogs_.background_colour->background_colour(services_, *editing_area_, context_.options);
}

void TForm105_arabic::SpeedButton23Click() {
  note("SpeedButton23Click");
  if (dialogs_.font_size)
    dialogs_.font_size->font_size(services_, *editing_area_, context_.options);
}

void TForm105_arabic::BitBtn5Click() {
  note("BitBtn5Click");
  // These two buttons change options only; the text is not touched.
  if (dialogs_.indentation_options)
    dialogs_.indentation_options->indentation_options(services_, context_.options);
}

void TForm105_arabic::BitBtn6Click() {
  note("BitBtn6Click");
  if (dialogs_.simulation_options)
    dialogs_.simulation_options->simulation_options(services_, context_.options);
}

void TForm105_arabic::b3Click() {
  note("b3Click");
  // Trace is disabled first, because indenting changes the text the trace was made for.
  set_trace_enabled(false);
  const bool untitled = CurrentFileName == untitled_name();
  // The sent text is kept because restore_arabic_names needs it to put the user's names back by
  // position. If indent_text returns nothing, the text stays as it was.
  const QString sent = RichMemo1->text();
  const std::optional<QString> indented =
      indent_text(context_, services_, *this, program_folder(context_, CurrentFileName, untitled));
  if (!indented) return;
  // The alphabets lose و and ي on the way back: the user's names are given back by position.
  const std::optional<QString> restored = restore_arabic_names(sent, *indented);
  // When the names cannot be matched, a message is shown and the text area keeps the unindented
  // text.
  if (!restored) {
    show_indentation_mismatch(context_, services_, this);
    return;
  }
  RichMemo1->load_text(*restored);
  // An untitled text is not written anywhere: it stays modified until the user saves it.
  if (!untitled && save_to(CurrentFileName))
    mark_saved();
  else
    mark_modified();
}

void TForm105_arabic::b4Click() {
  note("b4Click");
  // Runs with RunKind::Execute. The context menu's "Simuler1" item calls this slot.
  run_algorithm(*this, context_, services_, RunKind::Execute);
}

void TForm105_arabic::b2Click() {
  note("b2Click");
  run_algorithm(*this, context_, services_, RunKind::Simulate);
}

void TForm105_arabic::SpeedButton1Click() {
  note("SpeedButton1Click");
  // The trace view is a callback set by the owner. While it is unset, the button does nothing.
  if (show_trace) show_trace();
}

// Needs both the target window and the renaming window. Without either, only the trace is
// disabled. A positive return value is the line of an error, which is then selected in the text;
// zero or less selects nothing.
void TForm105_arabic::translate(conversion::TargetLanguage target) {
  set_trace_enabled(false);  // the hand-off file no longer matches a trace
  if (target_window_ == nullptr || renaming_window_ == nullptr) return;
  const int line = translate_arabic_algorithm(*this, context_, services_, *target_window_,
                                              *renaming_window_, RichMemo1->toPlainText(), target);
  if (line > 0) select_error_line(*editing_area_, line);
}

void TForm105_arabic::BitBtn1Click() {
  note("BitBtn1Click");
  translate(conversion::TargetLanguage::Pascal);
}

void TForm105_arabic::BitBtn2Click() {
  note("BitBtn2Click");
  translate(conversion::TargetLanguage::C);
}

// The trace is disabled, and the conversion check runs on the program folder. The language choice
// opens only if the check passes and conversion_choice is set.
void TForm105_arabic::SpeedButton11Click() {
  note("SpeedButton11Click");
  set_trace_enabled(false);
  const bool untitled = CurrentFileName == untitled_name();
  if (!check_before_conversion(context_, services_, *this,
                               program_folder(context_, CurrentFileName, untitled)))
    return;
  if (conversion_choice != nullptr)
    show_language_choice(context_, services_, *conversion_choice, RichMemo1->text());
}

void TForm105_arabic::BitBtn_don_resClick() {
  note("BitBtn_don_resClick");
  // The results callback receives 1 for the results button and 2 for the simulation button, in the
  // same order as the arguments of set_data_buttons_enabled.
  if (show_results) show_results(1);
}

void TForm105_arabic::BitBtn_don_simClick() {
  note("BitBtn_don_simClick");
  if (show_results) show_results(2);
}

void TForm105_arabic::aideClick() {
  note("aideClick");
  // F1 and SpeedButton16 open the same language help page. SpeedButton10 opens the general help.
  services_.open_local_page(context_.path(kLanguageHelp));
}

void TForm105_arabic::SpeedButton16Click() {
  note("SpeedButton16Click");
  services_.open_local_page(context_.path(kLanguageHelp));
}

void TForm105_arabic::SpeedButton10Click() {
  note("SpeedButton10Click");
  services_.open_local_page(context_.path(kGeneralHelp));
}

}  // namespace tesmir::editor
