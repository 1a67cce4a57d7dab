// The Arabic editing window offscreen: its right-to-left layout, texts and shortcuts, the status
// panels, Insert and Tab, its file commands, and execute and indent through the shared commands
// with a scripted executer and indenter.

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest/QtTest>
#include <memory>

#include "editor/dialogs/arabic_print_window.h"
#include "editor/dialogs/conversion_window.h"
#include "editor/dialogs/language_choice_dialog.h"
#include "editor/shell/rich_text_area.h"
#include "editor/shell/tform105_arabic.h"
#include "editor/shell/window_set.h"
#include "support/fake_editor_services.h"

using namespace tesmir;
using namespace tesmir::editor;
using tesmir::editor::testing_support::FakeEditorServices;
using End = EditorServices::ProgramEnd;
using Run = EditorServices::ProgramRun;

namespace {

// Wraps QString::fromUtf8 so the Arabic literals in this source, stored as UTF-8 bytes, are
// compared as decoded characters rather than as raw bytes.
QString u(const char* text) {
  return QString::fromUtf8(text);
}

// Reads a number and writes its double; "ولد" and "يوم" hold the letters the alphabets lose.
const char* const kAlgorithm =
    "ليكن\n"
    "   عدد، ولد، يوم : صحيح؛\n"
    "بداية\n"
    "   اقرأ(عدد)؛\n"
    "   ولد := عدد * 2؛ يوم := 1؛\n"
    "   اكتب(ولد)\n"
    "نهاية";

// Each test builds its own fixture, so every test gets a fresh temporary install root, which is
// removed when the fixture is destroyed. The window is created only by open(), so a test can
// change the context first, as the indentation test does with IndentStep.
struct ArabicFixture {
  QTemporaryDir root;
  EditorContext context;
  FakeEditorServices services;
  std::unique_ptr<TForm105_arabic> window;

  // Creates the three folders the window and the tests write into. It sets InstallRoot to the
  // temporary path with a trailing slash and selects the Arabic interface before any window reads
  // the context.
  ArabicFixture() {
    for (const char* folder : {"Qv_Tmp", "Qv_editeur", "session"})
      QDir(root.path()).mkpath(QString::fromLatin1(folder));
    context.InstallRoot = root.path() + QLatin1Char('/');
    context.language = InterfaceLanguage::Arabic;
  }

  // Replaces any earlier window. It waits until the window is exposed so that positions, widths
  // and grabbed images reflect a real layout. A window that never shows only logs a warning.
  TForm105_arabic& open() {
    window = std::make_unique<TForm105_arabic>(context, services);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) qWarning("window not exposed");
    return *window;
  }
  // Files chosen in the fake dialogs go under session/, while files the window itself reads or
  // writes are resolved from the install root.
  QString work(const QString& name) const { return root.path() + "/session/" + name; }
  QString installed(const QString& relative) const { return root.path() + '/' + relative; }
  // QVERIFY returns from this helper, not from the calling test, when the file cannot be opened.
  static void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // An unreadable file yields the literal "<missing>" rather than an empty array, so a comparison
  // against expected contents fails with a readable value.
  static QByteArray read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll();
  }
  // Focus is set first because the key events go straight to the editor. Key_unknown with a text
  // payload drives the editor's text insertion without relying on any keyboard layout.
  void type(const QString& text) {
    window->editor()->setFocus();
    // Key events that carry the letter, as an Arabic keyboard sends them.
    for (QChar letter : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(letter));
      QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(letter));
      QApplication::sendEvent(window->editor(), &press);
      QApplication::sendEvent(window->editor(), &release);
    }
  }
  // The executer, indenter or compiler as a script leaving a verdict.
  std::function<End(const Run&)> tool(
      const char* verdict, std::function<void()> work_done = [] {}) {
    // The verdict file path is computed once, when the script is built, and captured by value.
    const QString file = installed("Qv_Tmp/f_erreur.txt");
    // The returned script first runs work_done, which lets a test rewrite the tool's input file as
    // the real tool would, then writes the verdict. In these tests a verdict starting "1 0"
    // produces no error message, while other pairs make the window report the text on the
    // following line.
    return [file, verdict, work_done](const Run&) {
      work_done();
      write(file, verdict);
      return End{true, true, 0};
    };
  }
};

// Turns each "\n" into "\r\n" and appends a final "\r\n". For example, "a\nb" becomes
// "a\r\nb\r\n", six bytes. This matches the line endings the window writes.
QByteArray crlf(const char* text) {
  return QByteArray(text).replace("\n", "\r\n") + "\r\n";
}

}  // namespace

// QtTest runs these private slots in declaration order. Each slot builds its own fixture, so no
// state carries from one test to the next.
class TForm105ArabicTest : public QObject {
  Q_OBJECT

