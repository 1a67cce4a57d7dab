// The whole set of windows wired together: the road from the language window to the editing
// window, the dialogs the editing window opens and what they change in it, and the captions
// of every window in the three interface languages.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSpinBox>
#include <QtTest/QtTest>
#include <map>

#include "dialogs/dialog_script.h"
#include "editor/dialogs/about_box.h"
#include "editor/dialogs/background_colour_dialog.h"
#include "editor/dialogs/colour_names.h"
#include "editor/dialogs/font_size_dialog.h"
#include "editor/dialogs/go_to_line_dialog.h"
#include "editor/dialogs/indentation_options_dialog.h"
#include "editor/dialogs/information_box.h"
#include "editor/dialogs/language_window.h"
#include "editor/dialogs/pencil_colour_dialog.h"
#include "editor/dialogs/presentation_screen.h"
#include "editor/dialogs/replace_dialog.h"
#include "editor/dialogs/search_dialog.h"
#include "editor/dialogs/simulation_options_dialog.h"
#include "editor/dialogs/start_screen.h"
#include "editor/shell/scintilla_area.h"
#include "editor/shell/tform105_arabic_texts.h"
#include "editor/shell/tform105_texts.h"
#include "editor/shell/window_set.h"
#include "editor_window_fixture.h"

using namespace tesmir;
using namespace tesmir::editor;
using tesmir::editor::testing_support::control;
using tesmir::editor::testing_support::EditorWindowFixture;
using tesmir::editor::testing_support::press;

Q_DECLARE_METATYPE(tesmir::editor::InterfaceLanguage)

namespace {

using Script = std::function<int(QDialog&)>;

// The explicit length lets this read views that have no terminating null, such as the texts of the
// caption tables.
QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The language window's answer: choose an item and press OK.
Script choose_language(int item) {
  // The item is captured by value, so the script still holds it after choose_language returns. The
  // script's return value is the language window's own result after BitBtn1 is clicked.
  return [item](QDialog& dialog) {
    static_cast<TForm_langage&>(dialog).set_item_index(item);
    control<QAbstractButton>(dialog, "BitBtn1")->click();
    return dialog.result();
  };
}

// The value is captured by value into the script. The font size, go-to-line and indentation tests
// below use the default "Button1".
Script set_spin(int value, const char* button = "Button1") {
  return press(button, [value](QDialog& d) { control<QSpinBox>(d, "SpinEdit1")->setValue(value); });
}

// The colour is picked by its visible name in the first QComboBox the dialog holds, so the name
// must be one shown in the current interface language ("Red" in English, "Rouge" in French).
Script set_colour(const char* name) {
  return press("Button1", [name](QDialog& d) {
    d.findChild<QComboBox*>()->setCurrentText(QString::fromUtf8(name));
  });
}

// Every text a person can read on a window: title, captions, hints, lists, menu items.
QStringList shown_texts(QWidget& window) {
  // The title comes first. Then every descendant widget always gives its tool tip and status tip,
  // plus the text that fits its type.
  QStringList texts{window.windowTitle()};
  for (QWidget* widget : window.findChildren<QWidget*>()) {
    texts << widget->toolTip() << widget->statusTip();
    if (auto* label = qobject_cast<QLabel*>(widget)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(widget)) texts << group->title();
    // Every item of a list is taken, not only the current one, so an item left in another language
    // is caught even when it is not selected.
    if (auto* list = qobject_cast<QComboBox*>(widget))
      for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
  }
  // Menu items are QActions, not widgets, so the widget loop above does not find them and they are
  // gathered here.
  for (QAction* action : window.findChildren<QAction*>())
    texts << action->text() << action->toolTip() << action->statusTip();
  // Empty tips and captions are dropped. texts_of drops empty texts too, so an empty string never
  // counts as a foreign text.
  texts.removeAll(QString());
  return texts;
}

// The caption table of each window that has one.
const std::map<QString, std::span<const CaptionRow>>& caption_tables() {
  // The table is built once. Its keys are the object names that captionWalkOverEveryWindow reads
  // from each window. Windows with no entry here get only the foreign-text check.
  static const std::map<QString, std::span<const CaptionRow>> tables{
      {"TForm_messagebox", TForm_messagebox::caption_table()},
      {"Tform1", Tform1::caption_table()},
      {"Tform600", Tform600::caption_table()},
      {"TAllerLigneDlg", TAllerLigneDlg::caption_table()},
      {"TForm3001", TForm3001::caption_table()},
      {"TForm3002", TForm3002::caption_table()},
      {"TForm8", TForm8::caption_table()},
      {"TForm2", TForm2::caption_table()},
      {"TForm5", TForm5::caption_table()},
      {"TForm3", TForm3::caption_table()},
      {"TForm_recherche", TForm_recherche::caption_table()},
      {"TForm_remplacer", TForm_remplacer::caption_table()},
  };
  return tables;
}

// Every text the tables give one language.
QSet<QString> texts_of(InterfaceLanguage language) {
  // This collects every caption-table text of the given language, both colour-name lists, and the
  // texts of the editing window that suits the language.
  QSet<QString> texts;
  for (const auto& [name, table] : caption_tables())
    for (const CaptionRow& row : table) texts << qs(row.text[language]);
  for (const auto& list : {pencil_list(), background_list()})
    for (const Caption3& item : list) texts << qs(item[language]);
  // The rows for TForm105 have only English and French columns. The Arabic interface uses the
  // separate table gathered just below.
  if (language != InterfaceLanguage::Arabic)
    for (const ControlTexts& row : tform105_texts()) {
      const bool english = language == InterfaceLanguage::English;
      texts << qs(english ? row.caption_en : row.caption_fr)
            << qs(english ? row.hint_en : row.hint_fr);
    }
  if (language == InterfaceLanguage::Arabic)
    for (const ArabicControlText& row : tform105_arabic_texts())
      texts << qs(row.caption) << qs(row.hint);
  texts.remove(QString());
  return texts;
}

// This gives a short tag for failure messages. Any language that is neither English nor Arabic is
// reported as "fr".
const char* suffix(InterfaceLanguage language) {
  return language == InterfaceLanguage::English  ? "en"
         : language == InterfaceLanguage::Arabic ? "ar"
                                                 : "fr";
}

}  // namespace

