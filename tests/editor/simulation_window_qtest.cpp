// The step-by-step window over a small trace: the selected algorithm line and the shown trace
// lines at each step, the end message, stop, restart and a missing trace.

#include <QPlainTextEdit>
#include <QtTest/QtTest>

#include "editor/viewers/simulation_window.h"
#include "editor_window_fixture.h"

using namespace tesmir;
using namespace tesmir::editor;
using tesmir::editor::testing_support::EditorWindowFixture;

class SimulationWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void steps_through_the_trace();
  void a_missing_trace_is_reported();
  void captions_follow_the_language();
};

namespace {

void prepare(const EditorWindowFixture& f) {
  EditorWindowFixture::write(f.installed("Qv_Tmp/F_A_X"),
                             "ALGORITHME t\r\nDEBUT\r\n  LIRE(a)\r\nFIN\r\n");
  EditorWindowFixture::write(f.installed("Qv_Tmp/simulation.vqd"),
                             "  2 a\r\n  2 b\r\n  3 c\r\n  4 closing\r\n");
}

// Only single lines are selected in these checks, so no paragraph separator appears in the result.
QString selected(const Tform6& w) {
  return w.RichMemo1->textCursor().selectedText();
}

}  // namespace

void SimulationWindowTest::steps_through_the_trace() {
  EditorWindowFixture f;
  prepare(f);
  Tform6 w(f.context, f.services);
  // Activation reads the trace and selects the line named by its first entry, DEBUT, before any
  // step.
  QVERIFY(w.FormActivate());
  QCOMPARE(selected(w), QStringLiteral("DEBUT"));
  QVERIFY(w.RichMemo1->isReadOnly());

  w.SpeedButton2Click();
  QCOMPARE(selected(w), QStringLiteral("DEBUT"));
  // One step shows every consecutive trace line sharing the current number (both 2s), with the
  // number removed.
  QCOMPARE(w.RichEdit2->toPlainText(), QStringLiteral(" a\n b"));
  // The shown lines are also written to Sim.vqd with CRLF.
  QCOMPARE(EditorWindowFixture::read(f.installed("Qv_Tmp/Sim.vqd")), QByteArray(" a\r\n b\r\n"));
  QVERIFY(f.services.messages.empty());

  w.SpeedButton2Click();
  QCOMPARE(selected(w), QStringLiteral("  LIRE(a)"));
  QCOMPARE(w.RichEdit2->toPlainText(), QStringLiteral(" c"));
  QCOMPARE(f.services.messages.size(), size_t{1});  // the closing line is never shown
  QCOMPARE(f.services.messages[0].text, QStringLiteral("Fin simulation"));

  w.SpeedButton2Click();
  QCOMPARE(f.services.messages.size(), size_t{2});
  // Past the end, each step only repeats the end message and leaves the pane as it was.
  QCOMPARE(w.RichEdit2->toPlainText(), QStringLiteral(" c"));

  w.speedbutton1click();  // restart
  // Restart clears the pane, and the next step begins again from the first group.
  QCOMPARE(w.RichEdit2->toPlainText(), QString());
  w.SpeedButton2Click();
  QCOMPARE(w.RichEdit2->toPlainText(), QStringLiteral(" a\n b"));
  w.SpeedButton5Click();  // stop: then a step only repeats the end message
  QCOMPARE(f.services.messages.back().text, QString::fromUtf8("Arrêt simulation"));
  w.SpeedButton2Click();
  QCOMPARE(f.services.messages.back().text, QStringLiteral("Fin simulation"));
  QCOMPARE(w.RichEdit2->toPlainText(), QStringLiteral(" a\n b"));
}

void SimulationWindowTest::a_missing_trace_is_reported() {
  EditorWindowFixture f;
  prepare(f);
  QFile::remove(f.installed("Qv_Tmp/simulation.vqd"));
  Tform6 w(f.context, f.services);
  // Without simulation.vqd, activation fails and shows one error message.
  QVERIFY(!w.FormActivate());
  QCOMPARE(f.services.messages.size(), size_t{1});
  QCOMPARE(f.services.messages[0].kind, MessageKind::Error);
  w.SpeedButton2Click();  // nothing to replay: no crash, no message
  QCOMPARE(f.services.messages.size(), size_t{1});
}

void SimulationWindowTest::captions_follow_the_language() {
  EditorWindowFixture f;
  Tform6 w(f.context, f.services);
  // Captions are French until set_captions is called.
  QCOMPARE(w.windowTitle(), QStringLiteral("T E S M I R - I I +  //  Environnement de Simulation"));
  QCOMPARE(w.SpeedButton2->toolTip(), QStringLiteral("Pas suivant   F9"));
  w.set_captions(InterfaceLanguage::English);
  QCOMPARE(w.Panel2->text(), QStringLiteral("Simulation environment"));
  QCOMPARE(w.findChild<QAction*>("Passuivant1")->text(), QStringLiteral("Next step"));
  // The F9 shortcut is the same whatever the caption language.
  QCOMPARE(w.findChild<QAction*>("Passuivant1")->shortcut(), QKeySequence(Qt::Key_F9));
}

QTEST_MAIN(SimulationWindowTest)
#include "simulation_window_qtest.moc"
