// "Vers PASCAL" on a list algorithm with the real programs: the compile check and the Pascal
// translator run on the hand-off file, the target window shows the program (in English names
// for the English interface), and that text compiles with fpc and prints the results.

#include <QtTest/QtTest>

#include "support/translation_road.h"

using namespace tesmir;
using namespace tesmir::editor;
using tesmir::editor::testing_support::TranslationRoad;

namespace {

const QString kFrench =
    testing_support::french_list_algorithm(QStringLiteral("ECRIRE('Somme', SOMME)"));

QString english_text() {
  return testing_support::converted_text(KeywordVersion::English, kFrench);
}

}  // namespace

class VersPascalTest : public QObject {
  Q_OBJECT

 private slots:
  void listAlgorithmTranslatedCompiledAndRun_data();
  void listAlgorithmTranslatedCompiledAndRun();
};

void VersPascalTest::listAlgorithmTranslatedCompiledAndRun_data() {
  QTest::addColumn<int>("language");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("heading");
  QTest::newRow("French") << int(InterfaceLanguage::French) << kFrench << "PROGRAM Mon_programme;";
  QTest::newRow("English") << int(InterfaceLanguage::English) << english_text()
                           << "PROGRAM My_program;";
}

void VersPascalTest::listAlgorithmTranslatedCompiledAndRun() {
  QFETCH(int, language);
  QFETCH(QString, text);
  QFETCH(QString, heading);
  TranslationRoad road(static_cast<InterfaceLanguage>(language));
  road.window->editor()->load_text(text);
  road.services.dialog_scripts.push_back([&](QDialog& dialog) {
    auto& t = dynamic_cast<TForm4&>(dialog);
    road.shown = t.program_text();
    return QDialog::Rejected;
  });
  road.services.answers = {Answer::Ok};
  road.window->BitBtn1->click();

  QCOMPARE(road.services.programs_run.size(), std::size_t{2});
  QCOMPARE(QList<QString>(road.services.dialogs_shown.begin(), road.services.dialogs_shown.end()),
           QList<QString>{QStringLiteral("TForm4")});
  QVERIFY2(road.shown.contains(heading), qPrintable(road.shown.left(300)));

  const auto run = testing_support::compile_and_run(road.tree.work(),
                                                    conversion::TargetLanguage::Pascal, road.shown);
  QVERIFY2(run.compiled, qPrintable(run.compiler_output));
  QCOMPARE(run.exit_code, 0);
  QCOMPARE(run.output, QStringLiteral("Somme 60  \n"));
}

QTEST_MAIN(VersPascalTest)
#include "vers_pascal_qtest.moc"