// Each private slot is one test. A slot ending in _data fills the rows that the slot of the same
// name then runs once per row.
class WindowSetTest : public QObject {
  Q_OBJECT

 private slots:
  void roadToTheEditingWindow_data();
  void roadToTheEditingWindow();
  void escapeInTheLanguageWindowEndsAtOnce();
  void closingTheEditingWindowReturnsToThePresentation();
  void commandsReachTheirDialogs_data();
  void commandsReachTheirDialogs();
  void shortcutsInTheAreaOpenTheDialogs();
  void dialogsChangeTheAreaAndTheOptions_data();
  void dialogsChangeTheAreaAndTheOptions();
  void captionWalkOverEveryWindow_data();
  void captionWalkOverEveryWindow();
};

// Each row gives the item chosen in the language window, the language expected afterwards, the
// object name of the editing window shown last, and that window's expected title.
void WindowSetTest::roadToTheEditingWindow_data() {
  QTest::addColumn<int>("item");
  QTest::addColumn<InterfaceLanguage>("language");
  QTest::addColumn<QString>("editing_window");
  QTest::addColumn<QString>("title");
  QTest::newRow("English") << 0 << InterfaceLanguage::English << "TForm105"
                           << "Text Editor for T E S M I R - II AFE";
  QTest::newRow("French") << 1 << InterfaceLanguage::French << "TForm105"
                          << "Editeur de texte pour T E S M I R - II +";
  QTest::newRow("Arabic") << 2 << InterfaceLanguage::Arabic << "TForm105_arabic"
                          << QString::fromUtf8("تحرير الخوارزميات");
}