 private slots:
  void reads_right_to_left_with_mirrored_bars();
  void texts_and_shortcuts_are_arabic();
  void status_panels_follow_the_caret_and_insert_key();
  void tab_types_blanks();
  void keyboard_buttons_only_focus_the_text();
  void new_on_a_modified_untitled_text_offers_the_save_dialog();
  void a_cancelled_save_dialog_keeps_the_text();
  void open_cases();
  void windows_1256_file_is_read_as_such();
  void save_as_keeps_the_file_name_bar();
  void closing_with_a_cancelled_save_dialog_is_refused();
  void execute_hands_the_arabic_text_over_in_french();
  void verdict_line_is_selected_in_a_mixed_text();
  void indentation_keeps_the_users_identifiers();
  void indentation_that_loses_a_name_leaves_the_text();
  void indentation_error_drops_the_selection();
  void print_goes_through_the_arabic_print_window();
  void convert_checks_then_offers_english_or_french();
  void window_set_gives_it_the_results_and_dialogs();
  void long_mixed_lines_and_foreign_letters_are_kept();
  void caret_panel_reads_line_then_column_from_the_right();
  void translation_buttons_rename_then_select_the_error_line();
};

void TForm105ArabicTest::reads_right_to_left_with_mirrored_bars() {
  ArabicFixture f;
  TForm105_arabic& w = f.open();
  QCOMPARE(w.layoutDirection(), Qt::RightToLeft);
  const QTextOption option = w.editor()->document()->defaultTextOption();
  QCOMPARE(option.textDirection(), Qt::RightToLeft);
  // AlignAbsolute makes AlignLeft mean the physical left edge, so right-to-left lines still start
  // flush on the left.
  QCOMPARE(option.alignment(), Qt::AlignLeft | Qt::AlignAbsolute);
  // Rich text is refused, so pasted formatting cannot reach a file that is saved as plain lines.
  QVERIFY(!w.editor()->acceptRichText());
  // Mirrored: the edit bar on the right of the text, New on the right, the clock on the left.
  QVERIFY(w.Panel12->x() > w.editor()->x());
  QVERIFY(w.SpeedButton2->x() > w.SpeedButton5->x());
  QVERIFY(w.Panel4->x() < w.SpeedButton11->x());
  QVERIFY(w.SpeedButton7->x() > w.SpeedButton9->x());
  QVERIFY(w.SpeedButton9->x() > w.SpeedButton8->x());
  // Loading a text keeps the reading order.
  w.editor()->load_text(u("abc\nنص"));
  QCOMPARE(w.editor()->document()->defaultTextOption().textDirection(), Qt::RightToLeft);
}

void TForm105ArabicTest::texts_and_shortcuts_are_arabic() {
  ArabicFixture f;
  TForm105_arabic& w = f.open();
  QCOMPARE(w.windowTitle(), u("تحرير الخوارزميات"));
  struct Item {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
  };
  // Each entry pairs an action's object name with its exact caption and shortcut. An empty
  // QKeySequence means the action must have no shortcut.
  const Item items[] = {
      {"Nouveau1", "&جديد...", QKeySequence(Qt::CTRL | Qt::Key_N)},
      {"Ouvrir1", "&فتح ...", QKeySequence(Qt::CTRL | Qt::Key_O)},
      {"N1", "&غلق", {}},
      {"EnregistrerSous1", "حفظ &بإسم ...", {}},
      {"Enregistrer1", "&حفظ", QKeySequence(Qt::CTRL | Qt::Key_S)},
      {"print1", "&طباعة ...", QKeySequence(Qt::CTRL | Qt::Key_P)},
      {"Quitter1", "&إنهاء", {}},
      {"Copier1", "&نسخ", QKeySequence(Qt::CTRL | Qt::Key_C)},
      {"Coller1", "&لسق", QKeySequence(Qt::CTRL | Qt::Key_V)},
      {"Couper1", "&قص", QKeySequence(Qt::CTRL | Qt::Key_X)},
      {"Annuler1", "&تراجع", QKeySequence(Qt::CTRL | Qt::Key_Z)},
      {"Toutselectionner1", "اختيار الكل", QKeySequence(Qt::CTRL | Qt::Key_A)},
      {"Chercher1", "ب&حث ...", QKeySequence(Qt::CTRL | Qt::Key_F)},
      {"Remplacer1", "&استبدال ...", QKeySequence(Qt::CTRL | Qt::Key_R)},
      {"Allerlaligne1", "&سطر -ن  ...", QKeySequence(Qt::CTRL | Qt::Key_L)},
      {"aide", "&لغة أورمل", QKeySequence(Qt::Key_F1)},
      {"Executer1", "تن&فيدr", {}},
      {"Simuler1", "&محاكاة", {}},
  };
  // Actions are looked up by object name. QVERIFY2 prints the name so a missing action is
  // identified.
  for (const Item& item : items) {
    auto* action = w.findChild<QAction*>(QString::fromLatin1(item.name));
    QVERIFY2(action != nullptr, item.name);
    QCOMPARE(action->text(), u(item.caption));
    QCOMPARE(action->shortcut(), item.shortcut);
  }
  // These two object names must not exist anywhere among this window's children.
  QVERIFY(w.findChild<QAction*>("Ouvrir_dernier") == nullptr);
  QVERIFY(w.findChild<QAction*>("Generale1") == nullptr);
  QCOMPARE(w.b3->text(), u("&ت"));
  QCOMPARE(w.b4->text(), u("&ف"));
  QCOMPARE(w.b2->text(), u("&م"));
  QCOMPARE(w.BitBtn1->text(), u("(PASCAL) نحو باسكال"));
  QCOMPARE(w.SpeedButton11->toolTip(), u("تحويل الخوارزمة إلى الإنجليزية أو الفرنسية"));
  QCOMPARE(w.SpeedButton8->toolTip(), u("لوحة مفاتيح إنجليزية"));
  // The buttons that depend on a previous run start disabled.
  QVERIFY(!w.SpeedButton1->isEnabled());
  QVERIFY(!w.BitBtn_don_res->isEnabled());
  QVERIFY(!w.BitBtn_don_sim->isEnabled());

  // The context menu pairs its items as the Latin window does: "execute" simulates.
  QStringList handlers;
  // handler_run reports which handler a menu action reached. Two Cancel answers are queued, one
  // per triggered command, so whatever question each one asks is declined.
  connect(&w, &TForm105_arabic::handler_run, [&](const QString& h) { handlers << h; });
  f.services.answers = {Answer::Cancel, Answer::Cancel};
  w.findChild<QAction*>("Executer1")->trigger();
  w.findChild<QAction*>("Simuler1")->trigger();
  // Executer1 reaches b2Click and Simuler1 reaches b4Click, the crossed pairing that the comment
  // above describes.
  QCOMPARE(handlers, (QStringList{"b2Click", "b4Click"}));

  // Help pages.
  w.aideClick();
  // pages_opened keeps call order, so the help index from aideClick comes before the general
  // documentation.
  w.SpeedButton10Click();
  QCOMPARE(f.services.pages_opened,
           (std::vector<QString>{f.installed("Qv_expose/Arabic/Ormel_arabic/Index.htm"),
                                 f.installed("Qv_expose/Arabic/Doc_generale_arabic/index.htm")}));
}

