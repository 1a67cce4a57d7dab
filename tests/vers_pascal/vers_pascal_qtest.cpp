// "Vers PASCAL" on a list algorithm with the real programs: the compile check and the Pascal
// translator run on the hand-off file, the target window shows the program (in English names
// for the English interface), and that text compiles with fpc and prints the results.

#include <QProcess>
#include <QtTest/QtTest>

#include "editor/conversion/keyword_converter.h"
#include "editor/editor_window_fixture.h"
#include "editor/viewers/tform4.h"

using namespace tesmir;
using namespace tesmir::editor;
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
    "  ECRIRE('Somme', SOMME)\n"
    "FIN");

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
    for (const char* folder : {"Qv_Tmp", "Qv_editeur", "qv_Compiler", "qv_pascal", "work"})
      QDir(root.path()).mkpath(QString::fromLatin1(folder));
    QFile::link(QStringLiteral(TESMIR_COMPILER),
                root.filePath(QStringLiteral("qv_Compiler/compiler")));
    QFile::link(QStringLiteral(TESMIR_QV_VERS_PASCAL),
                root.filePath(QStringLiteral("qv_pascal/qv_vers_pascal")));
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
  Road road(static_cast<InterfaceLanguage>(language));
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

  const QString work = road.root.filePath(QStringLiteral("work"));
  QFile file(work + QStringLiteral("/prog.pas"));
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(road.shown.toUtf8());
  file.close();
  QProcess fpc;
  fpc.setWorkingDirectory(work);
  fpc.start(QStringLiteral("fpc"), {"-ve", "-oprog", "prog.pas"});
  QVERIFY(fpc.waitForFinished(120000));
  QVERIFY2(fpc.exitCode() == 0, fpc.readAllStandardOutput().constData());
  QProcess run;
  run.setWorkingDirectory(work);
  run.start(work + QStringLiteral("/prog"), {});
  run.closeWriteChannel();
  QVERIFY(run.waitForFinished(60000));
  QCOMPARE(run.exitCode(), 0);
  QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()), QStringLiteral("Somme 60  \n"));
}

QTEST_MAIN(VersPascalTest)
#include "vers_pascal_qtest.moc"