void WindowSetTest::roadToTheEditingWindow() {
  QFETCH(int, item);
  QFETCH(InterfaceLanguage, language);
  QFETCH(QString, editing_window);
  QFETCH(QString, title);
  EditorWindowFixture f;
  WindowSet set(f.context, f.services);
  // The flag starts as French. The French row therefore cannot fail on it, and only the English
  // and Arabic rows prove that the language changed before the start screen appeared.
  InterfaceLanguage language_seen_by_screens = InterfaceLanguage::French;
  QString start_title, editing_title;
  // There is one script per dialog, in the order the dialogs appear: the language window, Tform1
  // (Demarrer is pressed after noting the language and title), Tform600 (BitBtn3), and the editing
  // window, whose title is kept and which is accepted.
  f.services.dialog_scripts = {
      choose_language(item),
      press("Demarrer",
            [&](QDialog& d) {
              // This is read inside the script, so it records the language at the moment the start
              // screen is shown, not at the end of the run.
              language_seen_by_screens = f.context.language;
              start_title = d.windowTitle();
            }),
      press("BitBtn3"),
      [&](QDialog& d) {
        editing_title = d.windowTitle();
        return int{QDialog::Accepted};
      },
  };
  QCOMPARE(set.start(), 0);
  QCOMPARE(QStringList(f.services.dialogs_shown.begin(), f.services.dialogs_shown.end()),
           (QStringList{"TForm_langage", "Tform1", "Tform600", editing_window}));
  QCOMPARE(f.context.language, language);
  QCOMPARE(language_seen_by_screens, language);
  QCOMPARE(editing_title, title);
  // The file name bar is checked only on the Latin editing window. The Arabic row skips this
  // check.
  if (language != InterfaceLanguage::Arabic)
    QCOMPARE(set.editing_window().file_name_bar(), set.editing_window().untitled_name());
  // The start screen speaks the chosen language (its title is its first caption row).
  QCOMPARE(start_title, qs(Tform1::caption_table().front().text[language]));
  QCOMPARE(set.language_window().result(), int{QDialog::Accepted});
  // An empty queue shows that every script was used, so no dialog went unanswered.
  QVERIFY(f.services.dialog_scripts.empty());
}

void WindowSetTest::escapeInTheLanguageWindowEndsAtOnce() {
  EditorWindowFixture f;
  WindowSet set(f.context, f.services);
  // The dialog is shown so that the key event reaches it. Escape rejects a QDialog, so the script
  // returns Rejected and the road stops after the language window.
  f.services.dialog_scripts.push_back([](QDialog& d) {
    d.show();
    QTest::keyClick(&d, Qt::Key_Escape);
    return d.result();
  });
  QCOMPARE(set.start(), 0);
  QCOMPARE(QStringList(f.services.dialogs_shown.begin(), f.services.dialogs_shown.end()),
           QStringList{"TForm_langage"});
  QCOMPARE(set.language_window().result(), int{QDialog::Rejected});
  // Nothing chosen: the captions stay the built French ones.
  QCOMPARE(set.editing_window().windowTitle(),
           QStringLiteral("Editeur de texte pour T E S M I R - II +"));
}

void WindowSetTest::closingTheEditingWindowReturnsToThePresentation() {
  EditorWindowFixture f;
  WindowSet set(f.context, f.services);
  f.services.dialog_scripts = {
      choose_language(1),
      press("Demarrer"),
      [](QDialog& d) {
        // These clicks run inside the Tform600 script. BitBtn3 is clicked twice, which opens the
        // editing window twice, and the two accepting scripts below answer those openings. BitBtn2
        // is clicked last and the dialog's result is returned.
        control<QAbstractButton>(d, "BitBtn3")->click();
        control<QAbstractButton>(d, "BitBtn3")->click();
        control<QAbstractButton>(d, "BitBtn2")->click();
        return d.result();
      },
      [](QDialog&) { return int{QDialog::Accepted}; },
      [](QDialog&) { return int{QDialog::Accepted}; },
  };
  set.start();
  // TForm105 appears twice and nothing follows it. This shows that control came back to Tform600
  // after each editing window closed.
  QCOMPARE(QStringList(f.services.dialogs_shown.begin(), f.services.dialogs_shown.end()),
           (QStringList{"TForm_langage", "Tform1", "Tform600", "TForm105", "TForm105"}));
}