void TForm105ArabicTest::status_panels_follow_the_caret_and_insert_key() {
  ArabicFixture f;
  TForm105_arabic& w = f.open();
  // Panel 0 shows "line : column" counted from 1, panel 1 the modified mark (empty while
  // unmodified), and panel 2 the insert or replace mode.
  QCOMPARE(w.status_panel(0), "1 : 1");
  QCOMPARE(w.status_panel(1), "");
  QCOMPARE(w.status_panel(2), u("إدراج"));
  // The five panels are found by the object names StatusBar1_Panel0 to StatusBar1_Panel4, and each
  // has a fixed pixel width.
  const int widths[] = {70, 70, 150, 250, 50};
  for (int i = 0; i < 5; ++i)
    QCOMPARE(w.findChild<QLabel*>(QStringLiteral("StatusBar1_Panel%1").arg(i))->width(), widths[i]);

  f.type(u("سطر"));
  QTest::keyClick(w.editor(), Qt::Key_Return);
  f.type(u("ab"));
  QCOMPARE(w.status_panel(0), "2 : 3");
  QCOMPARE(w.status_panel(1), u("معدل"));
  QVERIFY(w.is_modified());

  QTest::keyClick(w.editor(), Qt::Key_Insert);
  QCOMPARE(w.status_panel(2), u("إستبدال"));
  // Replacing: a typed letter takes the place of the next one.
  QTest::keyClick(w.editor(), Qt::Key_Home);
  f.type(u("X"));
  QCOMPARE(w.editor()->text(), u("سطر\nXb"));
  QTest::keyClick(w.editor(), Qt::Key_Insert);
  QCOMPARE(w.status_panel(2), u("إدراج"));
  f.type(u("Y"));
  QCOMPARE(w.editor()->text(), u("سطر\nXYb"));
}

void TForm105ArabicTest::tab_types_blanks() {
  ArabicFixture f;
  TForm105_arabic& w = f.open();
  f.type(u("ab"));
  QTest::keyClick(w.editor(), Qt::Key_Tab);
  f.type(u("ع"));
  QTest::keyClick(w.editor(), Qt::Key_Tab);
  // Tab inserts blanks up to the next multiple of four. "ab" plus two blanks reaches 4, then "ع"
  // sits at 5 and three blanks reach 8, giving eight characters in all.
  QCOMPARE(w.editor()->text(), u("ab  ع   "));
}

void TForm105ArabicTest::keyboard_buttons_only_focus_the_text() {
  ArabicFixture f;
  TForm105_arabic& w = f.open();
  f.type(u("نص"));
  const QString before = w.editor()->text();
  // Focus is moved to Panel4 before each click, so the check proves that the button itself returns
  // focus to the text.
  for (QToolButton* button : {w.SpeedButton7, w.SpeedButton8, w.SpeedButton9}) {
    w.Panel4->setFocus();
    button->click();
    QVERIFY(w.editor()->hasFocus());
  }
  QCOMPARE(w.editor()->text(), before);
  QVERIFY(f.services.dialogs_shown.empty());
}

