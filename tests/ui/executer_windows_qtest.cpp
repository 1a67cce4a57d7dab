// The executer's windows at work: a compilation error reported through them, stopping a run,
// and the real program started with its windows.

#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QtTest/QtTest>
#include <string_view>
#include <vector>

#include "executer/shell/command_line.h"
#include "executer/shell/qt_frontend.h"
#include "tests/support/modal_driver.h"

using ormel::ExecuterWindows;
using ormel::QtFrontend;
using ormel::testing_support::child;
using ormel::testing_support::when_modal;

namespace {

// An error on the first token: "@" is no character of the language.
constexpr char kLexicalError[] = "@\r\n";

QString write_algorithm(const QTemporaryDir& dir, const char* text) {
  const QString path = dir.filePath(QStringLiteral("F_A_X"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return QString();
  file.write(text);
  return path;
}

QByteArray read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ormel::CommandLine command_line(const QString& source, const char* simulate, const char* code) {
  const std::string path = source.toStdString();
  const std::vector<std::string_view> args{path, simulate, "F", "2", code};
  return ormel::parse_command_line(args);
}

}  // namespace

class ExecuterWindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void reports_a_compilation_error_data();
  void reports_a_compilation_error();
  void closing_the_screen_during_a_run_asks_it_to_stop();
  void stop_request_answers_the_open_window();
  void windowed_executer_writes_its_files();
  void arabic_screen_shows_its_lines_from_the_start();
  void screen_fills_the_available_area();
  void screen_keeps_the_last_lines();
};

void ExecuterWindowsTest::reports_a_compilation_error_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QString>("simulate");
  QTest::addColumn<QString>("screen_caption");
  QTest::addColumn<QString>("heading");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("message_caption");
  QTest::addColumn<QString>("input_caption");
  QTest::addColumn<Qt::LayoutDirection>("direction");
  QTest::newRow("French, execution")
      << "Fr"
      << "F" << QString::fromUtf8("Ecran d'exécution")
      << "Erreur lexical  : " << QString::fromUtf8("Caractère invalide") << "Erreur"
      << QString::fromUtf8("Fenetre de saisie des données du programme utilisateur.")
      << Qt::LeftToRight;
  QTest::newRow("English, simulation") << "An"
                                       << "V"
                                       << "Simulation screen"
                                       << "Lexical error  : "
                                       << "Invalid character"
                                       << "Error"
                                       << "Data input" << Qt::LeftToRight;
  QTest::newRow("Arabic, execution")
      << "Ar"
      << "F" << QString::fromUtf8("شاشة التشغيل") << QString::fromUtf8("خطأ في بناء كلمة : ")
      << QString::fromUtf8("حرف غير صالح") << QString::fromUtf8("خطأ")
      << QString::fromUtf8("شاشة إدخال البيانات") << Qt::RightToLeft;
}

void ExecuterWindowsTest::reports_a_compilation_error() {
  QFETCH(QString, code);
  QFETCH(QString, simulate);
  QFETCH(QString, screen_caption);
  QFETCH(QString, heading);
  QFETCH(QString, text);
  QFETCH(QString, message_caption);
  QFETCH(QString, input_caption);
  QFETCH(Qt::LayoutDirection, direction);
  QTemporaryDir dir;
  const QString source = write_algorithm(dir, kLexicalError);
  QVERIFY(!source.isEmpty());

  ExecuterWindows windows(dir.filePath(QStringLiteral("no pictures")));
  windows.screen.show();
  QString shown_window;
  QStringList lines;
  QString caption;
  QString selected;
  int listing_lines = 0;
  QString marker_line;
  QColor background;
  bool ok_shown = false;
  when_modal([&](QWidget* window) {
    shown_window = window->objectName();
    for (const char* name : {"StaticText1", "StaticText2", "StaticText3"})
      lines << child<QLabel>(window, name)->text();
    caption = window->windowTitle();
    ok_shown = child<QPushButton>(window, "Button_Ok")->isVisible();
    // The screen as the user sees it behind the message.
    auto* memo = child<QPlainTextEdit>(&windows.screen, "Memo1");
    selected = memo->textCursor().selectedText();
    listing_lines = memo->document()->blockCount();
    marker_line = memo->document()->findBlockByNumber(listing_lines - 2).text();
    background = windows.screen.palette().color(QPalette::Window);
    child<QPushButton>(window, "Button_Ok")->click();
  });
  const int exit_code = windows.activate(
      command_line(source, simulate.toLatin1().constData(), code.toLatin1().constData()));

  QCOMPARE(exit_code, 0);
  QCOMPARE(shown_window, QStringLiteral("TForm_messagedlg"));
  QCOMPARE(lines, (QStringList{heading, text, QString()}));
  QCOMPARE(caption, message_caption);
  QVERIFY(ok_shown);
  QCOMPARE(listing_lines, 9);
  // Under the "@" of "001  @", one place to the right as for any error in column 1.
  QCOMPARE(marker_line, QString::fromUtf8("      ↑"));
  QVERIFY(selected.startsWith(QStringLiteral(" >>> ")));
  QVERIFY(selected.endsWith(text));
  QCOMPARE(background, QColor(0x40, 0, 0));
  // A lexical error leaves the caption of the mode.
  QCOMPARE(windows.screen.windowTitle(), screen_caption);
  QCOMPARE(windows.screen.layoutDirection(), direction);
  QCOMPARE(windows.data_input.windowTitle(), input_caption);
  QCOMPARE(windows.data_input.layoutDirection(), direction);
  QCOMPARE(read(dir.filePath(QStringLiteral("f_erreur.txt"))), "2 1\r\n" + text.toUtf8());
  QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("Resultats.vqd"))));
}