void WindowSetTest::commandsReachTheirDialogs_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("dialog");
  // Each row gives the object name of an action or button in the editing window and the dialog it
  // must open. TForm3001 is reached from both SpeedButton8 and SpeedButton12, and TForm3002 from
  // both SpeedButton7 and SpeedButton13.
  const std::pair<const char*, const char*> rows[] = {
      {"Chercher1", "TForm_recherche"},
      {"Remplacer1", "TForm_remplacer"},
      {"Allerlaligne1", "TAllerLigneDlg"},
      {"SpeedButton7", "TForm3002"},
      {"SpeedButton8", "TForm3001"},
      {"SpeedButton9", "TForm8"},
      {"SpeedButton12", "TForm3001"},
      {"SpeedButton13", "TForm3002"},
      {"BitBtn5", "TForm5"},
      {"BitBtn6", "TForm3"},
  };
  // Each row is named after its control, so a failure names the command that missed.
  for (const auto& [name, dialog] : rows)
    QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(dialog);
}

void WindowSetTest::commandsReachTheirDialogs() {
  QFETCH(QString, control);
  QFETCH(QString, dialog);
  EditorWindowFixture f;
  WindowSet set(f.context, f.services);
  // The road through start() is skipped here: the editing window is used directly and no scripts
  // are queued.
  TForm105& w = set.editing_window();
  // Menu commands are looked up as actions first. Any other name is taken as a button.
  if (auto* item = w.findChild<QAction*>(control))
    item->trigger();
  else
    w.findChild<QAbstractButton*>(control)->click();
  QCOMPARE(QStringList(f.services.dialogs_shown.begin(), f.services.dialogs_shown.end()),
           QStringList{dialog});
}

void WindowSetTest::shortcutsInTheAreaOpenTheDialogs() {
  EditorWindowFixture f;
  WindowSet set(f.context, f.services);
  TForm105& w = set.editing_window();
  // Shortcuts act only in a visible, active window, so the test waits for activation before
  // sending keys.
  w.show();
  QVERIFY(QTest::qWaitForWindowActive(&w));
  w.editor()->setFocus();
  // Ctrl+F, Ctrl+R and Ctrl+L go to the editor area. The expected list below follows the same
  // order: search, replace, go to line.
  for (const Qt::Key key : {Qt::Key_F, Qt::Key_R, Qt::Key_L})
    QTest::keyClick(w.editor(), key, Qt::ControlModifier);
  QCOMPARE(QStringList(f.services.dialogs_shown.begin(), f.services.dialogs_shown.end()),
           (QStringList{"TForm_recherche", "TForm_remplacer", "TAllerLigneDlg"}));
  // Ctrl+L opened the dialog and left the text whole.
  QCOMPARE(w.editor()->text(), QString());
  w.hide();
}

// Arabic has no row here because the Latin editing window TForm105 is not used with the Arabic
// interface.
void WindowSetTest::dialogsChangeTheAreaAndTheOptions_data() {
  QTest::addColumn<InterfaceLanguage>("language");
  QTest::newRow("French") << InterfaceLanguage::French;
  QTest::newRow("English") << InterfaceLanguage::English;
}

