// "Vers C" on a list algorithm with the real programs: the compile check and the translator
// run on the hand-off file, the target window shows the program (in English names for the
// English interface), saves it, and the saved file compiles with gcc and prints the results.

#include <QtTest/QtTest>

#include "support/translation_road.h"

using namespace tesmir;
using namespace tesmir::editor;
using tesmir::editor::testing_support::TranslationRoad;

namespace {

const QString kFrench = testing_support::french_list_algorithm(QStringLiteral("ECRIRE(SOMME)"));

QString english_text() {
  return testing_support::converted_text(KeywordVersion::English, kFrench);
}

}  // namespace

class VersCTest : public QObject {
  Q_OBJECT

 private slots:
  void listAlgorithmTranslatedSavedCompiledAndRun_data();
  void listAlgorithmTranslatedSavedCompiledAndRun();
  void compileErrorSelectsItsLine();
};

void VersCTest::listAlgorithmTranslatedSavedCompiledAndRun_data() {
  QTest::addColumn<int>("language");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("banner");
  QTest::newRow("French") << int(InterfaceLanguage::French) << kFrench
                          << "C o n v e r s i o n   Ormel vers C";
  QTest::newRow("English") << int(InterfaceLanguage::English) << english_text()
                           << "T r a n s l a t i o n   Ormel to C";
}

void VersCTest::listAlgorithmTranslatedSavedCompiledAndRun() {
  QFETCH(int, language);
  QFETCH(QString, text);
  QFETCH(QString, banner);
  TranslationRoad road(static_cast<InterfaceLanguage>(language));
  road.window->editor()->load_text(text);
  const QString saved = road.tree.root.filePath(QStringLiteral("work/liste"));
  road.services.save_answers = {saved};
  road.services.dialog_scripts.push_back([&](QDialog& dialog) {
    auto& t = dynamic_cast<TForm4&>(dialog);
    t.show();
    road.shown = t.program_text();
    t.close();  // asks to save: Yes, then the save dialog answers
    return QDialog::Rejected;
  });
  road.services.answers = {Answer::Ok, Answer::Yes};
  road.window->BitBtn2->click();

  QCOMPARE(road.services.programs_run.size(), std::size_t{2});
  QCOMPARE(QList<QString>(road.services.dialogs_shown.begin(), road.services.dialogs_shown.end()),
           QList<QString>{QStringLiteral("TForm4")});
  QVERIFY2(road.shown.contains(banner), qPrintable(road.shown.left(300)));
  QVERIFY(!road.target->isVisible());
  QCOMPARE(road.services.messages.size(), std::size_t{2});  // the confirmation, the closing

  const QString c_file = saved + QStringLiteral(".C");
  QVERIFY(QFileInfo::exists(c_file));
  QFile c_text(c_file);
  QVERIFY(c_text.open(QIODevice::ReadOnly));
  const auto run = testing_support::compile_and_run(road.tree.work(), conversion::TargetLanguage::C,
                                                    QString::fromUtf8(c_text.readAll()));
  QVERIFY2(run.compiled, qPrintable(run.compiler_output));
  QCOMPARE(run.exit_code, 0);
  QCOMPARE(run.output.split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts).value(0).trimmed(),
           QStringLiteral("60"));
}

void VersCTest::compileErrorSelectsItsLine() {
  TranslationRoad road(InterfaceLanguage::French);
  road.window->editor()->load_text(QStringLiteral("SOIT X UN ENTIER;\nDEBUT\n  X := Y\nFIN"));
  road.services.answers = {Answer::Ok};
  road.window->BitBtn2->click();
  QCOMPARE(road.services.programs_run.size(), std::size_t{1});
  QCOMPARE(road.services.messages.size(), std::size_t{2});
  QVERIFY(road.services.messages[1].text.startsWith(QStringLiteral("Erreur syntaxique : \r")));
  QCOMPARE(road.services.messages[1].picture_variant, 2);
  // The line of the verdict: the compiler had read up to FIN when it found the error.
  QCOMPARE(road.window->editor()->selectedText(), QStringLiteral("FIN"));
  QVERIFY(road.services.dialogs_shown.empty());
}

QTEST_MAIN(VersCTest)
#include "vers_c_qtest.moc"
