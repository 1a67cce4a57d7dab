// The data and results window: filling after each kind of run, the switch between results and
// trace, the size limit on what it loads, its captions and its printouts.

#include <QPlainTextEdit>
#include <QTextEdit>
#include <QtTest/QtTest>

#include "editor/viewers/data_results_window.h"
#include "editor_window_fixture.h"

using namespace tesmir;
using namespace tesmir::editor;
using tesmir::editor::testing_support::EditorWindowFixture;

// A Qt Test case in which each private slot runs as its own test, with its own fixture and
// temporary installation.
class DataResultsWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void switches_between_results_and_trace();
  void a_huge_trace_is_cut_after_whole_lines();
  void captions_follow_the_language();
  void prints_to_the_chosen_printer();
  void data_buttons_show_the_window();
};

namespace {

// Writes the three output files the window reads from Qv_Tmp under the fixture's root: data 12 and
// 7, result 19, and a two-line trace. They use CRLF line ends, which the window is expected to
// show as LF.
void write_outputs(const EditorWindowFixture& f) {
  EditorWindowFixture::write(f.installed("Qv_Tmp/donnees.vqd"), "12\r\n7\r\n");
  EditorWindowFixture::write(f.installed("Qv_Tmp/Resultats.vqd"), "19\r\n");
  EditorWindowFixture::write(f.installed("Qv_Tmp/simulation.vqd"), "  3 LIRE(a)\r\n  4 x\r\n");
}

}  // namespace

void DataResultsWindowTest::switches_between_results_and_trace() {
  EditorWindowFixture f;
  write_outputs(f);
  TForm7 w(f.context, f.services);
  // ResultsMode is set before each fill because fill reads it: 1 puts the results in Memo1 and 2
  // the trace. After an execution the trace buttons stay disabled, and after a simulation in mode
  // 2 they are enabled while the results print button is not.
  f.context.options.ResultsMode = 1;
  w.fill(*controls_after(RunKind::Execute, 1));
  QCOMPARE(w.RichMemo1->toPlainText(), QStringLiteral("12\n7"));
  QCOMPARE(w.Memo1->toPlainText(), QStringLiteral("19"));
  QVERIFY(!w.SpeedButton1->isEnabled() && !w.SpeedButton4->isEnabled());
  QVERIFY(w.SpeedButton3->isEnabled() && w.ImprimerRsultats1->isEnabled());
  QVERIFY(!w.BasculerDonnesrsultats1->isEnabled() && !w.ImprimerSimulation1->isEnabled());

  f.context.options.ResultsMode = 2;
  w.fill(*controls_after(RunKind::Simulate, 1));
  QCOMPARE(w.Memo1->toPlainText(), QStringLiteral("  3 LIRE(a)\n  4 x"));
  QVERIFY(w.SpeedButton1->isEnabled() && w.SpeedButton4->isEnabled());
  QVERIFY(!w.SpeedButton3->isEnabled());
  f.context.options.ResultsMode = 1;
  w.fill(*controls_after(RunKind::Simulate, 1));
  QCOMPARE(w.Memo1->toPlainText(), QStringLiteral("19"));
  // SpeedButton1Click flips ResultsMode between 2 and 1 in the shared options and refills Memo1
  // and the print controls to match.
  w.SpeedButton1Click();
  QCOMPARE(f.context.options.ResultsMode, 2);
  QCOMPARE(w.Memo1->toPlainText(), QStringLiteral("  3 LIRE(a)\n  4 x"));
  QVERIFY(w.SpeedButton4->isEnabled() && w.ImprimerSimulation1->isEnabled());
  QVERIFY(!w.SpeedButton3->isEnabled() && !w.ImprimerRsultats1->isEnabled());
  w.SpeedButton1Click();
  QCOMPARE(f.context.options.ResultsMode, 1);
  QCOMPARE(w.Memo1->toPlainText(), QStringLiteral("19"));
  QVERIFY(!w.SpeedButton4->isEnabled() && !w.ImprimerSimulation1->isEnabled());
  QVERIFY(w.SpeedButton3->isEnabled() && w.ImprimerRsultats1->isEnabled());
}

