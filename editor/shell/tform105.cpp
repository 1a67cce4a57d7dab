/*
 * Builds the French and English editing window by hand. The constructor lays out a menu bar, a top
 * toolbar, a coloured file-name bar, a left column of editing buttons, the ScintillaArea, a bottom
 * bar and a five-panel status bar, naming the controls so set_captions can fill their texts by
 * objectName. Slots such as Copier1Click first emit handler_run with their own name, then act on
 * SynEdit1, open a dialog from dialogs_, or pass the work to run, translation, indentation and
 * help functions through EditorContext and EditorServices. The modified state is the editor's own
 * flag or'd with forced_modified_. A 100 ms timer keeps the clock label current until it is
 * clicked.
 */
#include "editor/shell/tform105.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusTipEvent>
#include <QTime>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/ui/fonts.h"
#include "common/ui/tcolor.h"
#include "editor/dialogs/background_colour_dialog.h"
#include "editor/dialogs/font_size_dialog.h"
#include "editor/dialogs/go_to_line_dialog.h"
#include "editor/dialogs/indentation_options_dialog.h"
#include "editor/dialogs/pencil_colour_dialog.h"
#include "editor/dialogs/replace_dialog.h"
#include "editor/dialogs/search_dialog.h"
#include "editor/dialogs/simulation_options_dialog.h"
#include "editor/shell/file_commands.h"
#include "editor/shell/scintilla_area.h"
#include "editor/shell/scintilla_editing_area.h"
#include "editor/shell/tform105_editing_window.h"
#include "editor/shell/tform105_texts.h"
#include "editor/shell/tool_commands.h"
#include "editor/shell/toolbar_icons.h"
#include "editor/shell/translation_command.h"

