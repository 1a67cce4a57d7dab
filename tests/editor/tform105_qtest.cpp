// The Latin editing window: captions, status panels, clock, options file, the key table with
// the focus in the editing area, the small dialogs' view of the area, and the window set.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QFileDialog>
#include <QLabel>
#include <QListView>
#include <QSet>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest/QtTest>

#include "common/ui/message_window.h"
#include "editor/shell/real_editor_services.h"
#include "editor/shell/scintilla_editing_area.h"
#include "editor/shell/tform105_texts.h"
#include "editor/shell/window_set.h"
#include "editor_window_fixture.h"
#include "support/modal_driver.h"

using namespace tesmir;
using namespace tesmir::editor;
using tesmir::editor::testing_support::EditorWindowFixture;

namespace {

// Builds the QString from the view's explicit length, so the view needs no terminating zero and
// multibyte UTF-8 captions keep their characters.
QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every text a person can read on the window: title, captions, hints, menu items.
QStringList visible_texts(TForm105& window) {
  // Starts from the window title; the tooltip and status tip of each child widget follow, plus
  // label and button text.
  QStringList texts{window.windowTitle()};
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    texts << widget->toolTip() << widget->statusTip();
    // qobject_cast gives null for any other widget type, so only labels and buttons add a caption.
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
  }
  // Actions are not widgets, so menu items are collected in a second pass over QAction children.
  for (QAction* action : window.findChildren<QAction*>())
    texts << action->text() << action->toolTip() << action->statusTip();
  // Widgets without a tooltip or hint add empty strings; dropping them keeps an empty entry out of
  // the foreign-text check.
  texts.removeAll(QString());
  return texts;
}

}  // namespace

// QTest runs each private slot as its own test; almost every one builds a fresh
// EditorWindowFixture, so no window state passes from one test to the next.
class TForm105Test : public QObject {
  Q_OBJECT

 private slots:
  void windowsAreCreatedOnceInOrder();
  void captionsInEachLanguage();
  void statusPanels();
  void statusPanelsInEnglish();
  void hintGoesToPanelThree();
  void clockToggles();
  void optionsFileRoundTrip();
  void malformedOptionsKeepBuiltValues();
  // keyTable_data fills the rows that QTest then runs keyTable with, once per row.
  void keyTable_data();
  void keyTable();
  void redoBookmarksAndColumnSelection();
  void tabInsertsBlanks();
  void changeMarks();
  void escapeDoesNotCloseTheWindow();
  void helpPages();
  void laterCommandsAreShownDisabled();
  void editingAreaAdapter();
  void editingAreaLook();
  void fileDialogListsAlgorithmsInAnyCase();
};

// Checks the order in which WindowSet creates its windows, and that the editing window it hands
// out is one of them.
void TForm105Test::windowsAreCreatedOnceInOrder() {
  EditorWindowFixture f;
  WindowSet set(f.context);
  QStringList names;
  // Object names are compared, so a renamed, missing or reordered window fails the list below.
  for (QWidget* window : set.windows()) names << window->objectName();
  const QStringList expected{"TForm_langage",
                             "TForm_renommer",
                             "TForm_messagedlg",
                             "TForm_messagebox",
                             "Tform1",
                             "Tform600",
                             "TForm105",
                             "TForm105_arabic",
                             "Tform6",
                             "TAllerLigneDlg",
                             "TForm4",
                             "TForm7",
                             "TForm3001",
                             "TForm3002",
                             "TForm8",
                             "TForm2",
                             "TForm5",
                             "TForm3",
                             "TForm_imprimer_arabe",
                             "TForm_conversion",
                             "TForm_choix_langage",
                             "TForm_recherche",
                             "TForm_remplacer"};
  QCOMPARE(names, expected);
  // The editing window is the seventh entry, index 6, "TForm105"; the accessor must return that
  // very object.
  QCOMPARE(&set.editing_window(), set.windows()[6]);
}