void TForm105ArabicTest::new_on_a_modified_untitled_text_offers_the_save_dialog() {
  ArabicFixture f;
  TForm105_arabic& w = f.open();
  f.type(u("نص"));
  f.services.answers = {Answer::Yes};
  f.services.save_answers = {f.work("جديد.alg")};
  w.Nouveau1Click();
  QCOMPARE(f.services.messages.at(0).text, u("إستبدال ...\\Untitled.Alg ?"));
  QCOMPARE(f.services.save_requests.at(0).folder, f.installed("Qv_exemples/Arabic"));
  // New passes confirm_overwrite false because the window asks its own replace question, as the
  // second half of this test shows.
  QVERIFY(!f.services.save_requests.at(0).confirm_overwrite);  // the window asks
  // Saving before New writes the typed text with CR LF. The window then starts an empty
  // Untitled.Alg whose name appears in both the current name and the name bar.
  QCOMPARE(ArabicFixture::read(f.work("جديد.alg")), crlf("نص"));
  QCOMPARE(w.editor()->text(), "");
  QCOMPARE(w.current_file_name(), "Untitled.Alg");
  QCOMPARE(w.file_name_bar(), "Untitled.Alg");
  QVERIFY(!w.is_modified());

  // An existing file chosen there is replaced only on Yes.
  ArabicFixture::write(f.work("قديم.alg"), "old");
  f.type(u("نص"));
  // Yes answers the save question and Cancel answers the replace question. The old file keeps its
  // bytes, and New stops without clearing the text.
  f.services.answers = {Answer::Yes, Answer::Cancel};
  f.services.save_answers = {f.work("قديم.alg")};
  w.Nouveau1Click();
  QCOMPARE(f.services.messages.back().text, u("الملف ...\\قديم.algإستبداله؟"));
  QCOMPARE(ArabicFixture::read(f.work("قديم.alg")), "old");
  QCOMPARE(w.editor()->text(), u("نص"));  // the command was abandoned
}

void TForm105ArabicTest::a_cancelled_save_dialog_keeps_the_text() {
  ArabicFixture f;
  TForm105_arabic& w = f.open();
  f.type(u("نص"));
  // Each of New, Close and Open is called through a pointer to member. Each gets Yes on the save
  // question, and then the save dialog returns no file.
  for (auto command : {&TForm105_arabic::Nouveau1Click, &TForm105_arabic::N1Click,
                       &TForm105_arabic::Ouvrir1Click}) {
    f.services.answers = {Answer::Yes};
    f.services.save_answers = {std::nullopt};
    (w.*command)();
    QCOMPARE(w.editor()->text(), u("نص"));
    QVERIFY(w.is_modified());
  }
  // Open never reaches its open dialog once the save is cancelled, and no Untitled.Alg is created
  // in the working directory.
  QVERIFY(f.services.open_requests.empty());
  QVERIFY(!QFile::exists("Untitled.Alg"));
}

void TForm105ArabicTest::open_cases() {
  ArabicFixture f;
  TForm105_arabic& w = f.open();
  // Cancelled: nothing said.
  w.Ouvrir1Click();
  QVERIFY(f.services.messages.empty());
  QCOMPARE(f.services.open_requests.at(0).folder, f.installed("Qv_exemples/Arabic"));

  // A missing file is named.
  f.services.open_answers = {f.work("غائب.alg")};
  w.Ouvrir1Click();
  QCOMPARE(f.services.messages.at(0).text, u(" الملف ...\\غائب.algغير موجود"));

  // A UTF-8 file with a byte order mark: read, not modified, no last-file record.
  ArabicFixture::write(f.work("حساب.alg"), "\xEF\xBB\xBF" + crlf(kAlgorithm));
  f.services.open_answers = {f.work("حساب.alg")};
  w.set_trace_enabled(true);
  w.set_data_buttons_enabled(true, true);
  w.Ouvrir1Click();
  QCOMPARE(w.editor()->text(), u(kAlgorithm));
  QCOMPARE(w.current_file_name(), f.work("حساب.alg"));
  QCOMPARE(w.file_name_bar(), f.work("حساب.alg"));
  QVERIFY(!w.is_modified());
  QCOMPARE(w.status_panel(1), "");
  QVERIFY(!w.SpeedButton1->isEnabled());
  QVERIFY(!w.BitBtn_don_res->isEnabled());
  QVERIFY(!QFile::exists(f.installed("Qv_Tmp/Dernier_fichier.txt")));

  // Save writes UTF-8 lines ending with CR LF, without the mark.
  f.type(u("x"));
  w.Enregistrer1Click();
  QCOMPARE(ArabicFixture::read(f.work("حساب.alg")),
           crlf((QString::fromUtf8("x") + u(kAlgorithm)).toUtf8()));
  QVERIFY(!w.is_modified());
}

