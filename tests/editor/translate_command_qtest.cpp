// "Vers C" from the Latin editing window, with scripted programs: the hand-off file, the two
// command lines, every verdict and failure, the error line selected, and the target program
// window filled (with English names for the English interface).

#include <QLabel>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QtTest/QtTest>

#include "editor/conversion/keyword_converter.h"
#include "editor/shell/translation_command.h"
#include "editor/viewers/tform4.h"
#include "editor_window_fixture.h"

using namespace tesmir;
using namespace tesmir::editor;
using tesmir::editor::testing_support::EditorWindowFixture;
using ProgramEnd = EditorServices::ProgramEnd;
using ProgramRun = EditorServices::ProgramRun;

namespace {

const QString kFrench =
    QStringLiteral("SOIT L UNE LISTE DE ENTIERS;\nDEBUT\n  CREER_LISTE(L, [1, 2])\nFIN");
const QString kEnglish =
    QStringLiteral("LET L BE A LIST OF INTEGERS;\nBEGIN\n  CREATE_LIST(L, [1, 2])\nEND");
// kFrench as the command must write it to Qv_Tmp/F_A_X: each line ends in CR LF, the last one too.
const QByteArray kFrenchHandOff =
    "SOIT L UNE LISTE DE ENTIERS;\r\nDEBUT\r\n  CREER_LISTE(L, [1, 2])\r\nFIN\r\n";
// Translator output placed in Prog_c.txt; in English the header words and the names are rewritten
// before display, so Creer_liste_ becomes Create_list_.
const QByteArray kProgram =
    "/**       C o n v e r s i o n   Ormel vers C (Standard)        **/\r\n"
    "void Creer_liste_(void);\r\n"
    "int main(void) { Creer_liste_(); return 0; }\r\n";
// Verdict file content that lets the command go on: first line "1 0", then the message; every
// other verdict in these tests stops the command.
const QByteArray kSuccess = "1 0\r\nPas d'erreur";

// Editor window fixture that owns a TForm4, makes it the window's target for translated programs,
// and loads the algorithm matching the interface language.
struct TranslateFixture : EditorWindowFixture {
  // Held by the fixture so it outlives the command that shows it through the dialog scripts.
  std::unique_ptr<TForm4> target;
  // What the target window held when the command showed it.
  QString shown_title, shown_panel, shown_program, shown_algorithm;

  // French unless a test asks for the English interface, which also switches the loaded algorithm
  // to kEnglish.
  explicit TranslateFixture(InterfaceLanguage language = InterfaceLanguage::French)
      : EditorWindowFixture(language) {
    target = std::make_unique<TForm4>(context, services);
    TForm105& w = open_window();
    w.set_target_window(target.get());
    w.editor()->load_text(language == InterfaceLanguage::English ? kEnglish : kFrench);
  }

  // A started program that leaves these files in Qv_Tmp and ends with this code.
  void program(QList<QPair<QString, QByteArray>> files, int exit_code = 0) {
    // Each call queues one program script. The tests queue the compile check's script first and
    // the translator's second, and rely on them answering the starts in that order.
    const QString tmp = installed(QStringLiteral("Qv_Tmp/"));
    services.program_scripts.push_back([tmp, files, exit_code](const ProgramRun&) {
      for (const auto& [name, bytes] : files) write(tmp + name, bytes);
      // Reports a run that ended with exit_code, unlike the default ProgramEnd{} that the verdict
      // rows use for a program that cannot start.
      return ProgramEnd{true, true, exit_code};
    });
  }

  // Queues a dialog script that records what the TForm4 shows, then closes it and reports
  // Rejected.
  void expect_target_window() {
    services.dialog_scripts.push_back([this](QDialog& dialog) {
      // A reference dynamic_cast throws std::bad_cast if the command shows any other dialog type.
      auto& t = dynamic_cast<TForm4&>(dialog);
      t.show();
      shown_title = t.windowTitle();
      shown_panel = t.Panel1->text();
      shown_program = t.program_text();
      shown_algorithm = t.algorithm_text();
      // Answers the target window's closing question, the message that the French test counts as
      // the second one.
      services.answers.push_back(Answer::No);
      t.close();
      return QDialog::Rejected;
    });
  }

  // BitBtn2 is the C translation; the Pascal tests click BitBtn1 instead.
  void translate() { window->BitBtn2->click(); }

