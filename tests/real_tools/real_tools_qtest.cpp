// The editing window's commands with the real programs started through the real services:
// execute and simulate (the executer in console mode, its data read from a file), Indent with
// the indenter, Convert with the compile check ("Vers C" has its own in tests/vers_c). Only the
// dialogs are scripted. The programs sit in a scratch installation root where the install puts
// them.

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QtTest/QtTest>

#include "common/ui/message_window.h"
#include "editor/conversion/keyword_converter.h"
#include "editor/dialogs/arabic_print_window.h"
#include "editor/dialogs/conversion_window.h"
#include "editor/dialogs/language_choice_dialog.h"
#include "editor/shell/real_editor_services.h"
#include "editor_window_fixture.h"

using namespace tesmir;
using namespace tesmir::editor;
using tesmir::editor::testing_support::EditorWindowFixture;
using End = EditorServices::ProgramEnd;
using Run = EditorServices::ProgramRun;

namespace {

// Reads two numbers and writes their sum; line 5 divides by the second one.
const QString kSum = QStringLiteral(
    "SOIT\n  A, B DES ENTIERS ;\nDEBUT\n  LIRE(A, B) ;\n  ECRIRE('Somme : ', A + B) ;\n"
    "  ECRIRE('Quotient : ', A / B)\nFIN");

// The window on a root holding the real programs; each started program really runs, the
// executer with --console and its standard input from `data`.
struct RealToolsFixture : EditorWindowFixture {
  TForm_messagedlg message_box{QString()};
  RealEditorServices real{context, message_box};
  QByteArray data;

  explicit RealToolsFixture(InterfaceLanguage language = InterfaceLanguage::French)
      : EditorWindowFixture(language) {
    const struct {
      const char* built;
      const char* installed;
    } programs[] = {{TESMIR_EXECUTER, "Qv_executer/executer"},
                    {TESMIR_COMPILER, "qv_Compiler/compiler"},
                    {TESMIR_INDENTER, "Qv_arranger/indenter"}};
    for (const auto& p : programs) {
      const QString target = installed(QString::fromLatin1(p.installed));
      QDir().mkpath(QFileInfo(target).path());
      if (!QFile::link(QString::fromLatin1(p.built), target)) qFatal("cannot link %s", p.built);
    }
  }

  // Queues one real start.
  void next_program_runs() {
    services.program_scripts.push_back([this](const Run& asked) {
      Run run = asked;
      if (run.program.endsWith(QStringLiteral("/executer"))) {
        run.arguments << QStringLiteral("--console");
        run.standard_input = root.path() + QStringLiteral("/stdin.txt");
        write(run.standard_input, data);
      }
      return real.run_program(nullptr, run);
    });
  }

  QStringList messages() const {
    QStringList shown;
    for (const auto& m : services.messages) shown << m.text;
    return shown;
  }
};

}  // namespace

class RealToolsTest : public QObject {
  Q_OBJECT

 private slots:
  void execute_reads_its_data_and_leaves_results();
  void an_execution_error_selects_its_line();
  void simulate_leaves_a_trace_and_enables_trace();
  void english_text_runs_in_english();
  void indent_rewrites_the_text();
  void convert_checks_then_shows_arabic();
};

void RealToolsTest::execute_reads_its_data_and_leaves_results() {
  RealToolsFixture f;
  TForm105& window = f.open_window();
  window.editor()->setText(kSum);
  f.data = "7\n5\n";
  f.next_program_runs();
  window.b4Click();

  QCOMPARE(f.messages(), QStringList{});
  QCOMPARE(EditorWindowFixture::read(f.installed("Qv_Tmp/f_erreur.txt")).left(5),
           QByteArray("1 0\r\n"));
  const QByteArray results = EditorWindowFixture::read(f.installed("Qv_Tmp/Resultats.vqd"));
  QVERIFY2(results.contains("Somme :  12") && results.contains("Quotient :  1"), results);
  QVERIFY(EditorWindowFixture::read(f.installed("Qv_Tmp/donnees.vqd")).contains("7"));
  QVERIFY(window.BitBtn_don_res->isEnabled());
  QVERIFY(!window.BitBtn_don_sim->isEnabled());
  QVERIFY(!window.SpeedButton1->isEnabled());
}

void RealToolsTest::an_execution_error_selects_its_line() {
  RealToolsFixture f;
  TForm105& window = f.open_window();
  window.editor()->setText(kSum);
  f.data = "7\n0\n";
  f.next_program_runs();
  window.b4Click();

  QCOMPARE(EditorWindowFixture::read(f.installed("Qv_Tmp/f_erreur.txt")).left(5),
           QByteArray("4 6\r\n"));
  QCOMPARE(f.services.messages.size(), size_t{1});
  QVERIFY2(f.messages().at(0).startsWith(QStringLiteral("Erreur à l' éxecution : \r")),
           qPrintable(f.messages().at(0)));
  QCOMPARE(window.editor()->selectedText(), QStringLiteral("  ECRIRE('Quotient : ', A / B)"));
  QVERIFY(window.BitBtn_don_res->isEnabled());
}