void TForm105ArabicTest::windows_1256_file_is_read_as_such() {
  ArabicFixture f;
  TForm105_arabic& w = f.open();
  // "اكتب(1)" and "نهاية" in Windows-1256.
  ArabicFixture::write(f.work("قديم.alg"), "\xC7\xDF\xCA\xC8(1)\r\n\xE4\xE5\xC7\xED\xC9\r\n");
  f.services.open_answers = {f.work("قديم.alg")};
  w.Ouvrir1Click();
  QCOMPARE(w.editor()->text(), u("اكتب(1)\nنهاية"));
  QVERIFY(w.is_modified());
  QCOMPARE(w.status_panel(1), u("معدل"));
  QCOMPARE(w.status_panel(3), u("قرئ الملف بترميز Windows-1256 وسيحفظ بترميز UTF-8"));
  w.Enregistrer1Click();
  QCOMPARE(ArabicFixture::read(f.work("قديم.alg")), crlf("اكتب(1)\nنهاية"));
}

void TForm105ArabicTest::save_as_keeps_the_file_name_bar() {
  ArabicFixture f;
  TForm105_arabic& w = f.open();
  f.type(u("نص"));
  f.services.save_answers = {f.work("أ.alg")};
  w.EnregistrerSous1Click();
  // Save As asks the dialog to confirm overwriting, unlike New. The name bar stays "Untitled.Alg"
  // while current_file_name takes the chosen path.
  QVERIFY(f.services.save_requests.at(0).confirm_overwrite);  // the dialog's own question
  QCOMPARE(ArabicFixture::read(f.work("أ.alg")), crlf("نص"));
  QCOMPARE(w.current_file_name(), f.work("أ.alg"));
  QCOMPARE(w.file_name_bar(), "Untitled.Alg");
  QVERIFY(!w.is_modified());

  // A named .txt file is confirmed first; No keeps it.
  ArabicFixture::write(f.work("ب.txt"), "old");
  f.services.open_answers = {f.work("ب.txt")};
  w.Ouvrir1Click();
  f.type(u("ن"));
  // Saving over a file with a .txt extension asks first, and No leaves the file untouched.
  f.services.answers = {Answer::No};
  w.Enregistrer1Click();
  QCOMPARE(f.services.messages.back().text, u(" حفظ كملف Txt"));
  QCOMPARE(ArabicFixture::read(f.work("ب.txt")), "old");
}

void TForm105ArabicTest::closing_with_a_cancelled_save_dialog_is_refused() {
  ArabicFixture f;
  TForm105_arabic& w = f.open();
  f.type(u("نص"));
  f.services.answers = {Answer::Yes};
  f.services.save_answers = {std::nullopt};
  // close() returns false when the save dialog is cancelled after Yes, so the window stays
  // visible.
  QVERIFY(!w.close());
  QCOMPARE(f.services.messages.at(0).text, u("حفظ الملف \"Untitled.Alg\" ?"));
  QVERIFY(w.isVisible());
  // Escape on the replace question keeps the file and the window.
  ArabicFixture::write(f.work("ج.alg"), "old");
  // Yes to the save question, then Cancel on the question about replacing the existing ج.alg,
  // refuses the close and keeps the file.
  f.services.answers = {Answer::Yes, Answer::Cancel};
  f.services.save_answers = {f.work("ج.alg")};
  QVERIFY(!w.close());
  QCOMPARE(ArabicFixture::read(f.work("ج.alg")), "old");
  // No closes and writes the options.
  f.services.answers = {Answer::No};
  QVERIFY(w.close());
  QVERIFY(QFile::exists(f.installed("Qv_editeur/options.txt")));
}

void TForm105ArabicTest::execute_hands_the_arabic_text_over_in_french() {
  ArabicFixture f;
  TForm105_arabic& w = f.open();
  w.editor()->load_text(u(kAlgorithm));
  // The verdict "1 0" ends the run without a message. The tool gets the last argument "Ar" and
  // runs in Qv_Tmp.
  f.services.program_scripts.push_back(f.tool("1 0\r\n\r\n"));
  w.b4Click();
  QCOMPARE(f.services.programs_run.size(), std::size_t{1});
  const Run& run = f.services.programs_run.front();
  QCOMPARE(run.arguments.last(), "Ar");
  QCOMPARE(run.working_folder, f.installed("Qv_Tmp"));
  // The Arabic text is written unchanged, with CR LF, to Qv_Tmp/Arabic. Its French keyword form
  // goes to Qv_Tmp/F_A_X, starting with SOIENT and holding DEBUT and LIRE(.
  QCOMPARE(ArabicFixture::read(f.installed("Qv_Tmp/Arabic")), crlf(kAlgorithm));
  const QByteArray french = ArabicFixture::read(f.installed("Qv_Tmp/F_A_X"));
  QVERIFY2(french.startsWith("SOIENT\r\n") && french.contains("\r\nDEBUT\r\n") &&
               french.contains("LIRE("),
           french.constData());
  QVERIFY(f.services.messages.empty());
  // After b4Click only the data and results button is enabled. b2Click additionally enables
  // SpeedButton1 and the data simulation button.
  QVERIFY(w.BitBtn_don_res->isEnabled());
  QVERIFY(!w.SpeedButton1->isEnabled());

  f.services.program_scripts.push_back(f.tool("1 0\r\n\r\n"));
  w.b2Click();
  QVERIFY(w.SpeedButton1->isEnabled());
  QVERIFY(w.BitBtn_don_sim->isEnabled());
}