void TForm105Test::captionsInEachLanguage() {
  // The whole check runs once per interface language, each with its own fixture, so captions from
  // one run cannot carry over into the next.
  for (InterfaceLanguage language : {InterfaceLanguage::English, InterfaceLanguage::French}) {
    EditorWindowFixture f(language);
    TForm105& w = f.open_window(false);
    const bool english = language == InterfaceLanguage::English;
    QSet<QString> ours, theirs;
    // Each row of the caption table names one control by object name and holds its caption and
    // hint in both languages.
    for (const ControlTexts& row : tform105_texts()) {
      const QString caption = qs(english ? row.caption_en : row.caption_fr);
      const QString hint = qs(english ? row.hint_en : row.hint_fr);
      // ours gathers this language's caption and hint, theirs the other language's; a text equal
      // in both languages lands in both sets.
      for (const auto& [mine, other] :
           {std::pair{row.caption_en, row.caption_fr}, std::pair{row.hint_en, row.hint_fr}}) {
        ours << qs(english ? mine : other);
        theirs << qs(english ? other : mine);
      }
      const QString name = qs(row.object);
      // The row named after the form holds the window title; otherwise an action of that name is
      // looked for first, then any widget.
      if (name == QLatin1String("TForm105")) {
        QCOMPARE(w.windowTitle(), caption);
      } else if (auto* action = w.findChild<QAction*>(name)) {
        QCOMPARE(action->text(), caption);
        // A row with an empty hint is skipped here, so it does not require the status tip to be
        // empty.
        if (!hint.isEmpty()) QCOMPARE(action->statusTip(), hint);
      } else {
        QWidget* widget = w.findChild<QWidget*>(name);
        QVERIFY2(widget != nullptr, qPrintable(name));
        if (!caption.isEmpty()) {
          // A captioned widget is read as a label when it is one, otherwise as a button.
          const QString shown = qobject_cast<QLabel*>(widget)
                                    ? qobject_cast<QLabel*>(widget)->text()
                                    : qobject_cast<QAbstractButton*>(widget)->text();
          QCOMPARE(shown, caption);
        }
        if (!hint.isEmpty()) {
          QCOMPARE(widget->toolTip(), hint);
          QCOMPARE(widget->statusTip(), hint);
        }
      }
    }
    // No text of the other language is left anywhere on the window.
    const QSet<QString> foreign = theirs - ours;
    // Subtracting ours leaves only texts found in the other language alone, so a word both
    // languages share does not count as foreign.
    for (const QString& text : visible_texts(w))
      QVERIFY2(!foreign.contains(text), qPrintable(text));
    // The file name bar shows the untitled name of the chosen language, and untitled_name must
    // agree with it.
    QCOMPARE(w.file_name_bar(),
             english ? QStringLiteral("Untitled.Alg") : QStringLiteral("Sanstitre.Alg"));
    QCOMPARE(w.untitled_name(), w.file_name_bar());
  }
}

// With the fixture's default language the panels read in French: panel 0 is "line : column"
// counted from 1, panel 1 the modified mark, panel 2 the typing mode.
void TForm105Test::statusPanels() {
  EditorWindowFixture f;
  TForm105& w = f.open_window();
  QCOMPARE(w.status_panel(0), QStringLiteral("1 : 1"));
  QCOMPARE(w.status_panel(1), QString());
  QCOMPARE(w.status_panel(2), QStringLiteral("Insertion"));
  QCOMPARE(w.current_file_name(), QStringLiteral("Sanstitre.Alg"));
  // A letter outside ASCII, as a keyboard sends it.
  QTest::sendKeyEvent(QTest::Click, w.editor(), Qt::Key_Eacute, QStringLiteral("é"),
                      Qt::NoModifier);
  // After "é" and "lan" the caret follows four characters, so column 5, although "é" takes two
  // bytes in UTF-8.
  QTest::keyClicks(w.editor(), QStringLiteral("lan"));
  QCOMPARE(w.status_panel(0), QStringLiteral("1 : 5"));  // columns count characters
  QCOMPARE(w.status_panel(1), QStringLiteral("Modifié"));
  QTest::keyClick(w.editor(), Qt::Key_Return);
  QTest::keyClick(w.editor(), Qt::Key_X);
  QCOMPARE(w.status_panel(0), QStringLiteral("2 : 2"));

  QTest::keyClick(w.editor(), Qt::Key_Home);
  QTest::keyClick(w.editor(), Qt::Key_Insert);
  QCOMPARE(w.status_panel(2), QStringLiteral("Remplacement"));
  // In replacement mode Y overwrites x instead of being inserted before it.
  QTest::keyClick(w.editor(), Qt::Key_Y);
  QCOMPARE(w.editor()->text(), QStringLiteral("élan\ny"));  // overwritten
  QTest::keyClick(w.editor(), Qt::Key_Insert);
  QCOMPARE(w.status_panel(2), QStringLiteral("Insertion"));
  // Back in insertion mode, Z is added after y rather than replacing anything.
  QTest::keyClick(w.editor(), Qt::Key_Z);
  QCOMPARE(w.editor()->text(), QStringLiteral("élan\nyz"));
  QCOMPARE(w.status_panel(4), QString());
}

// In English the same panels use English words, and a single key is enough to set the modified
// mark.
void TForm105Test::statusPanelsInEnglish() {
  EditorWindowFixture f(InterfaceLanguage::English);
  TForm105& w = f.open_window();
  QCOMPARE(w.current_file_name(), QStringLiteral("Untitled.Alg"));
  QTest::keyClick(w.editor(), Qt::Key_A);
  QCOMPARE(w.status_panel(1), QStringLiteral("Modified"));
  QTest::keyClick(w.editor(), Qt::Key_Insert);
  QCOMPARE(w.status_panel(2), QStringLiteral("Replacement"));
  QTest::keyClick(w.editor(), Qt::Key_Insert);
  QCOMPARE(w.status_panel(2), QStringLiteral("Insertion"));
}

