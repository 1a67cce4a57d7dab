// Execute and simulate from the Latin editing window, with a scripted executer: the hand-off
// files, the executer's arguments and folder, every outcome of a run, the message and the
// selected line, and the controls each outcome leaves usable.

#include <QtTest/QtTest>

#include "editor/shell/run_commands.h"
#include "editor_window_fixture.h"

using namespace tesmir;
using namespace tesmir::editor;
using tesmir::editor::testing_support::EditorWindowFixture;
using End = EditorServices::ProgramEnd;
using Run = EditorServices::ProgramRun;

namespace {

// Lines end in bare LF here. The hand-off file is expected with CRLF after every line, including
// the last.
const QString kAlgorithm = QStringLiteral("ALGORITHME essai\nDEBUT\n  ECRIRE(1)\nFIN");

// The executer as a script: leaves `verdict` (unless null) in Qv_Tmp and ends with `end`.
std::function<End(const Run&)> executer(const QString& tmp, const char* verdict,
                                        End end = {true, true, 0}) {
  // tmp and end are captured by copy. verdict is a pointer, so it must outlive the script; the
  // string literals used here do.
  return [tmp, verdict, end](const Run&) {
    // Leaves the verdict in f_erreur.txt in the given folder before the run ends, as a real
    // executer would.
    if (verdict != nullptr) EditorWindowFixture::write(tmp + "/f_erreur.txt", verdict);
    return end;
  };
}

}  // namespace

class RunCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void controls_follow_each_outcome_row();
  void execute_and_simulate_hand_the_algorithm_over();
  void english_text_reaches_the_executer_in_french();
  void each_outcome_shows_its_message_and_line();
  void a_simulation_never_keeps_an_earlier_trace();
  void an_unwritable_hand_off_file_starts_nothing();
};

void RunCommandsTest::controls_follow_each_outcome_row() {
  struct Row {
    RunKind kind;
    int code;
    RunControls expected;
  };
  // trace, data/results, data/simulation, switch, print results, print trace, switch item
  const Row rows[] = {
      {RunKind::Execute, 1, {false, true, false, false, true, false, false}},
      {RunKind::Execute, 4, {false, true, false, false, true, false, false}},
      {RunKind::Execute, 2, {false, false, false, false, true, false, false}},
      {RunKind::Execute, 3, {false, false, false, false, true, false, false}},
      {RunKind::Simulate, 1, {true, true, true, true, false, true, true}},
      {RunKind::Simulate, 5, {true, true, true, true, false, true, true}},
      {RunKind::Simulate, 2, {true, false, false, true, false, true, true}},
      {RunKind::Simulate, 3, {true, false, false, true, false, true, true}},
  };
  // Execution codes 1 and 4 keep the data/results control usable, while 2 and 3 disable it. Every
  // simulation row enables trace, switch, print trace and switch item, and codes 2 and 3 disable
  // both data buttons.
  for (const Row& row : rows) {
    const auto got = controls_after(row.kind, row.code);
    QVERIFY(got.has_value());
    QVERIFY2(*got == row.expected, qPrintable(QString::number(row.code)));
  }
  // A run that left no readable code yields no control set at all.
  QVERIFY(!controls_after(RunKind::Execute, std::nullopt));
  QVERIFY(!controls_after(RunKind::Simulate, std::nullopt));
}