void TForm105ArabicTest::verdict_line_is_selected_in_a_mixed_text() {
  ArabicFixture f;
  TForm105_arabic& w = f.open();
  const QString text = u("ليكن\n   x، عدد : صحيح؛\nبداية\n   اكتب('Tesmir'، عدد)\nنهاية");
  w.editor()->load_text(text);
  f.services.program_scripts.push_back(f.tool("4 4\r\nmessage\r\n"));
  w.b4Click();
  const QTextCursor cursor = w.editor()->textCursor();
  QCOMPARE(cursor.selectedText(), u("   اكتب('Tesmir'، عدد)"));
  QCOMPARE(cursor.block().blockNumber(), 3);
  QVERIFY(w.editor()->hasFocus());
  QCOMPARE(f.services.messages.at(0).text, u("خطأ قيد التشغيل : \rmessage"));
  QCOMPARE(w.status_panel(0), "4 : 23");
  // A line past the end selects nothing.
  f.services.program_scripts.push_back(f.tool("2 40\r\nm\r\n"));
  w.b4Click();
  // The second verdict's message is reported with a different prefix from the first, followed by
  // the tool's message text.
  QCOMPARE(f.services.messages.at(1).text, u("خطأ في الترجمة : \rm"));
}

void TForm105ArabicTest::indentation_keeps_the_users_identifiers() {
  ArabicFixture f;
  // IndentStep is set before open(), because the window reads the context when it is built.
  f.context.options.IndentStep = 2;
  TForm105_arabic& w = f.open();
  ArabicFixture::write(f.work("حساب.alg"), crlf(kAlgorithm));
  f.services.open_answers = {f.work("حساب.alg")};
  // The file is opened first so the indented result has a current file to save into. The text is
  // then re-indented by hand with single blanks.
  w.Ouvrir1Click();
  w.editor()->setPlainText(u(kAlgorithm).replace("   ", " "));
  const QString fax = f.installed("Qv_Tmp/F_A_X");
  // The indenter: lines indented again, a blank line left behind.
  f.services.answers = {Answer::Yes};
  // This stands in for the indenter. It puts six blanks after every line start that began with a
  // blank and leaves an extra blank line at the end.
  f.services.program_scripts.push_back(f.tool("1 0\r\n\r\n", [fax] {
    QByteArray text = ArabicFixture::read(fax);
    text.replace("\r\n ", "\r\n      ");
    ArabicFixture::write(fax, text + "\r\n");
  }));
  w.b3Click();
  // Only the Yes question is recorded, with no error. The editor gets the new indentation with the
  // Arabic names restored and no trailing blank line, and the file is saved, so the text is
  // unmodified.
  QCOMPARE(f.services.messages.size(), std::size_t{1});  // the question only
  QCOMPARE(w.editor()->text(), u(kAlgorithm).replace("   ", "      "));
  QVERIFY(!w.is_modified());
  QCOMPARE(ArabicFixture::read(f.work("حساب.alg")),
           crlf(u(kAlgorithm).replace("   ", "      ").toUtf8()));
}

void TForm105ArabicTest::indentation_that_loses_a_name_leaves_the_text() {
  ArabicFixture f;
  TForm105_arabic& w = f.open();
  w.editor()->load_text(u(kAlgorithm));
  const QString fax = f.installed("Qv_Tmp/F_A_X");
  f.services.answers = {Answer::Yes};
  f.services.program_scripts.push_back(f.tool("1 0\r\n\r\n", [fax] {
    // The indenter loses the line that writes: the names no longer pair up.
    QList<QByteArray> lines = ArabicFixture::read(fax).split('\n');
    lines.removeIf([](const QByteArray& line) { return line.contains("ECRIRE"); });
    const QByteArray text = lines.join('\n');
    ArabicFixture::write(fax, text);
  }));
  w.b3Click();
  QCOMPARE(w.editor()->text(), u(kAlgorithm));
  QCOMPARE(f.services.messages.size(), std::size_t{2});
  QVERIFY(f.services.messages.back().text.startsWith(u("خطأ في بناء الجملة : \r")));
  QCOMPARE(f.services.messages.back().kind, MessageKind::Error);
}

void TForm105ArabicTest::indentation_error_drops_the_selection() {
  ArabicFixture f;
  TForm105_arabic& w = f.open();
  w.editor()->load_text(u(kAlgorithm));
  f.services.answers = {Answer::Yes};
  // The verdict "3 2" names an error. The window reports it but leaves no selection, with the
  // caret in block 1.
  f.services.program_scripts.push_back(f.tool("3 2\r\nmessage\r\n"));
  w.b3Click();
  QCOMPARE(f.services.messages.back().text, u("خطأ في بناء الجملة : \rmessage"));
  QVERIFY(!w.editor()->textCursor().hasSelection());
  QCOMPARE(w.editor()->textCursor().blockNumber(), 1);
  QCOMPARE(w.editor()->text(), u(kAlgorithm));
}