  // Where the command marks an error line; empty when no line was selected.
  QString selected() const { return window->editor()->selectedText(); }
};

}  // namespace

class TranslateCommandTest : public QObject {
  Q_OBJECT

 private slots:
  void frenchTranslationShowsTheProgram();
  void englishTranslationRewritesNamesAndConvertsTheHandOff();
  void pascalTranslationUsesThePascalTranslator();
  void pascalEnglishRewriting();
  void cancelStartsNothing();
  void verdicts_data();
  void verdicts();
  void savedAlgorithmRunsInItsFolder();
  void errorLineSelection_data();
  void errorLineSelection();
};

// Runs a full French C translation with both programs succeeding, then checks every visible
// effect.
void TranslateCommandTest::frenchTranslationShowsTheProgram() {
  TranslateFixture f;
  f.window->SpeedButton1->setEnabled(true);
  QVERIFY(f.window->BitBtn2->isEnabled());
  // An earlier Prog_c.txt is already there, so the shown text proves that the translator's new
  // file was the one read.
  f.write(f.installed(QStringLiteral("Qv_Tmp/Prog_c.txt")), "an earlier translation");
  // Compile check: it writes only a success verdict. The next script is the translator, which
  // writes a verdict and the program.
  f.program({{"f_erreur.txt", kSuccess}});
  f.program({{"f_erreur.txt", kSuccess}, {"Prog_c.txt", kProgram}});
  f.expect_target_window();
  f.translate();

  // The command disables SpeedButton1 even though it was enabled before.
  QVERIFY(!f.window->SpeedButton1->isEnabled());
  QCOMPARE(f.services.messages[0].text,
           QStringLiteral("Le programme est d'abord compilé \rS'il n y a pas d'erreur, il est "
                          "traduit vers C"));
  QCOMPARE(f.services.messages[0].kind, MessageKind::Confirmation);
  QCOMPARE(f.services.messages[0].buttons, buttons::kOk | buttons::kCancel);

  // kFrench converted to CR LF lines with a final line break.
  QCOMPARE(f.read(f.installed(QStringLiteral("Qv_Tmp/F_A_X"))), kFrenchHandOff);
  QCOMPARE(f.services.programs_run.size(), std::size_t{2});
  const QString hand_off = f.installed(QStringLiteral("Qv_Tmp/F_A_X"));
  QCOMPARE(f.services.programs_run[0].program, f.installed(QStringLiteral("qv_Compiler/compiler")));
  // Both programs get the same hand-off path and "Fr" for the French interface.
  QCOMPARE(f.services.programs_run[0].arguments, (QStringList{hand_off, QStringLiteral("Fr")}));
  // No file is saved yet, so the programs run in Qv_Tmp; savedAlgorithmRunsInItsFolder covers a
  // saved file.
  QCOMPARE(f.services.programs_run[0].working_folder, f.installed(QStringLiteral("Qv_Tmp")));
  QCOMPARE(f.services.programs_run[1].program, f.installed(QStringLiteral("qv_c/qv_vers_c")));
  QCOMPARE(f.services.programs_run[1].arguments, (QStringList{hand_off, QStringLiteral("Fr")}));

  // Exactly one dialog was shown; no error dialog came before the target window.
  QCOMPARE(QList<QString>(f.services.dialogs_shown.begin(), f.services.dialogs_shown.end()),
           QList<QString>{QStringLiteral("TForm4")});
  QCOMPARE(f.shown_title, QStringLiteral("Conversion Ormel vers C"));
  QCOMPARE(f.shown_panel, QStringLiteral("Conversion Ormel vers C"));
  // The three CR LF lines become LF lines, and chopped(1) drops the final "\n", so the last line
  // has no break.
  QCOMPARE(f.shown_program,
           QString::fromUtf8(kProgram).replace(QStringLiteral("\r\n"), "\n").chopped(1));
  QCOMPARE(f.shown_algorithm, kFrench);
  // The closing question of the target window was the only other message.
  QCOMPARE(f.services.messages.size(), std::size_t{2});
}