void RunCommandsTest::execute_and_simulate_hand_the_algorithm_over() {
  struct Case {
    RunKind kind;
    int loop_limit;
    bool saved;  // the text has a file in the work folder
    QStringList tail;
  };
  // Execution arguments are the same whether or not a loop limit is set or the text is saved. The
  // two simulation rows differ in the second flag and in the count: limit 0 without a file gives
  // 1000, limit 4 with a file gives 4.
  const Case cases[] = {
      {RunKind::Execute, 0, false, {"F", "F", "2", "Fr"}},
      {RunKind::Execute, 3, true, {"F", "F", "2", "Fr"}},
      {RunKind::Simulate, 0, false, {"V", "V", "1000", "Fr"}},
      {RunKind::Simulate, 4, true, {"V", "F", "4", "Fr"}},
  };
  for (const Case& c : cases) {
    EditorWindowFixture f;
    TForm105& w = f.open_window(false);
    if (c.saved) {
      EditorWindowFixture::write(f.work("prog.alg"), kAlgorithm.toUtf8());
      f.services.open_answers.push_back(f.work("prog.alg"));
      // The window's Open command takes the queued open answer, so the text gets a file in the
      // work folder.
      w.Ouvrir1Click();
    } else {
      w.editor()->load_text(kAlgorithm);
    }
    f.context.options.SimLoopLimit = c.loop_limit;
    const QString tmp = f.installed("Qv_Tmp");
    QByteArray handed;
    // The script reads the hand-off file named by argument 0 while the run is in progress. It
    // captures by reference, so it must run within this iteration.
    f.services.program_scripts.push_back([&](const Run& run) {
      handed = EditorWindowFixture::read(run.arguments.value(0));
      return executer(tmp, "1 0\r\nPas d'erreur")(run);
    });
    if (c.kind == RunKind::Execute)
      w.b4Click();
    else
      w.b2Click();
    QCOMPARE(f.services.programs_run.size(), size_t{1});
    const Run& run = f.services.programs_run[0];
    QCOMPARE(run.program, f.installed("Qv_executer/executer"));
    QCOMPARE(run.arguments, QStringList{f.installed("Qv_Tmp/F_A_X")} + c.tail);
    // The executer runs in the saved file's folder, or in Qv_Tmp for unsaved text. Canonical paths
    // make both sides comparable despite trailing slashes or links.
    QCOMPARE(QDir(run.working_folder).canonicalPath(),
             QDir(c.saved ? f.work("") : tmp).canonicalPath());
    QCOMPARE(handed, QByteArray("ALGORITHME essai\r\nDEBUT\r\n  ECRIRE(1)\r\nFIN\r\n"));
    QVERIFY(f.services.messages.empty());
  }
}

void RunCommandsTest::english_text_reaches_the_executer_in_french() {
  EditorWindowFixture f(InterfaceLanguage::English);
  TForm105& w = f.open_window(false);
  // English keywords must reach the executer in French, while Qv_Tmp/English keeps the text as
  // typed, with CRLF.
  w.editor()->load_text(QStringLiteral("BEGIN\n  WRITE(1)\nEND"));
  QByteArray handed;
  f.services.program_scripts.push_back([&](const Run& run) {
    handed = EditorWindowFixture::read(run.arguments.value(0));
    return End{true, true, 0};
  });
  w.b2Click();
  QCOMPARE(EditorWindowFixture::read(f.installed("Qv_Tmp/English")),
           QByteArray("BEGIN\r\n  WRITE(1)\r\nEND\r\n"));
  QCOMPARE(handed, QByteArray("DEBUT\r\n  ECRIRE(1)\r\nFIN\r\n"));
  // The last argument becomes An instead of Fr.
  QCOMPARE(f.services.programs_run.at(0).arguments.last(), QStringLiteral("An"));
  // This script writes no verdict, so the run ends with the English unknown-error message.
  QCOMPARE(f.services.messages.at(0).text, QStringLiteral("Unknown error"));
}