void WindowSetTest::dialogsChangeTheAreaAndTheOptions() {
  QFETCH(InterfaceLanguage, language);
  const bool english = language == InterfaceLanguage::English;
  EditorWindowFixture f;
  WindowSet set(f.context, f.services);
  // The language is set before any dialog runs, so the colour names, questions and counts below
  // follow it.
  set.set_language(language);
  TForm105& w = set.editing_window();
  // The second line, "  X UN ENTIER ;", is the one that the search and the replace below act on.
  w.editor()->load_text(QStringLiteral("SOIT\n  X UN ENTIER ;\nDEBUT\nFIN"));
  const QString modified = english ? QStringLiteral("Modified") : QString::fromUtf8("Modifié");
  // Status panel 1 is empty just after the load. The font change below fills it with the
  // language's "modified" word.
  QCOMPARE(w.status_panel(1), QString());

  // SpeedButton9 opens TForm8. Size 16 must reach both the editor and options.FontSize and mark
  // the text as modified.
  f.services.dialog_scripts.push_back(set_spin(16));
  w.SpeedButton9->click();
  QCOMPARE(w.editor()->font_points(), 16);
  QCOMPARE(f.context.options.FontSize, 16);
  QCOMPARE(w.status_panel(1), modified);

  // SpeedButton7 opens TForm3002, and the chosen colour must show both in the editor's pencil and
  // in options.PencilColour.
  f.services.dialog_scripts.push_back(set_colour(english ? "Red" : "Rouge"));
  w.SpeedButton7->click();
  QCOMPARE(w.editor()->pencil_tcolor(), std::int64_t{255});
  QCOMPARE(f.context.options.PencilColour, std::int64_t{255});

  // SpeedButton12 opens TForm3001, and the chosen colour must show both in the editor's background
  // and in options.BackgroundColour.
  f.services.dialog_scripts.push_back(set_colour(english ? "Light green" : "Vert clair"));
  w.SpeedButton12->click();
  QCOMPARE(w.editor()->background_tcolor(), std::int64_t{65280});
  QCOMPARE(f.context.options.BackgroundColour, std::int64_t{65280});

  f.services.dialog_scripts.push_back(set_spin(3));
  w.findChild<QAction*>(QStringLiteral("Allerlaligne1"))->trigger();
  QCOMPARE(w.status_panel(0), QStringLiteral("3 : 1"));
  int line = -1, index = -1;
  w.editor()->getCursorPosition(&line, &index);
  QCOMPARE(line, 2);
  QCOMPARE(index, 0);

  // BitBtn5 opens TForm5, and its spin value becomes options.IndentStep.
  f.services.dialog_scripts.push_back(set_spin(8));
  w.BitBtn5->click();
  QCOMPARE(f.context.options.IndentStep, 8);

  // BitBtn6 opens TForm3. click() toggles CheckBox1, so this step depends on the box's starting
  // state. The spin value 3 becomes options.SimLoopLimit.
  f.services.dialog_scripts.push_back(press("Button1", [](QDialog& d) {
    control<QCheckBox>(d, "CheckBox1")->click();
    control<QSpinBox>(d, "SpinEdit1")->setValue(3);
  }));
  w.BitBtn6->click();
  QCOMPARE(f.context.options.SimLoopLimit, 3);

  // Search: the first occurrence is selected, then "next?" is answered No.
  f.services.dialog_scripts.push_back(press("Button1", [](QDialog& d) {
    control<QLineEdit>(d, "Edit_recherche")->setText(QStringLiteral("entier"));
  }));
  // The answer is queued before the trigger because the question is asked during the trigger call.
  f.services.answers.push_back(Answer::No);
  w.findChild<QAction*>(QStringLiteral("Chercher1"))->trigger();
  // The lowercase search text selects "ENTIER", so the search as it runs here ignores case.
  QCOMPARE(w.editor()->selectedText(), QStringLiteral("ENTIER"));
  QCOMPARE(f.services.messages.back().text, english ? QStringLiteral("Next occurrence ?")
                                                    : QStringLiteral("Prochaine occurrence ?"));

  // Replace all: the count is told in the language of the interface.
  f.services.dialog_scripts.push_back(press("Button1", [](QDialog& d) {
    control<QLineEdit>(d, "Edit_recherche")->setText(QStringLiteral("X"));
    control<QLineEdit>(d, "Edit_Remplacer")->setText(QStringLiteral("Y"));
    // setChecked, unlike the click used above, sets the box whatever its starting state.
    control<QCheckBox>(d, "CheckBox1")->setChecked(true);
  }));
  w.findChild<QAction*>(QStringLiteral("Remplacer1"))->trigger();
  // Only the single "X" in the text is replaced. The message that follows must match exactly,
  // including its two spaces after the count.
  QCOMPARE(w.editor()->text(), QStringLiteral("SOIT\n  Y UN ENTIER ;\nDEBUT\nFIN"));
  QCOMPARE(f.services.messages.back().text, english
                                                ? QStringLiteral("1  replacements made.")
                                                : QString::fromUtf8("1  remplacements effectués."));
}