// Enter events are sent straight to the widgets, as the mouse would send them, so each hint
// reaches panel 3 without moving the real cursor.
void TForm105Test::hintGoesToPanelThree() {
  EditorWindowFixture f(InterfaceLanguage::English);
  TForm105& w = f.open_window();
  // All three points are (2, 2): local, scene and global position are the same here.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(w.SpeedButton3, &enter);
  QCOMPARE(w.status_panel(3), QStringLiteral("Open"));
  QApplication::sendEvent(w.Panel4, &enter);
  QCOMPARE(w.status_panel(3), QStringLiteral("Click to show time / Hide time"));
}

// The clock runs from creation with a 100 ms interval; clicking Panel4 stops it, puts the word
// "Heure" back, and a second click restarts it.
void TForm105Test::clockToggles() {
  EditorWindowFixture f;
  TForm105& w = f.open_window();
  QVERIFY(w.Timer1->isActive());
  QCOMPARE(w.Timer1->interval(), 100);
  // The tick handler is called directly rather than waited for; the panel must then hold either a
  // valid HH:mm:ss time or some text containing a colon.
  w.Timer1Timer();
  QVERIFY(QTime::fromString(w.Panel4->text(), QStringLiteral("HH:mm:ss")).isValid() ||
          w.Panel4->text().contains(QLatin1Char(':')));
  QTest::mouseClick(w.Panel4, Qt::LeftButton);
  QVERIFY(!w.Timer1->isActive());
  QCOMPARE(w.Panel4->text(), QStringLiteral("Heure"));
  QTest::mouseClick(w.Panel4, Qt::LeftButton);
  QVERIFY(w.Timer1->isActive());
}

// The options file holds three CRLF-ended lines: background colour, pencil colour and font size in
// points.
void TForm105Test::optionsFileRoundTrip() {
  EditorWindowFixture f;
  const QString options = f.installed(QStringLiteral("Qv_editeur/options.txt"));
  // Written before the window opens, so the values are read during creation.
  EditorWindowFixture::write(options, "255\r\n-2147483644\r\n14\r\n");
  TForm105& w = f.open_window();
  QCOMPARE(w.editor()->background_tcolor(), 255);
  QCOMPARE(w.editor()->pencil_tcolor(), -2147483644);
  QCOMPARE(w.editor()->font_points(), 14);
  // Background 255 shows as red: the low byte of the stored colour is the red part.
  QCOMPARE(w.editor()->paper(), QColor(255, 0, 0));
  // Changes made through the editing-area interface are written back to the options file when the
  // window closes.
  w.editing_area().set_font_size(16);
  w.editing_area().set_background_colour(QColor(0, 0, 255));
  QVERIFY(w.close());
  // Blue, QColor(0, 0, 255), is stored as 16711680 (0xFF0000) with blue in the high byte; the
  // pencil value goes back unchanged and the size becomes 16.
  QCOMPARE(EditorWindowFixture::read(options), QByteArray("16711680\r\n-2147483644\r\n16\r\n"));
}

void TForm105Test::malformedOptionsKeepBuiltValues() {
  // A fixture with no options file written gives the font size the window is built with, used
  // below as the reference value.
  EditorWindowFixture built;
  const int built_size = built.open_window(false).editor()->font_points();
  EditorWindowFixture f;
  const QString options = f.installed(QStringLiteral("Qv_editeur/options.txt"));
  // Bare LF endings; the first line is still taken, the non-numeric pencil line becomes 0 and the
  // size 30 is not taken, so the built size stays.
  EditorWindowFixture::write(options, "65535\ngreen\n30\n");
  TForm105& w = f.open_window();
  QCOMPARE(w.editor()->background_tcolor(), 65535);
  QCOMPARE(w.editor()->pencil_tcolor(), 0);
  QCOMPARE(w.editor()->font_points(), built_size);
  QCOMPARE(w.status_panel(0), QStringLiteral("1 : 1"));  // the rest of the creation ran
  // The indent step is still 4 after the malformed file.
  QCOMPARE(f.context.options.IndentStep, 4);
  QVERIFY(w.close());
  // On close the file is rewritten in CRLF form with the values actually in use: 65535, 0 and the
  // built size.
  QCOMPARE(EditorWindowFixture::read(options),
           QByteArray("65535\r\n0\r\n") + QByteArray::number(built_size) + "\r\n");
}