void ExecuterWindowsTest::closing_the_screen_during_a_run_asks_it_to_stop() {
  QTemporaryDir dir;
  ExecuterWindows windows(dir.path());
  windows.screen.show();
  QtFrontend frontend(windows);
  QVERIFY(!frontend.stop_requested());
  // The user's close arrives while the run is busy; only its polling lets it through.
  QTimer::singleShot(0, &windows.screen, [&windows] { windows.screen.close(); });
  bool stopped = false;
  QElapsedTimer waited;
  waited.start();
  while (!stopped && waited.elapsed() < 10000) stopped = frontend.stop_requested();
  QVERIFY(stopped);
  // The run may still write to the screen it uses: the window is only hidden.
  QVERIFY(windows.screen.isHidden());
  frontend.add_screen_line("still here");
  frontend.flush();  // lines are gathered and shown together
  QCOMPARE(child<QPlainTextEdit>(&windows.screen, "Memo1")->toPlainText(),
           QStringLiteral("still here"));
  windows.screen.close_at_program_end();
  QVERIFY(windows.screen.isHidden());
}

void ExecuterWindowsTest::stop_request_answers_the_open_window() {
  QTemporaryDir dir;
  ExecuterWindows windows(dir.path());
  windows.screen.show();
  QtFrontend frontend(windows);
  when_modal([&windows](QWidget*) { windows.request_stop(); });
  QCOMPARE(frontend.message("Fin avec succès", tesmir::MessageKind::Information,
                            tesmir::buttons::kOk, 0),
           tesmir::Answer::Cancel);
  QVERIFY(frontend.stop_requested());
  when_modal([&windows](QWidget*) { windows.request_stop(); });
  QCOMPARE(frontend.read_entry("Entrez un entier"), std::nullopt);
}

void ExecuterWindowsTest::windowed_executer_writes_its_files() {
  QTemporaryDir dir;
  const QString source = write_algorithm(dir, kLexicalError);
  QProcess executer;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  executer.setProcessEnvironment(environment);
  executer.start(QStringLiteral(TESMIR_EXECUTER), {source, QStringLiteral("F"), QStringLiteral("F"),
                                                   QStringLiteral("2"), QStringLiteral("Fr")});
  QVERIFY(executer.waitForStarted());

  // The listing is complete before the message window opens; the program then waits there,
  // which only the windowed mode does.
  const QString listing = dir.filePath(QStringLiteral("Fcompil.vqd"));
  QTRY_VERIFY_WITH_TIMEOUT(read(listing).contains("Erreur Lexicale"), 30000);
  QVERIFY(!executer.waitForFinished(300));
  QCOMPARE(executer.state(), QProcess::Running);

  // SIGTERM closes the message window as its close button does; the report then completes.
  executer.terminate();
  QVERIFY(executer.waitForFinished(30000));
  QCOMPARE(executer.exitStatus(), QProcess::NormalExit);
  QCOMPARE(executer.exitCode(), 0);
  QCOMPARE(executer.readAllStandardOutput(), QByteArray());
  QCOMPARE(read(dir.filePath(QStringLiteral("f_erreur.txt"))),
           QByteArray("2 1\r\nCaract\xC3\xA8re invalide"));
  QCOMPARE(read(listing).count("\r\n"), 9);
}