void RealToolsTest::simulate_leaves_a_trace_and_enables_trace() {
  RealToolsFixture f;
  TForm105& window = f.open_window();
  window.editor()->setText(kSum);
  EditorWindowFixture::write(f.installed("Qv_Tmp/simulation.vqd"), "stale");
  f.data = "9\n3\n";
  f.next_program_runs();
  window.b2Click();

  QCOMPARE(f.messages(), QStringList{});
  const QByteArray trace = EditorWindowFixture::read(f.installed("Qv_Tmp/simulation.vqd"));
  QVERIFY2(trace.size() > 5 && !trace.startsWith("stale"), trace.left(200));
  QVERIFY(window.SpeedButton1->isEnabled());
  QVERIFY(window.BitBtn_don_sim->isEnabled());
}

void RealToolsTest::english_text_runs_in_english() {
  RealToolsFixture f(InterfaceLanguage::English);
  TForm105& window = f.open_window();
  // The English text as the converter writes it, with an undeclared X on its last line but one.
  QString english = QString::fromStdString(conversion::convert_text(
      {KeywordVersion::French, KeywordVersion::English},
      QString(kSum)
          .replace(QStringLiteral("A / B)"), QStringLiteral("A / B) ;\n  X := 1"))
          .toStdString()));
  english.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (english.endsWith(QLatin1Char('\n'))) english.chop(1);
  window.editor()->setText(english);
  f.next_program_runs();
  window.b4Click();

  // X is not declared: the executer's English message and the faulty line.
  QCOMPARE(EditorWindowFixture::read(f.installed("Qv_Tmp/f_erreur.txt")).left(5),
           QByteArray("2 7\r\n"));
  QVERIFY2(f.messages().at(0).startsWith(QStringLiteral("Compilation error : \r")),
           qPrintable(f.messages().at(0)));
  QCOMPARE(window.editor()->selectedText(), QStringLiteral("  X := 1"));
}

void RealToolsTest::indent_rewrites_the_text() {
  RealToolsFixture f;
  TForm105& window = f.open_window();
  f.context.options.IndentStep = 2;
  f.context.options.UppercaseKeywords = true;
  window.editor()->setText(
      QStringLiteral("soit\nA un entier ;\ndebut\nA := 3 ;\nsi A > 2\necrire(A)\n      fsi\nfin"));
  f.services.answers.push_back(Answer::Yes);
  f.next_program_runs();
  window.b3Click();

  QCOMPARE(f.messages().size(), 1);  // only the confirmation
  QCOMPARE(window.editor()->text(),
           QStringLiteral(
               "SOIT\n  A UN ENTIER;\nDEBUT\n  A := 3;\n  SI A > 2\n    ECRIRE(A)\n  FSI\nFIN"));
}

void RealToolsTest::convert_checks_then_shows_arabic() {
  RealToolsFixture f;
  TForm_imprimer_arabe printer;
  TForm_conversion conversion(f.context, f.services, printer);
  TForm_choix_langage choice(f.context, f.services, conversion);
  TForm105& window = f.open_window();
  window.conversion_choice = &choice;
  window.editor()->setText(QStringLiteral("DEBUT\n  ECRIRE(1)\nFIN"));
  f.services.answers.push_back(Answer::Ok);
  f.next_program_runs();
  f.services.dialog_scripts.push_back([&](QDialog& dialog) {
    auto& shown = static_cast<TForm_choix_langage&>(dialog);
    shown.set_item_index(1);
    shown.Button1Click();
    return QDialog::Accepted;
  });
  QString converted;
  f.services.dialog_scripts.push_back([&](QDialog& dialog) {
    dialog.show();  // the window fills its panes when shown
    converted = conversion.RichMemo1->toPlainText();
    return QDialog::Accepted;
  });
  window.SpeedButton11Click();

  QCOMPARE(f.services.programs_run.at(0).program, f.installed("qv_Compiler/compiler"));
  QCOMPARE(converted, QStringLiteral("بداية\n  اكتب(1)\nنهاية"));

  // A compilation error found by the real compile check stops before the choice.
  window.editor()->setText(QStringLiteral("DEBUT\n  ECRIRE(\nFIN"));
  f.services.messages.clear();
  f.services.answers.push_back(Answer::Ok);
  f.next_program_runs();
  const auto dialogs_before = f.services.dialogs_shown.size();
  window.SpeedButton11Click();
  QCOMPARE(f.services.messages.size(), size_t{2});
  QCOMPARE(f.services.dialogs_shown.size(), dialogs_before);
  QVERIFY(!window.editor()->selectedText().isEmpty());
}

QTEST_MAIN(RealToolsTest)
#include "real_tools_qtest.moc"