void WindowSetTest::captionWalkOverEveryWindow_data() {
  QTest::addColumn<InterfaceLanguage>("language");
  QTest::newRow("English") << InterfaceLanguage::English;
  QTest::newRow("French") << InterfaceLanguage::French;
  QTest::newRow("Arabic") << InterfaceLanguage::Arabic;
}

void WindowSetTest::captionWalkOverEveryWindow() {
  QFETCH(InterfaceLanguage, language);
  // Foreign texts are those of the other two languages, less any text the own language also uses.
  // A word shared between languages therefore never fails the check.
  const QSet<QString> own = texts_of(language);
  QSet<QString> foreign;
  for (InterfaceLanguage other :
       {InterfaceLanguage::English, InterfaceLanguage::French, InterfaceLanguage::Arabic})
    if (other != language) foreign += texts_of(other);
  foreign -= own;

  EditorWindowFixture f;
  WindowSet set(f.context, f.services);
  set.set_language(language);
  QCOMPARE(f.context.language, language);
  int walked = 0;
  // Every window of the set is visited. The ones named in the condition below are skipped for the
  // reasons given above it.
  for (QWidget* window : set.windows()) {
    const QString name = window->objectName();
    // The language window is the same in every language (it comes before the choice); the
    // message window takes its texts with each message; the Latin editing window is not used
    // with the Arabic interface, nor the Arabic one with the others; the target-language choice
    // and the conversion window take their texts when the conversion command shows them; the
    // target program window keeps French context items in Arabic; the renaming window is shown
    // only from the Arabic window.
    const bool renaming = name == QLatin1String("TForm_renommer");
    if (name == QLatin1String("TForm_langage") || name == QLatin1String("TForm_messagedlg") ||
        (renaming && language != InterfaceLanguage::Arabic) ||
        name == QLatin1String("TForm_choix_langage") || name == QLatin1String("TForm_conversion") ||
        ((name == QLatin1String("TForm105") || name == QLatin1String("TForm4")) &&
         language == InterfaceLanguage::Arabic) ||
        (name == QLatin1String("TForm105_arabic") && language != InterfaceLanguage::Arabic))
      continue;
    // This counts only the windows actually checked. The final check uses the count.
    ++walked;
    // In a window that has a caption table, each row's shown caption must equal that row's text in
    // the language. The window's layout direction must also match the language.
    if (const auto table = caption_tables().find(name); table != caption_tables().end()) {
      for (const CaptionRow& row : table->second)
        QVERIFY2(caption_shown(*window, row) == qs(row.text[language]),
                 qPrintable(name + QLatin1Char('.') + qs(row.object) + QLatin1String(" in ") +
                            QLatin1String(suffix(language))));
      QCOMPARE(window->layoutDirection(), layout_direction(language));
    }
    // Every readable text of the window, whether or not it has a table, must be absent from the
    // foreign set. The one exception is the Latin letters on TForm_renommer's keyboard buttons.
    for (const QString& text : shown_texts(*window))
      // Its keyboard buttons are captioned with Latin letters.
      QVERIFY2(!foreign.contains(text) ||
                   (renaming && (text == QLatin1String("F") || text == QLatin1String("E"))),
               qPrintable(name + QLatin1String(" in ") + QLatin1String(suffix(language)) +
                          QLatin1String(" shows \"") + text + QLatin1Char('"')));
  }
  // At least 17 windows must have been checked, so an overly wide skip condition or a shrunken
  // window list fails.
  QVERIFY(walked >= 17);
}

QTEST_MAIN(WindowSetTest)
#include "window_set_qtest.moc"