void DataResultsWindowTest::a_huge_trace_is_cut_after_whole_lines() {
  QTemporaryDir dir;
  const QString path = dir.filePath("simulation.vqd");
  EditorWindowFixture::write(path, "  1 aaaa\r\n  2 bbbb\r\n  3 cccc\r\n");
  // read_limited turns CRLF into LF. With a limit of 15, only the first 10-byte line fits, since
  // adding the second would reach 20. The result is that line followed by a notice in the given
  // language, with no further line break, and a missing file gives an empty string.
  QCOMPARE(read_limited(path, 1000, InterfaceLanguage::French),
           QStringLiteral("  1 aaaa\n  2 bbbb\n  3 cccc"));
  const QString cut = read_limited(path, 15, InterfaceLanguage::French);
  QCOMPARE(cut.split(QLatin1Char('\n')).size(), 2);
  QVERIFY(cut.startsWith(QStringLiteral("  1 aaaa\n")));
  QVERIFY(cut.contains(QString::fromUtf8("n'est pas affichée")));
  QVERIFY(read_limited(path, 15, InterfaceLanguage::English).contains("is not shown"));
  QCOMPARE(read_limited(dir.filePath("missing"), 15, InterfaceLanguage::French), QString());
}

// The window starts with French captions. set_captions changes the title, panels, tool tips and
// menu texts, and in Arabic the print menu items keep their French text.
void DataResultsWindowTest::captions_follow_the_language() {
  EditorWindowFixture f;
  TForm7 w(f.context, f.services);
  QCOMPARE(w.windowTitle(), QString::fromUtf8("Données / Résultats"));
  QCOMPARE(w.Panel3->text(), QString::fromUtf8("R é s u l t a t s                         "));
  QCOMPARE(w.ImprimerSimulation1->text(), QStringLiteral("Imprimer Si&mulation"));
  w.set_captions(InterfaceLanguage::English);
  QCOMPARE(w.windowTitle(), QStringLiteral("Data / Results"));
  QCOMPARE(w.Panel4->text(), QStringLiteral("D A T A"));
  QCOMPARE(w.SpeedButton4->toolTip(), QStringLiteral("Print trace"));
  QCOMPARE(w.BasculerDonnesrsultats1->text(), QStringLiteral("Switch Results/Simulation"));
  w.set_captions(InterfaceLanguage::Arabic);
  QCOMPARE(w.windowTitle(), QString::fromUtf8("بيانات / نتائج"));
  QCOMPARE(w.ImprimerDonnes1->text(), QStringLiteral("Imprimer &Données"));
}

void DataResultsWindowTest::prints_to_the_chosen_printer() {
  EditorWindowFixture f;
  write_outputs(f);
  TForm7 w(f.context, f.services);
  w.fill(*controls_after(RunKind::Execute, 1));
  const QString pdf = f.installed("Qv_Tmp/out.pdf");
  // The print script sends the output to a PDF file and returns true, so the results printout must
  // leave a non-empty file. No script is queued for the second print, which the counter still
  // records as a shown dialog.
  f.services.print_scripts.push_back([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  w.SpeedButton3Click();
  QCOMPARE(f.services.print_dialogs_shown, 1);
  QVERIFY(QFileInfo(pdf).size() > 0);
  w.SpeedButton2Click();  // cancelled: nothing more printed
  QCOMPARE(f.services.print_dialogs_shown, 2);
}

void DataResultsWindowTest::data_buttons_show_the_window() {
  EditorWindowFixture f;
  write_outputs(f);
  // The editing window is built without being shown, and results_window adds exactly one widget to
  // windows. The queued script copies Memo1 from the dialog it gets and accepts, so the
  // data/simulation button must switch to mode 2 and show the trace in a TForm7.
  TForm105& editing = f.open_window(false);
  std::vector<QWidget*> windows;
  auto results = results_window(f.context, f.services, editing, windows);
  QCOMPARE(windows.size(), size_t{1});
  QString shown;
  f.services.dialog_scripts.push_back([&](QDialog& d) {
    shown = d.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText();
    return int{QDialog::Accepted};
  });
  editing.BitBtn_don_simClick();
  QCOMPARE(f.context.options.ResultsMode, 2);
  QCOMPARE(shown, QStringLiteral("  3 LIRE(a)\n  4 x"));
  QCOMPARE(f.services.dialogs_shown.back(), QStringLiteral("TForm7"));
}

QTEST_MAIN(DataResultsWindowTest)
#include "data_results_window_qtest.moc"