// One key with the focus in the editing area, on "abc def\nsecond line" with the caret after
// "a" (and "abc" selected where the row says so): the handler it reaches, if any, the text
// and caret it leaves. The clipboard holds "XY" before each key.
void TForm105Test::keyTable_data() {
  // Keys and modifiers are stored as int in the table and cast back to Qt::Key and
  // Qt::KeyboardModifiers in keyTable.
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<bool>("select_abc");
  QTest::addColumn<QString>("handler");
  QTest::addColumn<QString>("text");   // empty: unchanged
  QTest::addColumn<QString>("caret");  // "line,index"; empty: not checked
  QTest::addColumn<QString>("clipboard");

  // Short names for the modifier flags, or-ed together in rows such as C | S.
  const int C = Qt::ControlModifier, S = Qt::ShiftModifier, A = Qt::AltModifier;
  // An empty QString in the text column means the text must stay as it started.
  const QString same;
  // Each row gives: name, key, modifiers, whether "abc" is selected first, the expected handler
  // name ("" for none), text, caret, and clipboard, "XY" when unchanged.
  auto row = [](const char* name, int key, int mods, bool select, const char* handler,
                const QString& text, const char* caret, const char* clipboard = "XY") {
    QTest::newRow(name) << key << mods << select << QString::fromLatin1(handler) << text
                        << QString::fromLatin1(caret) << QString::fromLatin1(clipboard);
  };
  // Menus and buttons: the shortcut reaches the window's handler, never QScintilla.
  row("Ctrl+N", Qt::Key_N, C, false, "Nouveau1Click", "\x01", "0,0");
  row("Ctrl+O", Qt::Key_O, C, false, "Ouvrir1Click", same, "");
  row("Ctrl+S", Qt::Key_S, C, false, "Enregistrer1Click", same, "");
  row("Ctrl+P", Qt::Key_P, C, false, "print1Click", same, "");
  // Copy with "abc" selected puts "abc" on the clipboard and leaves the text alone.
  row("Ctrl+C", Qt::Key_C, C, true, "Copier1Click", same, "", "abc");
  // Paste inserts "XY" after "a", so the caret ends at index 3 (1 + 2).
  row("Ctrl+V", Qt::Key_V, C, false, "Coller1Click", "aXYbc def\nsecond line", "0,3");
  // Cut removes the selected "abc" from the start, leaving the caret at 0,0 and "abc" on the
  // clipboard.
  row("Ctrl+X", Qt::Key_X, C, true, "Couper1Click", " def\nsecond line", "0,0", "abc");
  row("Ctrl+Z", Qt::Key_Z, C, false, "Annuler1Click", same, "");
  row("Ctrl+A", Qt::Key_A, C, false, "Toutselectionner1Click", same, "");
  row("Ctrl+F", Qt::Key_F, C, false, "Chercher1Click", same, "0,1");
  row("Ctrl+R", Qt::Key_R, C, false, "Remplacer1Click", same, "0,1");
  row("Ctrl+L", Qt::Key_L, C, true, "Allerlaligne1Click", same, "");
  row("F1", Qt::Key_F1, 0, false, "aideClick", same, "0,1");
  row("F2", Qt::Key_F2, 0, false, "SpeedButton10Click", same, "0,1");
  // The editing area's own keys.
  row("Ctrl+Insert", Qt::Key_Insert, C, true, "", same, "", "abc");
  row("Shift+Insert", Qt::Key_Insert, S, false, "", "aXYbc def\nsecond line", "0,3");
  row("Shift+Delete", Qt::Key_Delete, S, true, "", " def\nsecond line", "0,0", "abc");
  row("Ctrl+Shift+I", Qt::Key_I, C | S, false, "", "    abc def\nsecond line", "");
  row("Ctrl+Shift+U", Qt::Key_U, C | S, true, "", same, "");
  row("Ctrl+Shift+B", Qt::Key_B, C | S, false, "", same, "0,1");
  // Tab at index 1 inserts three blanks, reaching column 4, the next multiple of four.
  row("Tab", Qt::Key_Tab, 0, false, "", "a   bc def\nsecond line", "0,4");
  // Backspace removes the "a" before the caret; Delete removes the "b" after it.
  row("Backspace", Qt::Key_Backspace, 0, false, "", "bc def\nsecond line", "0,0");
  row("Delete", Qt::Key_Delete, 0, false, "", "ac def\nsecond line", "0,1");
  row("Return", Qt::Key_Return, 0, false, "", "a\nbc def\nsecond line", "1,0");
  row("End", Qt::Key_End, 0, false, "", same, "0,7");
  row("Ctrl+End", Qt::Key_End, C, false, "", same, "1,11");
  // Ctrl+Right moves from inside "abc" to the start of "def", index 4.
  row("Ctrl+Right", Qt::Key_Right, C, false, "", same, "0,4");
  row("Down", Qt::Key_Down, 0, false, "", same, "1,*");
  row("Shift+Right", Qt::Key_Right, S, false, "", same, "0,2");
  row("Alt+Shift+Down", Qt::Key_Down, A | S, false, "", same, "1,*");
  // Keys QScintilla binds by itself and the window does not name: the text stays.
  row("Ctrl+Shift+L", Qt::Key_L, C | S, true, "", same, "");
  row("Ctrl+D", Qt::Key_D, C, true, "", same, "");
  row("Ctrl+U", Qt::Key_U, C, true, "", same, "");
  row("Ctrl+Y", Qt::Key_Y, C, false, "", same, "");
  row("Ctrl+T", Qt::Key_T, C, false, "", same, "");
  row("Ctrl+Shift+T", Qt::Key_T, C | S, false, "", same, "");
  row("Ctrl+Backspace", Qt::Key_Backspace, C, false, "", same, "");
  row("Ctrl+Delete", Qt::Key_Delete, C, false, "", same, "");
  row("Ctrl+Shift+Delete", Qt::Key_Delete, C | S, false, "", same, "");
  row("Ctrl+K", Qt::Key_K, C, false, "", same, "");
  row("Ctrl+Shift+K", Qt::Key_K, C | S, false, "", same, "");
  row("Alt+Backspace", Qt::Key_Backspace, A, false, "", same, "");
  // Ctrl+Plus must not zoom either; keyTable compares the zoom level before and after each key.
  row("Ctrl+Plus", Qt::Key_Plus, C, false, "", same, "");
}