// Same run from the English interface: the English text is saved, converted to French keywords for
// the programs, and the output names are turned back into English.
void TranslateCommandTest::englishTranslationRewritesNamesAndConvertsTheHandOff() {
  TranslateFixture f(InterfaceLanguage::English);
  f.program({{"f_erreur.txt", kSuccess}});
  f.program({{"f_erreur.txt", kSuccess}, {"Prog_c.txt", kProgram}});
  f.expect_target_window();
  f.translate();
  QCOMPARE(f.services.messages.at(0).text,
           QStringLiteral("The programm is first compiled \rIf no error, it is traduced to C"));
  QCOMPARE(
      f.read(f.installed(QStringLiteral("Qv_Tmp/English"))),
      QByteArray("LET L BE A LIST OF INTEGERS;\r\nBEGIN\r\n  CREATE_LIST(L, [1, 2])\r\nEND\r\n"));
  // The hand-off file is the English file through the keyword converter.
  QCOMPARE(f.read(f.installed(QStringLiteral("Qv_Tmp/F_A_X"))),
           QByteArray::fromStdString(conversion::convert_text(
               {KeywordVersion::English, KeywordVersion::French}, kEnglish.toStdString())));
  // Guards against both sides of the comparison above being unconverted English; text starting
  // with "LET" fails here.
  QVERIFY(f.read(f.installed(QStringLiteral("Qv_Tmp/F_A_X"))).startsWith("SOI"));
  QCOMPARE(f.services.programs_run.size(), std::size_t{2});
  // The translator is told "An" for the English interface; the compile check's arguments are not
  // checked here.
  QCOMPARE(f.services.programs_run[1].arguments.at(1), QStringLiteral("An"));
  QCOMPARE(f.shown_title, QStringLiteral("Conversion Ormel to C"));
  QCOMPARE(f.shown_program,
           QStringLiteral("/**       T r a n s l a t i o n   Ormel to C (Standard)        **/\n"
                          "void Create_list_(void);\n"
                          "int main(void) { Create_list_(); return 0; }"));
  QCOMPARE(f.shown_algorithm, kEnglish);
}

// Pascal translation: BitBtn1 starts qv_pascal/qv_vers_pascal, and its output is read from
// Prog_Pascal.txt instead of Prog_c.txt.
void TranslateCommandTest::pascalTranslationUsesThePascalTranslator() {
  TranslateFixture f;
  f.window->SpeedButton1->setEnabled(true);
  QVERIFY(f.window->BitBtn1->isEnabled());
  const QByteArray program = "PROGRAM Mon_programme;\r\nbegin\r\nend.\r\n";
  f.program({{"f_erreur.txt", kSuccess}});
  f.program({{"f_erreur.txt", kSuccess}, {"Prog_Pascal.txt", program}});
  f.expect_target_window();
  f.window->BitBtn1->click();

  QVERIFY(!f.window->SpeedButton1->isEnabled());
  QCOMPARE(f.services.messages.at(0).text,
           QStringLiteral("Le programme est d'abord compilé \rS'il n y a pas d'erreur, il est "
                          "traduit vers Pascal"));
  QCOMPARE(f.services.programs_run.size(), std::size_t{2});
  QCOMPARE(f.services.programs_run[1].program,
           f.installed(QStringLiteral("qv_pascal/qv_vers_pascal")));
  QCOMPARE(f.services.programs_run[1].arguments,
           (QStringList{f.installed(QStringLiteral("Qv_Tmp/F_A_X")), QStringLiteral("Fr")}));
  QCOMPARE(f.shown_title, QStringLiteral("Conversion Ormel vers PASCAL"));
  QCOMPARE(f.shown_panel, QStringLiteral("Conversion Ormel vers PASCAL"));
  // Shown with CR LF turned into LF and the final break dropped; no header text is rewritten in
  // French.
  QCOMPARE(f.shown_program, QStringLiteral("PROGRAM Mon_programme;\nbegin\nend."));
}

// Traced rewrites: Mon_programme becomes My_program, Piles becomes Stacks, CREER_LISTE_1 becomes
// Create_list_1, and ^.Champ1 becomes ^.Field1.
void TranslateCommandTest::pascalEnglishRewriting() {
  TranslateFixture f(InterfaceLanguage::English);
  // The Pascal rules: upper-case keyword prefixes and the "^Champ" field names too.
  const QByteArray program =
      "PROGRAM Mon_programme;\r\n{ Piles }\r\nCREER_LISTE_1(l^.Champ1);\r\nend.\r\n";
  f.program({{"f_erreur.txt", kSuccess}});
  f.program({{"f_erreur.txt", kSuccess}, {"Prog_Pascal.txt", program}});
  f.expect_target_window();
  f.window->BitBtn1->click();
  QCOMPARE(
      f.services.messages.at(0).text,
      QStringLiteral("The programm is first compiled \rIf no error, it is traduced to Pascal"));
  QCOMPARE(f.shown_title, QStringLiteral("Conversion Ormel to PASCAL"));
  QCOMPARE(f.shown_program, QStringLiteral("PROGRAM My_program;\n{ Stacks }\n"
                                           "Create_list_1(l^.Field1);\nend."));
}