// A line wider than the screen must not push the others out of view: in Arabic the lines wrap,
// each is aligned to the right in its own reading order, and the view opens at the first line
// with nothing to scroll sideways.
void ExecuterWindowsTest::arabic_screen_shows_its_lines_from_the_start() {
  ExecuterWindows windows(QStringLiteral("no pictures"));
  windows.screen.set_right_to_left();
  windows.screen.resize(640, 400);
  windows.screen.show();
  QVERIFY(QTest::qWaitForWindowExposed(&windows.screen));
  const std::string wide(400, 'w');
  windows.screen.add_line("42");
  windows.screen.add_line(wide);
  windows.screen.add_line("مرحبا");
  windows.screen.add_line("abc");
  windows.screen.flush_lines();
  QCoreApplication::processEvents();

  auto* memo = child<QPlainTextEdit>(&windows.screen, "Memo1");
  QCOMPARE(memo->toPlainText(), QString::fromUtf8("42\n") + QString(400, QLatin1Char('w')) +
                                    QString::fromUtf8("\nمرحبا\nabc"));
  QCOMPARE(memo->horizontalScrollBar()->maximum(), 0);
  QCOMPARE(memo->verticalScrollBar()->value(), 0);
  const int width = memo->viewport()->width();
  QTextBlock block = memo->document()->firstBlock();
  QCOMPARE(block.blockNumber(), 0);
  for (int row = 0; block.isValid(); block = block.next(), ++row) {
    QTextLayout* layout = block.layout();
    QVERIFY(layout && layout->lineCount() > 0);
    const QRectF first = layout->lineAt(0).naturalTextRect();
    // Every line ends at the right edge, short ones included.
    QVERIFY2(first.right() > width - 24 && first.right() <= width,
             qPrintable(QStringLiteral("row %1: %2 of %3").arg(row).arg(first.right()).arg(width)));
    if (row == 1) QVERIFY(layout->lineCount() > 1);  // the wide line wraps instead of hiding
  }
  QCOMPARE(memo->document()->findBlockByNumber(2).textDirection(), Qt::RightToLeft);
  QCOMPARE(memo->document()->findBlockByNumber(3).textDirection(), Qt::LeftToRight);

  // A French screen keeps one line per row and aligns to the left.
  ExecuterWindows french(QStringLiteral("no pictures"));
  french.screen.resize(640, 400);
  french.screen.show();
  french.screen.add_line("abc");
  french.screen.flush_lines();
  auto* latin = child<QPlainTextEdit>(&french.screen, "Memo1");
  QVERIFY(latin->document()->firstBlock().layout()->lineAt(0).naturalTextRect().left() < 8);
}

// Where no window manager maximises it, the screen still covers the available area.
void ExecuterWindowsTest::screen_fills_the_available_area() {
  ExecuterWindows windows(QStringLiteral("no pictures"));
  windows.screen.show_filling_screen();
  QVERIFY(QTest::qWaitForWindowExposed(&windows.screen));
  QVERIFY(windows.screen.screen());
  // The window with its frame, if any, covers exactly the available area; so does its
  // geometry when not maximised, which is what a bare X server without window manager shows.
  const QRect available = windows.screen.screen()->availableGeometry();
  QCOMPARE(windows.screen.frameGeometry(), available);
  QCOMPARE(windows.screen.normalGeometry(), available);
}

// Lines are gathered and shown together; beyond its capacity the screen keeps the last ones,
// whether they come in one batch or in several.
void ExecuterWindowsTest::screen_keeps_the_last_lines() {
  ExecuterWindows windows(QStringLiteral("no pictures"));
  windows.screen.show();
  auto* memo = child<QPlainTextEdit>(&windows.screen, "Memo1");
  constexpr int kCapacity = ormel::TForm1::kScreenLines;
  windows.screen.add_line("0");
  windows.screen.flush_lines();
  for (int i = 1; i <= kCapacity + 100; ++i) {
    windows.screen.add_line(std::to_string(i));
    if (i == kCapacity / 2) windows.screen.flush_lines();
  }
  windows.screen.flush_lines();
  QCOMPARE(memo->blockCount(), kCapacity);
  QCOMPARE(memo->document()->firstBlock().text(), QString::number(101));
  QCOMPARE(memo->document()->lastBlock().text(), QString::number(kCapacity + 100));
  // Nothing is shown twice or skipped in between.
  QTextBlock block = memo->document()->firstBlock();
  for (int expected = 101; block.isValid(); block = block.next(), ++expected)
    QCOMPARE(block.text(), QString::number(expected));
}

QTEST_MAIN(ExecuterWindowsTest)
#include "executer_windows_qtest.moc"