namespace tesmir::editor {

namespace {

// Converted by color_from_tcolor both for the background paintEvent fills and for the file-name
// bar behind Panel9.
constexpr std::uint32_t kWindowColour = 4194304;  // dark blue
// Text colour of BitBtn5 and BitBtn6 on the file-name bar, converted by color_from_tcolor.
constexpr std::uint32_t kMaroon = 0x000080;
// Fixed widths of status panels 0 to 4 in order; panel 3 keeps 320 only as its minimum and
// stretches beyond it.
constexpr std::array<int, 5> kPanelWidths{70, 70, 100, 320, 50};
// Milliseconds between clock refreshes, so the seconds shown lag the system clock by at most one
// tick.
constexpr int kClockInterval = 100;

// Each Caption3 holds one text per interface language; it is read through context_.text or indexed
// by context_.language.
constexpr Caption3 kUntitled{"Untitled.Alg", "Sanstitre.Alg", "Untitled.Alg"};
constexpr Caption3 kModified{"Modified", "Modifié", "Modified"};
constexpr Caption3 kReplacement{"Replacement", "Remplacement", "Replacement"};
// Shown in status panel 2 for every language; only the overwrite text has translations.
constexpr std::string_view kInsertion = "Insertion";
constexpr Caption3 kLanguageHelp{"Qv_expose/English/Ormel_English/Index.htm",
                                 "Qv_expose/French/Ormel/Index.htm",
                                 "Qv_expose/English/Ormel_English/Index.htm"};
constexpr Caption3 kGeneralHelp{"Qv_expose/English/Doc_generale_english/index.htm",
                                "Qv_expose/French/Doc_generale/index.htm",
                                "Qv_expose/English/Doc_generale_english/index.htm"};

// The explicit size is needed because a string_view need not end in a null byte.
QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The system's long time format without its time-zone part.
QString clock_format() {
  QString format = QLocale::system().timeFormat(QLocale::LongFormat);
  // Removes each run of t letters together with the blanks before it, so a format such as h:mm:ss
  // AP t becomes h:mm:ss AP.
  format.remove(QRegularExpression(QStringLiteral("\\s*t+")));
  format = format.trimmed();
  // Falls back to a 24-hour format when the locale's format held nothing but its time-zone part.
  return format.isEmpty() ? QStringLiteral("HH:mm:ss") : format;
}

// Bars and menus have the desktop's usual colours; only the window itself is dark blue.
QWidget* bar(QWidget* parent, const char* name, int height) {
  // With autoFillBackground set, the bar paints its own palette's Window colour over the dark blue
  // that paintEvent fills behind it. A height of 0 or less leaves the height free.
  auto* widget = new QWidget(parent);
  widget->setObjectName(QString::fromLatin1(name));
  widget->setAutoFillBackground(true);
  if (height > 0) widget->setFixedHeight(height);
  return widget;
}

QPushButton* bit_button(QWidget* parent, const char* name) {
  auto* button = new QPushButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
  // one of them.
  button->setAutoDefault(false);
  // NoFocus keeps keyboard focus where it was when the button is clicked.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// The same text serves as the hover tooltip and as the status tip that event() routes to status
// panel 3.
void set_hint(QWidget* widget, const QString& hint) {
  widget->setToolTip(hint);
  widget->setStatusTip(hint);
}

}  // namespace

TForm105::TForm105(EditorContext& context, EditorServices& services, QWidget* parent)
    : QDialog(parent), context_(context), services_(services) {
  setObjectName(QStringLiteral("TForm105"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowState(Qt::WindowMaximized);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // build_menus runs first because setMenuBar needs MainMenu1 to exist; the menu bar then sits
  // above Panel6 and Panel9.
  build_menus();
  layout->setMenuBar(MainMenu1);
  build_top_bar();
  build_file_name_bar();
  layout->addWidget(Panel6);
  layout->addWidget(Panel9);

  auto* middle = new QHBoxLayout;
  middle->setSpacing(0);
  build_left_bar();
  // With stretch 1 in the row, and the row given stretch 1 in the column, the editing area takes
  // all the space the fixed bars leave.
  SynEdit1 = new ScintillaArea(this);
  middle->addWidget(Panel7);
  middle->addWidget(SynEdit1, 1);
  layout->addLayout(middle, 1);
  build_bottom_bar();
  build_status_bar();
  layout->addWidget(Panel1);
  layout->addWidget(StatusBar1);
  build_context_menu();
  // These are made once every widget exists. files_ is built on *file_window_, so file_window_
  // must come before it.
  editing_area_ = std::make_unique<ScintillaEditingArea>(*this);
  file_window_ = std::make_unique<Tform105EditingWindow>(*this);
  files_ = std::make_unique<FileCommands>(*file_window_, context_, services_, kLatinFilePolicy);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(kClockInterval);
  connect(Timer1, &QTimer::timeout, this, &TForm105::Timer1Timer);
  Timer1->start();

  // Both the QScintilla signal and the area's own caret_moved_by_user refresh panel 0.
  connect(SynEdit1, &QsciScintilla::cursorPositionChanged, this, &TForm105::update_caret_panel);
  connect(SynEdit1, &ScintillaArea::caret_moved_by_user, this, &TForm105::update_caret_panel);
  connect(SynEdit1, &ScintillaArea::overwrite_toggled, this, &TForm105::update_typing_panel);
  // An edit only ever sets the mark here; clearing panel 1 is left to FormCreate and FormActivate.
  connect(SynEdit1, &QsciScintilla::textChanged, this, [this] {
    if (is_modified()) set_status_panel(1, context_.text(kModified));
  });
  // The point arrives in SynEdit1 coordinates, hence the mapping to screen coordinates before
  // popup.
  connect(SynEdit1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { PopupMenu1->popup(SynEdit1->mapToGlobal(at)); });

  // Runs only after every control and action exists, because texts are matched to controls through
  // findChild by objectName.
  set_captions(InterfaceLanguage::French);
  // FormCreate comes last because it writes to the status panels and to SynEdit1.
  FormCreate();
}

TForm105::~TForm105() {
  // The children outlive this part of the window: nothing they emit may reach it any more.
  SynEdit1->disconnect(this);
  Timer1->stop();
}

// Auto-raise buttons draw flat until hovered. Callers turn it off for the lettered run buttons and
// for SpeedButton16 and SpeedButton10.
QToolButton* TForm105::speed_button(const char* name, QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAutoRaise(true);
  button->setFocusPolicy(Qt::NoFocus);
  button->setIconSize(QSize(24, 24));
  button->setMinimumSize(33, 33);
  return button;
}

void TForm105::build_top_bar() {
  // A fixed 41-pixel bar. Buttons go left to right in table order, then a stretch pushes the clock
  // to the right end.
  Panel6 = bar(this, "Panel6", 41);
  auto* row = new QHBoxLayout(Panel6);
  row->setContentsMargins(4, 2, 4, 2);
  row->setSpacing(2);
  // Each entry writes the new button into its member through a pointer to that member and names
  // the slot to connect, so one loop builds and wires the whole group.
  struct Picture {
    QToolButton** button;
    const char* name;
    ToolbarPicture picture;
    void (TForm105::*handler)();
  };
  const std::array<Picture, 4> files{{
      {&SpeedButton2, "SpeedButton2", ToolbarPicture::New, &TForm105::Nouveau1Click},
      {&SpeedButton3, "SpeedButton3", ToolbarPicture::Open, &TForm105::Ouvrir1Click},
      {&SpeedButton4, "SpeedButton4", ToolbarPicture::Save, &TForm105::Enregistrer1Click},
      {&SpeedButton5, "SpeedButton5", ToolbarPicture::Print, &TForm105::print1Click},
  }};
  for (const Picture& p : files) {
    *p.button = speed_button(p.name, Panel6);
    (*p.button)->setIcon(toolbar_icon(p.picture));
    connect(*p.button, &QToolButton::clicked, this, p.handler);
    row->addWidget(*p.button);
  }
  row->addSpacing(12);

  struct Lettered {
    QToolButton** button;
    const char* name;
    void (TForm105::*handler)();
  };
  // These buttons get bold text from set_captions and no picture, except SpeedButton1, which gets
  // one below with its text beside it.
  const std::array<Lettered, 4> runs{{
      {&b3, "b3", &TForm105::b3Click},
      {&b4, "b4", &TForm105::b4Click},
      {&b2, "b2", &TForm105::b2Click},
      {&SpeedButton1, "SpeedButton1", &TForm105::SpeedButton1Click},
  }};
  QFont bold = font();
  bold.setBold(true);
  for (const Lettered& l : runs) {
    *l.button = speed_button(l.name, Panel6);
    (*l.button)->setFont(bold);
    (*l.button)->setAutoRaise(false);
    connect(*l.button, &QToolButton::clicked, this, l.handler);
    row->addWidget(*l.button);
  }
  SpeedButton1->setIcon(toolbar_icon(ToolbarPicture::Trace));
  SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  row->addSpacing(12);

  // BitBtn1 and BitBtn2 start the Pascal and C translations.
  BitBtn1 = bit_button(Panel6, "BitBtn1");
  BitBtn2 = bit_button(Panel6, "BitBtn2");
  connect(BitBtn1, &QPushButton::clicked, this, &TForm105::BitBtn1Click);
  connect(BitBtn2, &QPushButton::clicked, this, &TForm105::BitBtn2Click);
  row->addWidget(BitBtn1);
  row->addWidget(BitBtn2);
  row->addSpacing(12);

  // SpeedButton16 opens the language help, SpeedButton10 the general help and SpeedButton11 the
  // conversion check.
  SpeedButton16 = speed_button("SpeedButton16", Panel6);
  SpeedButton10 = speed_button("SpeedButton10", Panel6);
  SpeedButton11 = speed_button("SpeedButton11", Panel6);
  SpeedButton16->setAutoRaise(false);
  SpeedButton10->setAutoRaise(false);
  SpeedButton11->setIcon(toolbar_icon(ToolbarPicture::Conversion));
  connect(SpeedButton16, &QToolButton::clicked, this, &TForm105::aideClick);
  connect(SpeedButton10, &QToolButton::clicked, this, &TForm105::SpeedButton10Click);
  connect(SpeedButton11, &QToolButton::clicked, this, &TForm105::SpeedButton11Click);
  row->addWidget(SpeedButton16);
  row->addWidget(SpeedButton10);
  row->addWidget(SpeedButton11);

  // setFamilies gives a fallback list, and the first family the system has is used.
  QFont papyrus;
  papyrus.setFamilies(
      {QStringLiteral("Papyrus"), QStringLiteral("Z003"), QStringLiteral("DejaVu Serif")});
  papyrus.setPointSize(19);
  papyrus.setBold(true);
  papyrus.setItalic(true);
  SpeedButton12 = speed_button("SpeedButton12", Panel6);
  SpeedButton13 = speed_button("SpeedButton13", Panel6);
  for (QToolButton* keyboard : {SpeedButton12, SpeedButton13}) {
    keyboard->setFont(papyrus);
    keyboard->setMinimumSize(37, 37);
    row->addWidget(keyboard);
  }
  connect(SpeedButton12, &QToolButton::clicked, this, &TForm105::SpeedButton12Click);
  connect(SpeedButton13, &QToolButton::clicked, this, &TForm105::SpeedButton13Click);
  row->addStretch(1);

  Panel4 = new QLabel(Panel6);
  Panel4->setObjectName(QStringLiteral("Panel4"));
  Panel4->setFrameShape(QFrame::Panel);
  Panel4->setFrameShadow(QFrame::Raised);
  Panel4->setAlignment(Qt::AlignCenter);
  Panel4->setMinimumWidth(130);
  Panel4->setAutoFillBackground(true);
  QFont clock = font();
  clock.setPixelSize(19);
  Panel4->setFont(clock);
  QPalette clock_palette = Panel4->palette();
  clock_palette.setColor(QPalette::WindowText, QColor(0, 0, 128));  // navy
  Panel4->setPalette(clock_palette);
  // A QLabel has no click signal, so this filter sends its mouse presses to Panel4Click.
  Panel4->installEventFilter(this);
  row->addWidget(Panel4);
}

void TForm105::build_file_name_bar() {
  Panel9 = new QLabel(this);
  Panel9->setObjectName(QStringLiteral("Panel9"));
  Panel9->setFixedHeight(25);
  Panel9->setAlignment(Qt::AlignCenter);
  Panel9->setAutoFillBackground(true);
  // PlainText keeps a file name containing < or & from being read as rich text.
  Panel9->setTextFormat(Qt::PlainText);
  QPalette palette = Panel9->palette();
  palette.setColor(QPalette::Window, color_from_tcolor(kWindowColour));
  palette.setColor(QPalette::WindowText, Qt::white);
  Panel9->setPalette(palette);
  QFont bold = font();
  bold.setBold(true);
  Panel9->setFont(bold);
  // The label also holds a layout: BitBtn5 sits at the left end, BitBtn6 at the right, and the
  // centred label text between them.
  auto* row = new QHBoxLayout(Panel9);
  row->setContentsMargins(2, 0, 2, 0);
  BitBtn5 = bit_button(Panel9, "BitBtn5");
  BitBtn6 = bit_button(Panel9, "BitBtn6");
  for (QPushButton* button : {BitBtn5, BitBtn6}) {
    QPalette maroon = button->palette();
    maroon.setColor(QPalette::ButtonText, color_from_tcolor(kMaroon));
    button->setPalette(maroon);
    button->setFont(bold);
  }
  connect(BitBtn5, &QPushButton::clicked, this, &TForm105::BitBtn5Click);
  connect(BitBtn6, &QPushButton::clicked, this, &TForm105::BitBtn6Click);
  row->addWidget(BitBtn5);
  row->addStretch(1);
  row->addWidget(BitBtn6);
}

void TForm105::build_left_bar() {
  Panel7 = bar(this, "Panel7", 0);
  // Fixed at 33 pixels wide, two more than the 31-pixel minimum of its buttons.
  Panel7->setFixedWidth(33);
  auto* column = new QVBoxLayout(Panel7);
  column->setContentsMargins(0, 4, 0, 4);
  column->setSpacing(2);
  struct Picture {
    QToolButton** button;
    const char* name;
    ToolbarPicture picture;
    void (TForm105::*handler)();
  };
  // Entry order is the top-to-bottom order of the column; the stretch added after the loop keeps
  // the buttons packed at the top.
  const std::array<Picture, 7> pictures{{
      {&SpeedButton18, "SpeedButton18", ToolbarPicture::Copy, &TForm105::Copier1Click},
      {&SpeedButton19, "SpeedButton19", ToolbarPicture::Paste, &TForm105::Coller1Click},
      {&SpeedButton20, "SpeedButton20", ToolbarPicture::Cut, &TForm105::Couper1Click},
      {&SpeedButton6, "SpeedButton6", ToolbarPicture::Undo, &TForm105::Annuler1Click},
      {&SpeedButton7, "SpeedButton7", ToolbarPicture::PencilColour, &TForm105::SpeedButton7Click},
      {&SpeedButton8, "SpeedButton8", ToolbarPicture::Background, &TForm105::SpeedButton8Click},
      {&SpeedButton9, "SpeedButton9", ToolbarPicture::PencilSize, &TForm105::SpeedButton9Click},
  }};
  for (const Picture& p : pictures) {
    *p.button = speed_button(p.name, Panel7);
    (*p.button)->setIcon(toolbar_icon(p.picture));
    (*p.button)->setMinimumSize(31, 31);
    connect(*p.button, &QToolButton::clicked, this, p.handler);
    column->addWidget(*p.button);
  }
  column->addStretch(1);
}

void TForm105::build_bottom_bar() {
  Panel1 = bar(this, "Panel1", 41);
  auto* row = new QHBoxLayout(Panel1);
  // The 40-pixel left margin indents the two data buttons, and the stretch keeps them at the left.
  row->setContentsMargins(40, 4, 4, 4);
  BitBtn_don_res = bit_button(Panel1, "BitBtn_don_res");
  BitBtn_don_sim = bit_button(Panel1, "BitBtn_don_sim");
  connect(BitBtn_don_res, &QPushButton::clicked, this, &TForm105::BitBtn_don_resClick);
  connect(BitBtn_don_sim, &QPushButton::clicked, this, &TForm105::BitBtn_don_simClick);
  row->addWidget(BitBtn_don_res);
  row->addWidget(BitBtn_don_sim);
  row->addStretch(1);
}

void TForm105::build_status_bar() {
  // StatusBar1 is a plain widget filled red, not a QStatusBar; status tips reach it only through
  // event().
  StatusBar1 = bar(this, "StatusBar1", 23);
  QPalette red = StatusBar1->palette();
  red.setColor(QPalette::Window, Qt::red);
  StatusBar1->setPalette(red);
  auto* row = new QHBoxLayout(StatusBar1);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  // Each label is named StatusBar1_Panel0 to StatusBar1_Panel4 so that set_captions can reach it.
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
  // Panel 3 shows status tips. Its fixed width is undone and stretch 1 gives it every spare pixel,
  // while the other panels keep their fixed widths.
  status_panels_[3]->setMinimumWidth(kPanelWidths[3]);
  status_panels_[3]->setMaximumWidth(QWIDGETSIZE_MAX);
  row->setStretch(3, 1);
}

QAction* TForm105::action(QMenu* menu, const char* name, const QKeySequence& shortcut,
                          void (TForm105::*handler)()) {
  auto* item = new QAction(menu);
  item->setObjectName(QString::fromLatin1(name));
  item->setShortcut(shortcut);
  // WindowShortcut lets each shortcut fire from anywhere in this window, including while SynEdit1
  // has focus.
  item->setShortcutContext(Qt::WindowShortcut);
  connect(item, &QAction::triggered, this, handler);
  menu->addAction(item);
  return item;
}

void TForm105::build_menus() {
  MainMenu1 = new QMenuBar(this);
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  // Menus start with empty titles. The menuAction gets the same objectName, so set_captions finds
  // it as a QAction and sets the menu's title through it.
  auto menu = [this](const char* name) {
    auto* m = MainMenu1->addMenu(QString());
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
  };
  QMenu* file = menu("Fichier1");
  action(file, "Nouveau1", QKeySequence(Qt::CTRL | Qt::Key_N), &TForm105::Nouveau1Click);
  action(file, "Ouvrir1", QKeySequence(Qt::CTRL | Qt::Key_O), &TForm105::Ouvrir1Click);
  action(file, "Ouvrir_dernier", {}, &TForm105::Ouvrir_dernierClick);
  action(file, "N1", {}, &TForm105::N1Click);
  action(file, "EnregistrerSous1", {}, &TForm105::EnregistrerSous1Click);
  action(file, "Enregistrer1", QKeySequence(Qt::CTRL | Qt::Key_S), &TForm105::Enregistrer1Click);
  action(file, "print1", QKeySequence(Qt::CTRL | Qt::Key_P), &TForm105::print1Click);
  file->addSeparator();
  action(file, "Quitter1", {}, &TForm105::Quitter1Click);

  QMenu* edit = menu("Edition1");
  action(edit, "Copier1", QKeySequence(Qt::CTRL | Qt::Key_C), &TForm105::Copier1Click);
  action(edit, "Coller1", QKeySequence(Qt::CTRL | Qt::Key_V), &TForm105::Coller1Click);
  action(edit, "Couper1", QKeySequence(Qt::CTRL | Qt::Key_X), &TForm105::Couper1Click);
  action(edit, "Annuler1", QKeySequence(Qt::CTRL | Qt::Key_Z), &TForm105::Annuler1Click);
  action(edit, "Toutselectionner1", QKeySequence(Qt::CTRL | Qt::Key_A),
         &TForm105::Toutselectionner1Click);

  QMenu* search = menu("Recherche1");
  action(search, "Chercher1", QKeySequence(Qt::CTRL | Qt::Key_F), &TForm105::Chercher1Click);
  action(search, "Remplacer1", QKeySequence(Qt::CTRL | Qt::Key_R), &TForm105::Remplacer1Click);
  action(search, "Allerlaligne1", QKeySequence(Qt::CTRL | Qt::Key_L),
         &TForm105::Allerlaligne1Click);

  QMenu* help = menu("Aide1");
  action(help, "aide", QKeySequence(Qt::Key_F1), &TForm105::aideClick);
  // F2 shares SpeedButton10's slot, so it announces itself as SpeedButton10Click.
  action(help, "Generale1", QKeySequence(Qt::Key_F2), &TForm105::SpeedButton10Click);
}

void TForm105::build_context_menu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  struct Item {
    const char* name;
    void (TForm105::*handler)();
  };
  // "Exécuter" starts a simulation and "Simuler" an execution: the items are crossed so.
  const std::array<Item, 6> items{{
      {"Copier2", &TForm105::Copier1Click},
      {"Coller2", &TForm105::Coller1Click},
      {"Couper2", &TForm105::Couper1Click},
      {"Indenter1", &TForm105::b3Click},
      {"Executer1", &TForm105::b2Click},
      {"Simuler1", &TForm105::b4Click},
  }};
  // Context entries start with empty texts and no shortcuts; set_captions fills the texts by name.
  for (const Item& item : items) {
    QAction* entry = PopupMenu1->addAction(QString());
    entry->setObjectName(QString::fromLatin1(item.name));
    connect(entry, &QAction::triggered, this, item.handler);
  }
}

void TForm105::set_captions(InterfaceLanguage language) {
  // Any language other than English takes the French columns.
  const bool english = language == InterfaceLanguage::English;
  for (const ControlTexts& row : tform105_texts()) {
    const QString caption = qs(english ? row.caption_en : row.caption_fr);
    const QString hint = qs(english ? row.hint_en : row.hint_fr);
    const QString name = qs(row.object);
    // A row named like the window sets its title instead of a child's text.
    if (name == objectName()) {
      setWindowTitle(caption);
      continue;
    }
    // Actions are searched first, so a name shared by an action and a widget reaches only the
    // action.
    if (auto* item = findChild<QAction*>(name)) {
      if (auto* menu = item->menu()) menu->setTitle(caption);
      item->setText(caption);
      if (!hint.isEmpty()) {
        item->setStatusTip(hint);
        item->setToolTip(hint);
      }
      continue;
    }
    QWidget* widget = findChild<QWidget*>(name);
    if (widget == nullptr) continue;
    // An empty caption or hint leaves the built text alone. Widgets that are neither labels nor
    // buttons only take hints.
    if (!caption.isEmpty()) {
      if (auto* label = qobject_cast<QLabel*>(widget)) label->setText(caption);
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) button->setText(caption);
    }
    if (!hint.isEmpty()) set_hint(widget, hint);
  }
}

QString TForm105::untitled_name() const {
  return context_.text(kUntitled);
}

// forced_modified_ records changes made through mark_modified that the editor's own flag may not
// show. FormCreate and FormActivate clear both flags.
bool TForm105::is_modified() const {
  return SynEdit1->isModified() || forced_modified_;
}

void TForm105::mark_modified() {
  forced_modified_ = true;
  set_status_panel(1, context_.text(kModified));
}

// at() throws std::out_of_range for a panel outside 0 to 4 instead of reading past the array.
QString TForm105::status_panel(int panel) const {
  return status_panels_.at(panel)->text();
}

void TForm105::set_status_panel(int panel, const QString& text) {
  status_panels_.at(panel)->setText(text);
}

QString TForm105::file_name_bar() const {
  return Panel9->text();
}

void TForm105::set_file_name_bar(const QString& text) {
  Panel9->setText(text);
}

void TForm105::set_trace_enabled(bool enabled) {
  SpeedButton1->setEnabled(enabled);
}

void TForm105::set_data_buttons_enabled(bool results, bool simulation) {
  BitBtn_don_res->setEnabled(results);
  BitBtn_don_sim->setEnabled(simulation);
}

// read_options comes first, so the loop limit, indent step and keyword case set below replace
// whatever it loaded.
void TForm105::FormCreate() {
  read_options();
  set_status_panel(1, QString());
  set_status_panel(0, QStringLiteral("1 : 1"));
  set_status_panel(2, qs(kInsertion));
  context_.options.SimLoopLimit = 0;
  context_.options.IndentStep = 4;
  context_.options.UppercaseKeywords = true;
  SynEdit1->setModified(false);
  forced_modified_ = false;
  set_trace_enabled(false);
  set_data_buttons_enabled(false, false);
}

// Every show asked for by the program resets the file name to the untitled one and clears both
// modified flags, without touching the text in SynEdit1.
void TForm105::FormActivate() {
  set_status_panel(1, QString());
  SynEdit1->setModified(false);
  forced_modified_ = false;
  SynEdit1->setFocus();
  CurrentFileName = untitled_name();
}

void TForm105::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Spontaneous shows come from the window system, such as restoring a minimised window; they do
  // not reset anything.
  if (!event->spontaneous()) FormActivate();
}

void TForm105::closeEvent(QCloseEvent* event) {
  if (!FormClose()) {
    event->ignore();
    return;
  }
  event->accept();
  // Once FormClose agrees, done(Accepted) ends a running exec() with Accepted and hides the
  // window.
  QDialog::done(QDialog::Accepted);
}

void TForm105::reject() {}

void TForm105::paintEvent(QPaintEvent*) {
  // Only the window's own background is dark blue: its bars keep the desktop's colours.
  QPainter(this).fillRect(rect(), color_from_tcolor(kWindowColour));
}

bool TForm105::event(QEvent* event) {
  if (event->type() == QEvent::StatusTip) {
    // Status tips from hovered widgets and actions reach this window as QStatusTipEvent and are
    // shown in panel 3. Returning true stops them here, and an empty tip clears the panel.
    set_status_panel(3, static_cast<QStatusTipEvent*>(event)->tip());
    return true;
  }
  return QDialog::event(event);
}

bool TForm105::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Panel4 && event->type() == QEvent::MouseButtonPress) {
    Panel4Click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Handlers call this before acting, so listeners get the name even when the command then does
// nothing.
void TForm105::note(const char* handler) {
  emit handler_run(QString::fromLatin1(handler));
}

void TForm105::update_caret_panel() {
  int line = 0;
  int index = 0;
  SynEdit1->getCursorPosition(&line, &index);
  set_status_panel(0, QStringLiteral("%1 : %2").arg(line + 1).arg(index + 1));
}

void TForm105::update_typing_panel() {
  // Overwrite mode shows the translated replacement text; insert mode shows the fixed Insertion
  // text.
  set_status_panel(2, SynEdit1->overwriteMode() ? context_.text(kReplacement) : qs(kInsertion));
}

void TForm105::Timer1Timer() {
  // The format is worked out again from the system locale on every tick.
  Panel4->setText(QTime::currentTime().toString(clock_format()));
}

void TForm105::Panel4Click() {
  note("Panel4Click");
  // A click stops the clock and shows the word for time in the interface language. A second click
  // restarts it, and the time returns at the next tick, within 100 ms.
  if (Timer1->isActive()) {
    Timer1->stop();
    Panel4->setText(context_.text({"Time", "Heure", "Time"}));
  } else {
    Timer1->start();
  }
}

void TForm105::Quitter1Click() {
  note("Quitter1Click");
  close();
}

void TForm105::Copier1Click() {
  note("Copier1Click");
  SynEdit1->copy();
}

void TForm105::Coller1Click() {
  note("Coller1Click");
  SynEdit1->paste();
}

void TForm105::Couper1Click() {
  note("Couper1Click");
  SynEdit1->cut();
}

void TForm105::Annuler1Click() {
  note("Annuler1Click");
  // Undo is skipped while the editor's own flag is clear, even if forced_modified_ is set.
  if (SynEdit1->isModified()) SynEdit1->undo();
}

void TForm105::Toutselectionner1Click() {
  note("Toutselectionner1Click");
  SynEdit1->selectAll();
}

void TForm105::Chercher1Click() {
  note("Chercher1Click");
  // Each dialog command does nothing until set_dialogs has supplied that dialog.
  if (dialogs_.search) dialogs_.search->search(services_, *editing_area_);
}
void TForm105::Remplacer1Click() {
  note("Remplacer1Click");
  if (dialogs_.replace) dialogs_.replace->replace(services_, *editing_area_);
}
void TForm105::Allerlaligne1Click() {
  note("Allerlaligne1Click");
  if (dialogs_.go_to_line) dialogs_.go_to_line->go_to_line(services_, *editing_area_);
}
void TForm105::SpeedButton7Click() {
  note("SpeedButton7Click");
  if (dialogs_.pencil_colour)
    dialogs_.pencil_colour->pencil_colour(services_, *editing_area_, context_.options);
}
void TForm105::SpeedButton8Click() {
  note("SpeedButton8Click");
  if (dialogs_.background_colour)
    dialogs_.background_colour->background_colour(services_, *editing_area_, context_.options);
}
void TForm105::SpeedButton9Click() {
  note("SpeedButton9Click");
  if (dialogs_.font_size)
    dialogs_.font_size->font_size(services_, *editing_area_, context_.options);
}
void TForm105::BitBtn5Click() {
  note("BitBtn5Click");
  if (dialogs_.indentation_options)
    dialogs_.indentation_options->indentation_options(services_, context_.options);
}
void TForm105::BitBtn6Click() {
  note("BitBtn6Click");
  if (dialogs_.simulation_options)
    dialogs_.simulation_options->simulation_options(services_, context_.options);
}

// "E" and "F" open the colour dialogs, as the background and pencil buttons do.
void TForm105::SpeedButton12Click() {
  note("SpeedButton12Click");
  // handler_run fires twice: first SpeedButton12Click, then SpeedButton8Click from the called
  // slot.
  SpeedButton8Click();
}

void TForm105::SpeedButton13Click() {
  note("SpeedButton13Click");
  SpeedButton7Click();
}

// Commands that start the executer and the outside programs come with their own work.
void TForm105::b3Click() {
  note("b3Click");
  // The trace is disabled at once, so after an indentation, even one that yields nothing, the last
  // run's trace can no longer be shown.
  set_trace_enabled(false);
  // A file counts as untitled while its name equals the untitled name of the current language.
  const bool untitled = CurrentFileName == untitled_name();
  const std::optional<QString> indented = indent_text(
      context_, services_, this, *SynEdit1, program_folder(context_, CurrentFileName, untitled));
  // With no indented text, the editor text, the file and the modified state all stay as they were.
  if (!indented) return;
  SynEdit1->load_text(*indented);
  SynEdit1->setCursorPosition(0, 0);
  // An untitled text is not written anywhere: it stays modified until the user saves it.
  if (!untitled && save_to(CurrentFileName))
    mark_saved();
  else
    mark_modified();
}
void TForm105::b4Click() {
  note("b4Click");
  // The Simuler1 context entry also reaches this execution slot.
  run_algorithm(*this, context_, services_, RunKind::Execute);
}
void TForm105::b2Click() {
  note("b2Click");
  // The Executer1 context entry also reaches this simulation slot.
  run_algorithm(*this, context_, services_, RunKind::Simulate);
}
void TForm105::SpeedButton1Click() {
  note("SpeedButton1Click");
  if (show_trace) show_trace();
}
void TForm105::BitBtn1Click() {
  note("BitBtn1Click");
  // Without a target window, a translation button only announces itself.
  if (target_window_ != nullptr)
    translate_algorithm(*this, context_, services_, *target_window_,
                        conversion::TargetLanguage::Pascal);
}
void TForm105::BitBtn2Click() {
  note("BitBtn2Click");
  if (target_window_ != nullptr)
    translate_algorithm(*this, context_, services_, *target_window_, conversion::TargetLanguage::C);
}
void TForm105::SpeedButton11Click() {
  note("SpeedButton11Click");
  set_trace_enabled(false);
  const bool untitled = CurrentFileName == untitled_name();
  // The language choice opens only after check_before_conversion accepts the text and when
  // conversion_choice is set; it then receives the whole editor text.
  if (!check_before_conversion(context_, services_, this, *SynEdit1,
                               program_folder(context_, CurrentFileName, untitled)))
    return;
  if (conversion_choice != nullptr)
    show_language_choice(context_, services_, *conversion_choice, SynEdit1->text());
}
void TForm105::BitBtn_don_resClick() {
  note("BitBtn_don_resClick");
  // Nothing opens until show_results is set; this button asks for mode 1 and the simulation data
  // button for mode 2.
  if (show_results) show_results(1);
}
void TForm105::BitBtn_don_simClick() {
  note("BitBtn_don_simClick");
  if (show_results) show_results(2);
}

void TForm105::aideClick() {
  note("aideClick");
  // The page is picked from kLanguageHelp by context_.language and turned into a full path by
  // context_.path.
  services_.open_local_page(context_.path(kLanguageHelp[context_.language]));
}

void TForm105::SpeedButton10Click() {
  note("SpeedButton10Click");
  // Same lookup as aideClick, but in kGeneralHelp.
  services_.open_local_page(context_.path(kGeneralHelp[context_.language]));
}

}  // namespace tesmir::editor