void TForm105Test::keyTable() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(bool, select_abc);
  QFETCH(QString, handler);
  QFETCH(QString, text);
  QFETCH(QString, caret);
  QFETCH(QString, clipboard);

  // A new window for each row, so text, undo history and handler calls from earlier rows do not
  // carry over.
  EditorWindowFixture f;
  TForm105& w = f.open_window();
  const QString start = QStringLiteral("abc def\nsecond line");
  w.editor()->load_text(start);
  // The focus is set before the caret and selection, so the key goes to the editing area and not
  // the window.
  w.editor()->setFocus();
  if (select_abc) {
    w.editor()->setSelection(0, 0, 0, 3);
  } else {
    w.editor()->setCursorPosition(0, 1);
  }
  // The clipboard is reset for every row, so its expected value is always known.
  QApplication::clipboard()->setText(QStringLiteral("XY"));
  // The zoom is read before the key, so any key that zooms is caught afterwards.
  const int zoom = w.editor()->SendScintilla(QsciScintillaBase::SCI_GETZOOM);
  // handler_run carries the handler's name; the spy records each emission in order.
  QSignalSpy handlers(&w, &TForm105::handler_run);

  QTest::keyClick(w.editor(), static_cast<Qt::Key>(key),
                  static_cast<Qt::KeyboardModifiers>(modifiers));

  QStringList reached;
  // The first argument of each emission is the name; a key must reach exactly the row's handler,
  // or none at all.
  for (const QList<QVariant>& call : handlers) reached << call.at(0).toString();
  QCOMPARE(reached, handler.isEmpty() ? QStringList() : QStringList{handler});
  // An empty column gives the start text, "\x01" gives an empty text, anything else is the text
  // itself.
  const QString expected_text = text.isEmpty()                   ? start
                                : text == QStringLiteral("\x01") ? QString()
                                                                 : text;
  QCOMPARE(w.editor()->text(), expected_text);
  if (!caret.isEmpty()) {
    int line = 0, index = 0;
    w.editor()->getCursorPosition(&line, &index);
    // Offscreen, the column of a vertical move is not kept ("*": any column).
    const QString index_text =
        caret.endsWith(QLatin1Char('*')) ? QStringLiteral("*") : QString::number(index);
    QCOMPARE(QStringLiteral("%1,%2").arg(line).arg(index_text), caret);
  }
  // Select all has no caret column to check; its effect is checked as the whole text being
  // selected.
  if (handler == QLatin1String("Toutselectionner1Click"))
    QCOMPARE(w.editor()->selectedText(), start);
  QCOMPARE(QApplication::clipboard()->text(), clipboard);
  QCOMPARE(w.editor()->SendScintilla(QsciScintillaBase::SCI_GETZOOM), zoom);
  // The window must still be shown after every key.
  QVERIFY(w.isVisible());
}

