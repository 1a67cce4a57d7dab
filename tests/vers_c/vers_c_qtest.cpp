// "Vers C" on a list algorithm with the real programs: the compile check and the translator
// run on the hand-off file, the target window shows the program (in English names for the
// English interface), saves it, and the saved file compiles with gcc and prints the results.

#include <QProcess>
#include <QtTest/QtTest>

#include "editor/conversion/keyword_converter.h"
#include "editor/editor_window_fixture.h"
#include "editor/viewers/tform4.h"

using namespace tesmir;
using namespace tesmir::editor;
using tesmir::editor::testing_support::EditorWindowFixture;
using tesmir::editor::testing_support::FakeEditorServices;

namespace {

// Scripted answers, but the started programs really run.
class RunningServices : public FakeEditorServices {
 public:
  ProgramEnd run_program(QWidget*, const ProgramRun& run) override {
    programs_run.push_back(run);
    QProcess process;
    process.setWorkingDirectory(run.working_folder);
    process.start(run.program, run.arguments);
    if (!process.waitForStarted() || !process.waitForFinished(120000)) return {};
    return {true, process.exitStatus() == QProcess::NormalExit, process.exitCode()};
  }
};

const QString kFrench = QStringLiteral(
    "SOIT\n"
    "  TETE, Q DES POINTEURS VERS UNE LISTE DE ENTIERS;\n"
    "  I, SOMME DES ENTIERS;\n"
    "DEBUT\n"
    "  TETE := NIL;\n"
    "  POUR I := 1, 3\n"
    "    ALLOUER(Q);\n"
    "    AFF_VAL(Q, I * 10);\n"
    "    AFF_ADR(Q, TETE);\n"
    "    TETE := Q\n"
    "  FPOUR;\n"
    "  SOMME := 0;\n"
    "  Q := TETE;\n"
    "  TQ Q <> NIL\n"
    "    SOMME := SOMME + VALEUR(Q);\n"
    "    Q := SUIVANT(Q)\n"
    "  FTQ;\n"
    "  ECRIRE(SOMME)\n"
    "FIN");

// The same algorithm with English keywords, as the keyword converter writes it.
QString english_text() {
  QString text = QString::fromStdString(conversion::convert_text(
      {KeywordVersion::French, KeywordVersion::English}, kFrench.toStdString()));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

struct Road {
  QTemporaryDir root;
  EditorContext context;
  RunningServices services;
  std::unique_ptr<TForm4> target;
  std::unique_ptr<TForm105> window;
  QString shown;

  explicit Road(InterfaceLanguage language) {
    for (const char* folder : {"Qv_Tmp", "Qv_editeur", "qv_Compiler", "qv_c", "work"})
      QDir(root.path()).mkpath(QString::fromLatin1(folder));
    QFile::link(QStringLiteral(TESMIR_COMPILER),
                root.filePath(QStringLiteral("qv_Compiler/compiler")));
    QFile::link(QStringLiteral(TESMIR_QV_VERS_C), root.filePath(QStringLiteral("qv_c/qv_vers_c")));
    context.InstallRoot = root.path() + QLatin1Char('/');
    context.language = language;
    target = std::make_unique<TForm4>(context, services);
    window = std::make_unique<TForm105>(context, services);
    window->set_captions(language);
    window->set_target_window(target.get());
    window->show();
  }
};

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
  Road road(static_cast<InterfaceLanguage>(language));
  road.window->editor()->load_text(text);
  const QString saved = road.root.filePath(QStringLiteral("work/liste"));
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
  const QString work = road.root.filePath(QStringLiteral("work"));
  QFile::copy(c_file, work + QStringLiteral("/prog.c"));
  QProcess gcc;
  gcc.setWorkingDirectory(work);
  gcc.start(QStringLiteral("gcc"),
            {"-std=c99", "-Wall", "-Wextra", "-Werror", "prog.c", "-o", "prog"});
  QVERIFY(gcc.waitForFinished(120000));
  QVERIFY2(gcc.exitCode() == 0, gcc.readAllStandardError().constData());
  QProcess run;
  run.setWorkingDirectory(work);
  run.start(work + QStringLiteral("/prog"), {});
  run.closeWriteChannel();
  QVERIFY(run.waitForFinished(60000));
  QCOMPARE(run.exitCode(), 0);
  QCOMPARE(QString::fromUtf8(run.readAllStandardOutput())
               .split(QRegularExpression("\r?\n"), Qt::SkipEmptyParts)
               .value(0)
               .trimmed(),
           QStringLiteral("60"));
}

void VersCTest::compileErrorSelectsItsLine() {
  Road road(InterfaceLanguage::French);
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