// Cancel on the confirmation leaves everything as it was: no start, no dialog, and no hand-off
// write.
void TranslateCommandTest::cancelStartsNothing() {
  TranslateFixture f;
  f.write(f.installed(QStringLiteral("Qv_Tmp/F_A_X")), "untouched");
  f.services.answers = {Answer::Cancel};
  f.translate();
  QCOMPARE(f.services.messages.size(), std::size_t{1});
  QVERIFY(f.services.programs_run.empty());
  QVERIFY(f.services.dialogs_shown.empty());
  QCOMPARE(f.read(f.installed(QStringLiteral("Qv_Tmp/F_A_X"))), QByteArray("untouched"));
}

// Each row: how the compile check and the translator end, then the one message that follows
// the confirmation, its picture, the line selected, and how many programs were started.
void TranslateCommandTest::verdicts_data() {
  // Each column's -1 means no script is queued for that program.
  QTest::addColumn<int>("check_exit");  // -1: the program cannot start
  QTest::addColumn<QByteArray>("check_verdict");
  QTest::addColumn<int>("translate_exit");
  QTest::addColumn<QByteArray>("translate_verdict");
  QTest::addColumn<bool>("writes_program");
  QTest::addColumn<QString>("message");
  // Picture variant of the error message: 5 for the generic unknown error, 2 for errors reported
  // through a verdict.
  QTest::addColumn<int>("picture");
  QTest::addColumn<QString>("selected");
  QTest::addColumn<int>("started");

  const QString unknown = QStringLiteral("Erreur inconnue");
  // No script is queued, yet the single start attempt is still counted and the translator is never
  // tried.
  QTest::newRow("compiler missing")
      << -1 << QByteArray() << 0 << QByteArray() << false << unknown << 5 << QString() << 1;
  // A nonzero exit fails the check even when the verdict reads success.
  QTest::newRow("compiler exit 1")
      << 1 << kSuccess << 0 << QByteArray() << false << unknown << 5 << QString() << 1;
  // No verdict is written, so the stale one written at the start of verdicts() must not be taken
  // as success.
  QTest::newRow("compiler leaves no verdict")
      << 0 << QByteArray() << 0 << QByteArray() << false << unknown << 5 << QString() << 1;
  QTest::newRow("compiler verdict garbled")
      << 0 << QByteArray("x y\r\n") << 0 << QByteArray() << false << unknown << 5 << QString() << 1;
  QTest::newRow("syntax error") << 0 << QByteArray("2 3\r\nIdentificateur non declare") << 0
                                << QByteArray() << false
                                << QStringLiteral(
                                       "Erreur syntaxique : \rIdentificateur non declare")
                                << 2 << QStringLiteral("  CREER_LISTE(L, [1, 2])") << 1;
  QTest::newRow("translator missing")
      << 0 << kSuccess << -1 << QByteArray() << false << unknown << 5 << QString() << 2;
  // Exit code 3 fails the run even though a success verdict and a program were both written.
  QTest::newRow("translator crashed")
      << 0 << kSuccess << 3 << kSuccess << true << unknown << 5 << QString() << 2;
  // The stale Prog_c.txt from the test setup must not be shown as if this run had produced it.
  QTest::newRow("translator leaves no program")
      << 0 << kSuccess << 0 << kSuccess << false << unknown << 5 << QString() << 2;
  QTest::newRow("construct refused")
      << 0 << kSuccess << 0 << QByteArray("2 1\r\nConstruction non traduite : CREER_ARM") << false
      << QStringLiteral("Erreur lors de la traduction") << 2
      << QStringLiteral("SOIT L UNE LISTE DE ENTIERS;") << 2;
}