void TForm105Test::redoBookmarksAndColumnSelection() {
  EditorWindowFixture f;
  TForm105& w = f.open_window();
  ScintillaArea* area = w.editor();
  area->setFocus();
  QTest::keyClicks(area, QStringLiteral("ab"));
  QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);  // through Annuler1Click
  // Undo removes at least the last letter, so fewer than two characters remain; how many is left
  // open.
  QVERIFY(area->text().size() < 2);
  // Ctrl+Shift+Z redoes the undone typing, giving "ab" back.
  QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(area->text(), QStringLiteral("ab"));

  // Undo is refused once the text is saved (not modified any more).
  area->setModified(false);
  QTest::keyClick(area, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(area->text(), QStringLiteral("ab"));

  area->load_text(QStringLiteral("one\ntwo\nthree\nfour"));
  area->setCursorPosition(2, 1);
  QTest::keyClick(area, Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
  area->setCursorPosition(0, 0);
  QTest::keyClick(area, Qt::Key_3, Qt::ControlModifier);
  int line = 0, index = 0;
  area->getCursorPosition(&line, &index);
  QCOMPARE(line, 2);
  QCOMPARE(area->text(), QStringLiteral("one\ntwo\nthree\nfour"));
  // Shifted symbols of the US and French layouts are the same bookmark keys.
  QCOMPARE(bookmark_digit(Qt::Key_NumberSign), 3);
  QCOMPARE(bookmark_digit(Qt::Key_QuoteDbl), 3);
  // A letter is not a bookmark key, so -1.
  QCOMPARE(bookmark_digit(Qt::Key_A), -1);

  // Alt+Shift+Down then Alt+Shift+Right extend a rectangular selection from 0,1.
  area->setCursorPosition(0, 1);
  QTest::keyClick(area, Qt::Key_Down, Qt::AltModifier | Qt::ShiftModifier);
  QTest::keyClick(area, Qt::Key_Right, Qt::AltModifier | Qt::ShiftModifier);
  QVERIFY(area->SendScintilla(QsciScintillaBase::SCI_SELECTIONISRECTANGLE) != 0);

  // Block indent and unindent of several lines.
  area->load_text(QStringLiteral("a\nb\nc"));
  area->setSelection(0, 0, 1, 1);
  QTest::keyClick(area, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(area->text(), QStringLiteral("    a\n    b\nc"));
  QTest::keyClick(area, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(area->text(), QStringLiteral("a\nb\nc"));
}

// The first Tab at column 0 adds four blanks; after "ab" the caret is at column 6, so the second
// Tab adds two blanks to reach 8.
void TForm105Test::tabInsertsBlanks() {
  EditorWindowFixture f;
  TForm105& w = f.open_window();
  QTest::keyClick(w.editor(), Qt::Key_Tab);
  QTest::keyClicks(w.editor(), QStringLiteral("ab"));
  QTest::keyClick(w.editor(), Qt::Key_Tab);
  QCOMPARE(w.editor()->text(), QStringLiteral("    ab  "));
  QVERIFY(!w.editor()->text().contains(QLatin1Char('\t')));
}

void TForm105Test::changeMarks() {
  EditorWindowFixture f;
  TForm105& w = f.open_window();
  ScintillaArea* area = w.editor();
  area->load_text(QStringLiteral("a\nb\nc\nd"));
  // markersAtLine returns a mask with bit n set for marker n, so each expected mask is a shifted
  // 1.
  const unsigned modified = 1u << ScintillaArea::kModifiedMarker;
  const unsigned saved = 1u << ScintillaArea::kSavedMarker;
  // A freshly loaded text carries no marks on any line.
  for (int line = 0; line < 4; ++line) QCOMPARE(area->markersAtLine(line), 0u);
  area->setCursorPosition(1, 1);
  QTest::keyClick(area, Qt::Key_X);
  area->setCursorPosition(2, 1);
  QTest::keyClick(area, Qt::Key_Return);  // line 2 changes, line 3 is new
  QCOMPARE(area->markersAtLine(0), 0u);
  QCOMPARE(area->markersAtLine(1), modified);
  QCOMPARE(area->markersAtLine(2), modified);
  QCOMPARE(area->markersAtLine(3), modified);
  QCOMPARE(area->markersAtLine(4), 0u);
  // save_answers queues the file name the save dialog returns, so Enregistrer1Click saves without
  // asking.
  f.services.save_answers.push_back(f.work(QStringLiteral("marks.alg")));
  w.Enregistrer1Click();
  // After saving, changed lines switch from the modified mark to the saved mark.
  QCOMPARE(area->markersAtLine(1), saved);
  QCOMPARE(area->markersAtLine(3), saved);
  QTest::keyClick(area, Qt::Key_Y);  // on line 3 again
  QCOMPARE(area->markersAtLine(3), modified);
  QCOMPARE(area->markersAtLine(1), saved);
}

// Escape is sent both to the editing area and to the window itself; neither closes the window nor
// shows a message.
void TForm105Test::escapeDoesNotCloseTheWindow() {
  EditorWindowFixture f;
  TForm105& w = f.open_window();
  QTest::keyClick(w.editor(), Qt::Key_Escape);
  QTest::keyClick(&w, Qt::Key_Escape);
  QVERIFY(w.isVisible());
  QVERIFY(f.services.messages.empty());
}

// Buttons 16 and 10 each open one help page; pages_opened records the paths in click order, under
// the installation root and in the interface language's folder.
void TForm105Test::helpPages() {
  for (InterfaceLanguage language : {InterfaceLanguage::English, InterfaceLanguage::French}) {
    EditorWindowFixture f(language);
    TForm105& w = f.open_window(false);
    w.SpeedButton16->click();
    w.SpeedButton10->click();
    const QString root = f.context.InstallRoot;
    const QStringList expected =
        language == InterfaceLanguage::English
            ? QStringList{root + "Qv_expose/English/Ormel_English/Index.htm",
                          root + "Qv_expose/English/Doc_generale_english/index.htm"}
            : QStringList{root + "Qv_expose/French/Ormel/Index.htm",
                          root + "Qv_expose/French/Doc_generale/index.htm"};
    QCOMPARE(QStringList(f.services.pages_opened.begin(), f.services.pages_opened.end()), expected);
  }
}

// SpeedButton1 and the two BitBtn buttons are shown disabled, yet each keeps a tooltip.
void TForm105Test::laterCommandsAreShownDisabled() {
  EditorWindowFixture f;
  TForm105& w = f.open_window(false);
  for (QWidget* later :
       {static_cast<QWidget*>(w.SpeedButton1), static_cast<QWidget*>(w.BitBtn_don_res),
        static_cast<QWidget*>(w.BitBtn_don_sim)}) {
    QVERIFY2(!later->isEnabled(), qPrintable(later->objectName()));
    QVERIFY2(!later->toolTip().isEmpty(), qPrintable(later->objectName()));
  }
  // Indent, Convert and both translations are usable from the start.
  QVERIFY(w.BitBtn1->isEnabled() && w.BitBtn2->isEnabled());
  QVERIFY(w.b3->isEnabled() && !w.b3->toolTip().isEmpty());
  QVERIFY(w.SpeedButton11->isEnabled() && !w.SpeedButton11->toolTip().isEmpty());
  QVERIFY(w.findChild<QAction*>(QStringLiteral("Indenter1"))->isEnabled());
  // The crossed context items: "Exécuter" simulates, "Simuler" executes.
  QSignalSpy handlers(&w, &TForm105::handler_run);
  // Both actions are enabled before being triggered; handler_run then records which handler each
  // reached.
  w.findChild<QAction*>(QStringLiteral("Executer1"))->setEnabled(true);
  w.findChild<QAction*>(QStringLiteral("Simuler1"))->setEnabled(true);
  w.findChild<QAction*>(QStringLiteral("Executer1"))->trigger();
  w.findChild<QAction*>(QStringLiteral("Simuler1"))->trigger();
  QCOMPARE(handlers.at(0).at(0).toString(), QStringLiteral("b2Click"));
  QCOMPARE(handlers.at(1).at(0).toString(), QStringLiteral("b4Click"));
  // "E" and "F" open the background and pencil colour dialogs.
  handlers.clear();
  w.SpeedButton12->click();
  w.SpeedButton13->click();
  QStringList reached;
  for (const QList<QVariant>& call : handlers) reached << call.at(0).toString();
  QCOMPARE(reached, (QStringList{"SpeedButton12Click", "SpeedButton8Click", "SpeedButton13Click",
                                 "SpeedButton7Click"}));
}

void TForm105Test::editingAreaAdapter() {
  EditorWindowFixture f;
  TForm105& w = f.open_window();
  // EditingArea works in character offsets and line numbers counted from 0.
  EditingArea& area = w.editing_area();
  w.editor()->load_text(QStringLiteral("élan ab\nsecond"));
  QCOMPARE(area.text(), QStringLiteral("élan ab\nsecond"));
  QCOMPARE(area.line_count(), 2);
  // Offsets count characters: "élan " is five characters, so 5 to 7 is "ab", although "é" takes
  // two bytes.
  area.select_range(5, 7);
  QCOMPARE(w.editor()->selectedText(), QStringLiteral("ab"));
  area.replace_selection(QStringLiteral("xyz"));
  QCOMPARE(area.text(), QStringLiteral("élan xyz\nsecond"));
  // After the replacement "élan xyz\n" is nine characters, so 9 to 12 is "sec": offsets run across
  // line ends, each newline counting one.
  area.select_range(9, 12);
  QCOMPARE(w.editor()->selectedText(), QStringLiteral("sec"));
  // go_to_line puts the caret at the start of that line and clears the selection.
  area.go_to_line(1);
  int line = 0, index = 0;
  w.editor()->getCursorPosition(&line, &index);
  QCOMPARE(line, 1);
  QCOMPARE(index, 0);
  QVERIFY(!w.editor()->hasSelectedText());
  area.go_to_line(7);  // outside the text: nothing moves
  w.editor()->getCursorPosition(&line, &index);
  QCOMPARE(line, 1);

  // set_modified marks the window modified even after the editor's own flag was cleared, and panel
  // 1 shows it.
  w.editor()->setModified(false);
  area.set_modified();
  QVERIFY(w.is_modified());
  QCOMPARE(w.status_panel(1), QStringLiteral("Modifié"));
  area.set_status_panel(3, QStringLiteral("hint"));
  QCOMPARE(w.status_panel(3), QStringLiteral("hint"));

  area.set_font_size(18);
  QCOMPARE(area.font_size(), 18);
  // Red pencil is stored as 255; background (0x12, 0x34, 0x56) as 0x563412, red in the low byte
  // and blue in the high.
  area.set_pencil_colour(QColor(255, 0, 0));
  QCOMPARE(w.editor()->pencil_tcolor(), 255);
  area.set_background_colour(QColor(0x12, 0x34, 0x56));
  QCOMPARE(w.editor()->background_tcolor(), 0x563412);
  QCOMPARE(w.editor()->paper(), QColor(0x12, 0x34, 0x56));
}

void TForm105Test::editingAreaLook() {
  EditorWindowFixture f;
  TForm105& w = f.open_window(false);
  ScintillaArea* area = w.editor();
  // Style number used for matched braces, queried through SCI_STYLEGET messages.
  constexpr int kBraceLight = 34;
  QCOMPARE(area->paper(), QColor(0xD7, 0xE8, 0xFD));  // 16640215
  QCOMPARE(area->color(), QColor(0, 0, 0));
  QVERIFY(area->text_font().families().contains(QStringLiteral("Liberation Mono")));
  // The text font asks for no antialiasing.
  QCOMPARE(area->text_font().styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
  QVERIFY(!area->indentationsUseTabs());
  // Inside the editor lines end in LF alone, whitespace is hidden and margin 0 holds line numbers.
  QCOMPARE(area->eolMode(), QsciScintilla::EolUnix);
  QCOMPARE(area->whitespaceVisibility(), QsciScintilla::WsInvisible);
  QVERIFY(area->marginLineNumbers(0));
  QCOMPARE(area->braceMatching(), QsciScintilla::SloppyBraceMatch);
  // Matched braces stay bold whatever colours and size the user picks.
  QCOMPARE(area->SendScintilla(QsciScintillaBase::SCI_STYLEGETBOLD, kBraceLight), 1);
  // Changing pencil, background and size restyles the text; the brace style stays bold and takes
  // the new size 16.
  area->set_pencil_tcolor(255);
  area->set_background_tcolor(65535);
  area->set_font_points(16);
  QCOMPARE(area->SendScintilla(QsciScintillaBase::SCI_STYLEGETBOLD, kBraceLight), 1);
  QCOMPARE(area->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, kBraceLight), 16);
  QCOMPARE(area->color(), QColor(255, 0, 0));
  // 65535 sets both the red and green bytes, giving yellow, QColor(255, 255, 0).
  QCOMPARE(area->paper(), QColor(255, 255, 0));
}

void TForm105Test::fileDialogListsAlgorithmsInAnyCase() {
  // filter_patterns takes the pattern after the colon inside the parentheses, with or without
  // blanks around the colon.
  QCOMPARE(filter_patterns(QStringLiteral("Algorithmes Ormel ( format Rtf:*.Alg)")),
           QStringList{QStringLiteral("*.Alg")});
  QCOMPARE(filter_patterns(QStringLiteral("Algorithmes Ormel (format Txt :*.Txt)")),
           QStringList{QStringLiteral("*.Txt")});

  EditorWindowFixture f;
  // Three names differ only in the case of the ".alg" suffix; "d.txt" and "format" must not be
  // listed.
  for (const char* name : {"a.alg", "B.ALG", "c.Alg", "d.txt", "format"})
    EditorWindowFixture::write(f.work(QLatin1String(name)), "x\r\n");
  // A real message box and the real services, so the actual file dialog is shown.
  TForm_messagedlg box(f.context.path("Qv_editeur"));
  RealEditorServices services(f.context, box);
  EditorServices::FileDialogRequest request;
  request.folder = f.work(QString());
  request.filters = QStringList{QStringLiteral("Algorithmes Ormel ( format Rtf:*.Alg)"),
                                QStringLiteral("Algorithmes Ormel ( format Txt:*.Txt)")};
  request.default_suffix = QStringLiteral("alg");
  QStringList listed;
  // Whatever it finds, the script closes the dialog; the checks come after.
  ormel::testing_support::when_modal([&listed](QWidget* modal) {
    auto* view = modal->findChild<QListView*>(QStringLiteral("listView"));
    if (view != nullptr) {
      (void)QTest::qWaitFor([view] { return view->model()->rowCount(view->rootIndex()) >= 3; },
                            5000);
      QTest::qWait(200);
      for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
        listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
    }
    // Rejecting the dialog makes save_file return no value.
    qobject_cast<QDialog*>(modal)->reject();
  });
  QVERIFY(!services.save_file(nullptr, request).has_value());
  // QString ordering puts upper-case "B.ALG" before the lower-case names.
  listed.sort();
  QCOMPARE(listed, (QStringList{"B.ALG", "a.alg", "c.Alg"}));
}

QTEST_MAIN(TForm105Test)
#include "tform105_qtest.moc"