void RunCommandsTest::each_outcome_shows_its_message_and_line() {
  struct Case {
    const char* name;
    RunKind kind;
    const char* verdict;  // null: none left
    End end;
    QString message;  // empty: none
    int picture;
    QString selected;
    bool trace, results, simulation;
  };
  const QString unknown = QStringLiteral("Erreur inconnue");
  const Case cases[] = {
      {"no error",
       RunKind::Execute,
       "1 0\r\nPas d'erreur",
       {true, true, 0},
       {},
       0,
       {},
       false,
       true,
       false},
      {"compile error",
       RunKind::Execute,
       "2 3\r\nParenthèse attendue",
       {true, true, 0},
       QString::fromUtf8("Erreur à la compilation : \rParenthèse attendue"),
       2,
       QStringLiteral("  ECRIRE(1)"),
       false,
       false,
       false},
      {"run error",
       RunKind::Simulate,
       "5 2\r\nDivision par zéro",
       {true, true, 0},
       QString::fromUtf8("Erreur à l' éxecution : \rDivision par zéro"),
       5,
       QStringLiteral("DEBUT"),
       true,
       true,
       true},
      {"line beyond the text",
       RunKind::Execute,
       "4 99\r\nDébordement",
       {true, true, 0},
       QString::fromUtf8("Erreur à l' éxecution : \rDébordement"),
       4,
       {},
       false,
       true,
       false},
      {"exit code",
       RunKind::Execute,
       "1 0\r\nPas d'erreur",
       {true, true, 3},
       unknown,
       5,
       {},
       false,
       false,
       false},
      {"crash",
       RunKind::Simulate,
       "1 0\r\nPas d'erreur",
       {true, false, 0},
       unknown,
       5,
       {},
       true,
       false,
       false},
      {"not started",
       RunKind::Execute,
       nullptr,
       {false, false, -1},
       unknown,
       5,
       {},
       false,
       false,
       false},
      {"no verdict",
       RunKind::Simulate,
       nullptr,
       {true, true, 0},
       unknown,
       5,
       {},
       true,
       false,
       false},
      {"garbled verdict",
       RunKind::Execute,
       "oops\r\n",
       {true, true, 0},
       unknown,
       5,
       {},
       false,
       false,
       false},
  };
  for (const Case& c : cases) {
    EditorWindowFixture f;
    TForm105& w = f.open_window(false);
    w.editor()->load_text(kAlgorithm);
    f.services.program_scripts.push_back(executer(f.installed("Qv_Tmp"), c.verdict, c.end));
    if (c.kind == RunKind::Execute)
      w.b4Click();
    else
      w.b2Click();
    // An empty expected message means no message box may be shown.
    if (c.message.isEmpty()) {
      QVERIFY2(f.services.messages.empty(), c.name);
    } else {
      QCOMPARE(f.services.messages.size(), size_t{1});
      QCOMPARE(f.services.messages[0].text, c.message);
      QCOMPARE(f.services.messages[0].kind, MessageKind::Error);
      QCOMPARE(f.services.messages[0].picture_variant, c.picture);
    }
    QCOMPARE(w.editor()->selectedText(), c.selected);
    QVERIFY2(w.SpeedButton1->isEnabled() == c.trace, c.name);
    QVERIFY2(w.BitBtn_don_res->isEnabled() == c.results, c.name);
    QVERIFY2(w.BitBtn_don_sim->isEnabled() == c.simulation, c.name);
    // No outcome may alter the algorithm text in the editor.
    QCOMPARE(w.editor()->text(), kAlgorithm);
  }
}

void RunCommandsTest::a_simulation_never_keeps_an_earlier_trace() {
  EditorWindowFixture f;
  TForm105& w = f.open_window(false);
  w.editor()->load_text(kAlgorithm);
  const QString trace = f.installed("Qv_Tmp/simulation.vqd");
  for (int run = 0; run < 2; ++run) {
    // A stale trace is rewritten before each pass. The script records whether it still exists when
    // the executer starts.
    EditorWindowFixture::write(trace, "  1 old\r\n");
    bool seen = true;
    f.services.program_scripts.push_back([&](const Run& r) {
      seen = QFile::exists(trace);
      return executer(f.installed("Qv_Tmp"), "2 1\r\nErreur")(r);
    });
    if (run == 0)
      w.b2Click();
    else
      w.b4Click();
    // Only a simulation removes it; an execution leaves the trace for the results window.
    QCOMPARE(seen, run == 1);
  }
}

void RunCommandsTest::an_unwritable_hand_off_file_starts_nothing() {
  EditorWindowFixture f;
  TForm105& w = f.open_window(false);
  w.editor()->load_text(kAlgorithm);
  // A directory named F_A_X takes the hand-off file's place, so writing it fails before anything
  // is started.
  QDir(f.installed("Qv_Tmp")).mkpath(QStringLiteral("F_A_X"));  // a folder in its place
  w.b4Click();
  QVERIFY(f.services.programs_run.empty());
  QCOMPARE(f.services.messages.size(), size_t{1});
  QVERIFY(f.services.messages[0].text.startsWith(QString::fromUtf8("Le fichier ne peut pas")));
  // The failed write leaves the editor text untouched.
  QCOMPARE(w.editor()->text(), kAlgorithm);
}

QTEST_MAIN(RunCommandsTest)
#include "run_commands_qtest.moc"