void TranslateCommandTest::verdicts() {
  QFETCH(int, check_exit);
  QFETCH(QByteArray, check_verdict);
  QFETCH(int, translate_exit);
  QFETCH(QByteArray, translate_verdict);
  QFETCH(bool, writes_program);
  QFETCH(QString, message);
  QFETCH(int, picture);
  QFETCH(QString, selected);
  QFETCH(int, started);

  TranslateFixture f;
  // Verdicts and programs of an earlier command are never read.
  f.write(f.installed(QStringLiteral("Qv_Tmp/f_erreur.txt")), kSuccess);
  f.write(f.installed(QStringLiteral("Qv_Tmp/Prog_c.txt")), kProgram);
  QList<QPair<QString, QByteArray>> check_files;
  if (!check_verdict.isEmpty()) check_files.push_back({"f_erreur.txt", check_verdict});
  if (check_exit >= 0) f.program(check_files, check_exit);
  // The translator's script is queued only when the check passes; otherwise the command must stop
  // after one start.
  if (check_exit == 0 && check_verdict == kSuccess) {
    QList<QPair<QString, QByteArray>> files;
    if (!translate_verdict.isEmpty()) files.push_back({"f_erreur.txt", translate_verdict});
    if (writes_program) files.push_back({"Prog_c.txt", kProgram});
    if (translate_exit >= 0) {
      f.program(files, translate_exit);
    } else {
      // The program cannot start, yet the compile check's verdict is still there.
      f.services.program_scripts.push_back([](const ProgramRun&) { return ProgramEnd{}; });
    }
  }
  f.translate();

  // One start for a failed check, two once the translator is reached.
  QCOMPARE(static_cast<int>(f.services.programs_run.size()), started);
  QVERIFY(f.services.dialogs_shown.empty());
  // The confirmation plus exactly one error message; no target window appears.
  QCOMPARE(f.services.messages.size(), std::size_t{2});
  QCOMPARE(f.services.messages[1].text, message);
  QCOMPARE(f.services.messages[1].kind, MessageKind::Error);
  QCOMPARE(f.services.messages[1].buttons, buttons::kOk);
  QCOMPARE(f.services.messages[1].picture_variant, picture);
  QCOMPARE(f.selected(), selected);
}

// Opens a saved .Alg file through Ouvrir1Click; both programs then run in that file's folder
// instead of Qv_Tmp.
void TranslateCommandTest::savedAlgorithmRunsInItsFolder() {
  TranslateFixture f;
  const QString path = f.work(QStringLiteral("liste.Alg"));
  f.write(path, kFrenchHandOff);
  f.services.open_answers = {path};
  f.window->Ouvrir1Click();
  QCOMPARE(f.window->current_file_name(), path);
  f.program({{"f_erreur.txt", kSuccess}});
  f.program({{"f_erreur.txt", kSuccess}, {"Prog_c.txt", kProgram}});
  f.expect_target_window();
  f.translate();
  QCOMPARE(f.services.programs_run.size(), std::size_t{2});
  for (const ProgramRun& run : f.services.programs_run)
    QCOMPARE(run.working_folder, QFileInfo(path).absolutePath());
}

// Line numbers start at 1: 1 and 4 select the first and last of kFrench's four lines, while 0, 5
// and negatives select nothing.
void TranslateCommandTest::errorLineSelection_data() {
  QTest::addColumn<int>("line");
  QTest::addColumn<QString>("selected");
  QTest::newRow("first line") << 1 << QStringLiteral("SOIT L UNE LISTE DE ENTIERS;");
  QTest::newRow("last line") << 4 << QStringLiteral("FIN");
  QTest::newRow("line 0") << 0 << QString();
  QTest::newRow("after the last line") << 5 << QString();
  QTest::newRow("negative") << -3 << QString();
}

void TranslateCommandTest::errorLineSelection() {
  QFETCH(int, line);
  QFETCH(QString, selected);
  TranslateFixture f;
  // A non-empty selection is set first, so the empty expected results show that select_error_line
  // leaves nothing selected for invalid lines.
  f.window->editor()->setSelection(0, 0, 0, 4);
  f.window->editor()->setCursorPosition(1, 0);
  // Called directly on the editing area, without running any program.
  select_error_line(f.window->editing_area(), line);
  QCOMPARE(f.selected(), selected);
}

QTEST_MAIN(TranslateCommandTest)
#include "translate_command_qtest.moc"