void TForm105ArabicTest::print_goes_through_the_arabic_print_window() {
  ArabicFixture f;
  TForm_imprimer_arabe printing;
  TForm105_arabic& w = f.open();
  // The window prints through the print window it is given. The print script switches the printer
  // to PDF output so a real file proves that printing ran.
  w.set_print_window(&printing);
  w.editor()->load_text(u(kAlgorithm));
  const QString pdf = f.work("out.pdf");
  f.services.print_scripts.push_back([pdf](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  w.print1Click();
  QCOMPARE(printing.RichMemo1->toPlainText(), u(kAlgorithm));
  QVERIFY(QFileInfo(pdf).size() > 0);
}

void TForm105ArabicTest::convert_checks_then_offers_english_or_french() {
  ArabicFixture f;
  TForm_imprimer_arabe printing;
  // The conversion chain is built bottom up: the print window feeds the conversion window, which
  // feeds the language choice handed to the editor window.
  TForm_conversion conversion(f.context, f.services, printing);
  TForm_choix_langage choice(f.context, f.services, conversion);
  TForm105_arabic& w = f.open();
  w.conversion_choice = &choice;
  w.editor()->load_text(u(kAlgorithm));
  w.set_trace_enabled(true);
  // Cancel: nothing started.
  f.services.answers = {Answer::Cancel};
  w.SpeedButton11Click();
  QCOMPARE(f.services.messages.at(0).text,
           u("يتم أولا تنفيذ المترجم.\r إذا لم يوجد خطأ يتم تحويل البرنامج $إلى الإنجليزية أو "
             "الفرنسية"));
  QVERIFY(f.services.programs_run.empty());
  QVERIFY(!w.SpeedButton1->isEnabled());
  // A compile error selects its line; success shows the choice on the Arabic text.
  f.services.answers = {Answer::Ok};
  f.services.program_scripts.push_back(f.tool("2 3\r\nm\r\n"));
  w.SpeedButton11Click();
  QCOMPARE(f.services.messages.back().text, u("خطأ في بناء كلمة : \r m"));
  QCOMPARE(w.editor()->textCursor().selectedText(), u("بداية"));
  QCOMPARE(f.services.programs_run.back().arguments.last(), "Ar");
  f.services.answers = {Answer::Ok};
  // A clean compile shows only the language choice dialog.
  f.services.program_scripts.push_back(f.tool("1 0\r\n\r\n"));
  w.SpeedButton11Click();
  QCOMPARE(f.services.dialogs_shown, (std::vector<QString>{"TForm_choix_langage"}));
}

void TForm105ArabicTest::window_set_gives_it_the_results_and_dialogs() {
  ArabicFixture f;
  WindowSet set(f.context, f.services);
  set.set_language(InterfaceLanguage::Arabic);
  TForm105_arabic* w = nullptr;
  // The window set builds every window. The Arabic one is found by qobject_cast, and the last
  // match is kept.
  for (QWidget* window : set.windows())
    if (auto* arabic = qobject_cast<TForm105_arabic*>(window)) w = arabic;
  QVERIFY(w != nullptr);
  w->show();
  // Data / Results after a run shows the results window in Arabic.
  w->editor()->load_text(u(kAlgorithm));
  f.services.program_scripts.push_back(f.tool("1 0\r\n\r\n"));
  w->b4Click();
  QVERIFY(w->run_controls.data_results);
  // After a run, the data and results button shows TForm7 and sets ResultsMode to 1 in the shared
  // options.
  w->BitBtn_don_res->click();
  QCOMPARE(f.services.dialogs_shown.back(), "TForm7");
  QCOMPARE(f.context.options.ResultsMode, 1);
  // Go to line: the shared dialog moves the caret of the rich text area.
  f.services.dialog_scripts.push_back([](QDialog& d) {
    d.findChild<QSpinBox*>()->setValue(3);
    return int{QDialog::Accepted};
  });
  w->findChild<QAction*>("Allerlaligne1")->trigger();
  QCOMPARE(f.services.dialogs_shown.back(), "TAllerLigneDlg");
  QCOMPARE(w->editor()->textCursor().blockNumber(), 2);
}

void TForm105ArabicTest::long_mixed_lines_and_foreign_letters_are_kept() {
  ArabicFixture f;
  TForm105_arabic& w = f.open();
  // A very long line mixing Arabic and Latin words, and letters outside the alphabet (Persian
  // peh and gaf, a vowel mark).
  QString line;
  // Each repetition is 10 characters, so the line holds 50,000 characters.
  for (int i = 0; i < 5000; ++i) line += u("كلمة word ");
  const QString text = u("ليكن\n   پگاه، عَدد : صحيح؛\n") + line + u("\nنهاية");
  w.editor()->load_text(text);
  f.services.save_answers = {f.work("طويل.alg")};
  // With no current file, saving goes through the save dialog. The file must keep the Persian
  // letters and the vowel mark byte for byte.
  w.Enregistrer1Click();
  QCOMPARE(ArabicFixture::read(f.work("طويل.alg")), crlf(text.toUtf8()));
  f.services.program_scripts.push_back(f.tool("2 3\r\nm\r\n"));
  w.b4Click();
  QCOMPARE(w.editor()->textCursor().selectedText(), line);
  // The verdict selects the long third line. The caret at its end reads "3 : 50001".
  QCOMPARE(w.status_panel(0), QStringLiteral("3 : %1").arg(line.size() + 1));
  // The hand-off keeps the line whole; a letter outside the alphabet becomes "&", the vowel
  // mark is dropped.
  const QByteArray french = ArabicFixture::read(f.installed("Qv_Tmp/F_A_X"));
  const QList<QByteArray> lines = french.split('\n');
  // The four lines end with CR LF, so splitting on "\n" gives five pieces, the last one empty.
  QCOMPARE(lines.size(), 5);
  // The two Persian letters each become "&". The long line exceeds 25,000 bytes, the size of its
  // "word " parts alone, so the Arabic words are kept too.
  QVERIFY2(lines[1].contains("&&"), lines[1].constData());
  QVERIFY(lines[2].size() > 5000 * 5);
  QCOMPARE(w.editor()->text(), text);
}

void TForm105ArabicTest::caret_panel_reads_line_then_column_from_the_right() {
  ArabicFixture f;
  TForm105_arabic& w = f.open();
  auto* panel = w.findChild<QLabel*>(QStringLiteral("StatusBar1_Panel0"));
  // Line 1, column 888888: read from the right, the wide column comes last, on the left.
  w.set_status_panel(0, QStringLiteral("1 : 888888"));
  const QImage image = panel->grab().toImage();
  // Dark pixels, with gray below 128, are counted per column inside a 3-pixel margin so the frame
  // is ignored.
  QList<int> ink;  // dark pixels per column inside the frame
  for (int x = 3; x < image.width() - 3; ++x) {
    int dark = 0;
    for (int y = 3; y < image.height() - 3; ++y) dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    ink << dark;
  }
  qsizetype first = 0;
  while (first < ink.size() && ink[first] == 0) ++first;
  QVERIFY2(first < ink.size(), "the panel shows nothing");
  // The forward scan found an inked column, so the backward scan stops at or after it.
  qsizetype last = ink.size() - 1;
  while (ink[last] == 0) --last;
  // The ink in the leftmost and rightmost thirds of the inked span is compared. The six eights
  // outweigh "1 :", so more ink on the left means the column is drawn on the left and the text
  // reads from the right.
  const qsizetype third = (last - first + 1) / 3;
  int left = 0;
  int right = 0;
  for (qsizetype i = 0; i < third; ++i) {
    left += ink[first + i];
    right += ink[last - i];
  }
  QVERIFY2(left > right, "the panel reads left to right");
  QCOMPARE(w.status_panel(0), QStringLiteral("1 : 888888"));
}

// QTEST_MAIN builds the application and runs the test object. The moc include is needed because
// Q_OBJECT is declared in this source file.
QTEST_MAIN(TForm105ArabicTest)
#include "tform105_arabic_qtest.moc"

void TForm105ArabicTest::translation_buttons_rename_then_select_the_error_line() {
  ArabicFixture f;
  WindowSet set(f.context, f.services);
  set.set_language(InterfaceLanguage::Arabic);
  TForm105_arabic* w = nullptr;
  for (QWidget* window : set.windows())
    if (auto* arabic = qobject_cast<TForm105_arabic*>(window)) w = arabic;
  QVERIFY(w != nullptr);
  w->show();
  const QString text = u("ليكن\n   x، عدد : صحيح؛\nبداية\n   اكتب('Tesmir'، عدد)\nنهاية");
  w->editor()->load_text(text);
  // Trace is enabled so the test can see that a failed compile check leaves SpeedButton1 disabled.
  w->set_trace_enabled(true);
  // Vers C: the compile check fails on line 4, which is selected in the Arabic text.
  f.services.program_scripts.push_back(f.tool("4 4\r\nmessage\r\n"));
  w->BitBtn2->click();
  QVERIFY(!w->SpeedButton1->isEnabled());
  QVERIFY(f.services.programs_run.back().program.endsWith("qv_Compiler/compiler"));
  QCOMPARE(w->editor()->textCursor().selectedText(), u("   اكتب('Tesmir'، عدد)"));
  // Vers PASCAL: the algorithm compiles, the renaming window is shown and cancelled, so no
  // translator is started.
  f.services.program_scripts.push_back(f.tool("1 0\r\nPas d'erreur\r\n"));
  w->BitBtn1->click();
  QCOMPARE(f.services.dialogs_shown.back(), "TForm_renommer");
  QCOMPARE(f.services.programs_run.size(), size_t{2});
}
