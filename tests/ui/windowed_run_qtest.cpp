// Whole runs through the executer's windows: data typed into the data input window, the end
// message, the lines on the execution screen, and the ways a user stops a run (closing the
// screen, closing the data input window, a signal to the windowed program).

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/QtTest>
#include <functional>
#include <string_view>
#include <vector>

#include "executer/shell/command_line.h"
#include "executer/shell/qt_frontend.h"
#include "tests/support/modal_driver.h"

using ormel::ExecuterWindows;
using ormel::testing_support::child;
using ormel::testing_support::ModalScript;

namespace {

// Reads one integer and writes its double.
constexpr char kDouble[] =
    "SOIT\r\n"
    "  N UN ENTIER;\r\n"
    "DEBUT\r\n"
    "  LIRE(N);\r\n"
    "  ECRIRE(N * 2)\r\n"
    "FIN\r\n";

// Writes one line, then loops for ever on line 6.
constexpr char kEndless[] =
    "SOIT\r\n"
    "  I UN ENTIER;\r\n"
    "DEBUT\r\n"
    "  ECRIRE('debut');\r\n"
    "  I := 0;\r\n"
    "  TANTQUE VRAI : I := I + 1 FTQ\r\n"
    "FIN\r\n";

// Writes one line, then reads on line 5.
constexpr char kReadAfterWrite[] =
    "SOIT\r\n"
    "  N UN ENTIER;\r\n"
    "DEBUT\r\n"
    "  ECRIRE('avant');\r\n"
    "  LIRE(N);\r\n"
    "  ECRIRE(N)\r\n"
    "FIN\r\n";

// Writes the algorithm text under the fixed name F_A_X in the temporary directory and returns that
// path. The text is written up to its terminating NUL, so its CRLF line ends reach the file as
// they are. An empty path means the file could not be opened, and each test checks for that with
// QVERIFY before going on.
QString write_algorithm(const QTemporaryDir& dir, const char* text) {
  const QString path = dir.filePath(QStringLiteral("F_A_X"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return QString();
  file.write(text);
  return path;
}

// Returns the whole content of a file the run wrote beside the algorithm. A file that cannot be
// opened gives an empty array, so it compares equal to QByteArray().
QByteArray read(const QTemporaryDir& dir, const char* name) {
  QFile file(dir.filePath(QString::fromLatin1(name)));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds the same five arguments the windowed executer is given in the SIGTERM test: source path,
// mode, "F", "2" and the language code. The string_views in args point into these three locals, so
// the locals have to live at least until parse_command_line returns.
ormel::CommandLine command_line(const QString& source, const QString& simulate,
                                const QString& code) {
  const std::string path = source.toStdString();
  const std::string mode = simulate.toStdString();
  const std::string language = code.toStdString();
  const std::vector<std::string_view> args{path, mode, "F", "2", language};
  return ormel::parse_command_line(args);
}

// The execution screen shows the run's written lines in Memo1; the tests compare its text with the
// values the algorithms write, such as "42" and "avant".
QString memo_text(ExecuterWindows& windows) {
  return child<QPlainTextEdit>(&windows.screen, "Memo1")->toPlainText();
}

// What a message window showed before it was answered with OK.
struct MessageSeen {
  QString caption;
  // Texts of StaticText1, StaticText2 and StaticText3, in that order; texts a message does not use
  // compare as empty strings.
  QStringList lines;
  QString screen;  // the execution screen's text behind the message
};

// Builds a step that records the message window's caption, its three static texts and the screen's
// text at that moment, then clicks OK. The step holds seen and windows by reference, so both must
// outlive the run; they are locals of a test that reads them only after activate has returned.
ModalScript::Act look_then_ok(MessageSeen& seen, ExecuterWindows& windows) {
  return [&seen, &windows](QWidget* window) {
    seen.caption = window->windowTitle();
    for (const char* name : {"StaticText1", "StaticText2", "StaticText3"})
      seen.lines << child<QLabel>(window, name)->text();
    // The screen is read while the message is still open, so a test can check that the output
    // reached the screen before the message asked for an answer.
    seen.screen = memo_text(windows);
    QTest::mouseClick(child<QPushButton>(window, "Button_Ok"), Qt::LeftButton);
  };
}

}  // namespace

// Each _data slot adds columns and rows, and its test slot QFETCHes them by the same names and
// types. QtTest runs the test slot once for each row.
class WindowedRunTest : public QObject {
  Q_OBJECT

 private slots:
  void reads_and_writes_through_the_windows_data();
  void reads_and_writes_through_the_windows();
  void closing_the_screen_stops_an_endless_loop_data();
  void closing_the_screen_stops_an_endless_loop();
  void closing_the_data_input_window_fails_the_read();
  void windowed_executer_stops_on_sigterm();
};

// One row for each interface language code passed as the last argument. The other columns hold
// what the data input window and the end message must show, the window direction, and the expected
// contents of donnees.vqd and f_erreur.txt.
void WindowedRunTest::reads_and_writes_through_the_windows_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QString>("input_caption");
  QTest::addColumn<QString>("prompt");
  QTest::addColumn<QString>("button");
  QTest::addColumn<Qt::LayoutDirection>("direction");
  QTest::addColumn<QString>("message_caption");
  QTest::addColumn<QString>("success");
  QTest::addColumn<QByteArray>("data");
  QTest::addColumn<QByteArray>("outcome");
  QTest::newRow("French") << "Fr"
                          << QString::fromUtf8(
                                 "Fenetre de saisie des données du programme utilisateur.")
                          << "Entrez un entier"
                          << "Entree" << Qt::LeftToRight << "Information"
                          << QString::fromUtf8("Fin avec succès")
                          << QByteArray("Lecture du scalaire N : \r\n21\r\n")
                          << QByteArray("1 0\r\nPas d'erreur");
  QTest::newRow("English") << "An"
                           << "Data input"
                           << "Enter an integer"
                           << "OK" << Qt::LeftToRight << "Information"
                           << "End with success" << QByteArray("Reading scalar N : \r\n21\r\n")
                           << QByteArray("1 0\r\nPas d'erreur");
  // The editor transliterated the Arabic name to N; the data file shows it back in Arabic.
  QTest::newRow("Arabic") << "Ar" << QString::fromUtf8("شاشة إدخال البيانات")
                          << QString::fromUtf8("إدخال صحيح") << QString::fromUtf8("موافق")
                          << Qt::RightToLeft << QString::fromUtf8("معلومات")
                          << QString::fromUtf8("نهاية بنجاح")
                          << QByteArray("قراءة نوع بسيط ص : \r\n21\r\n")
                          << QByteArray("1 0\r\nلا خطأ");
}

// Runs kDouble, answers the data input window with 21 and the end message with OK, then checks
// what the windows showed and the files left beside the algorithm. 21 doubled gives 42, which must
// appear on the screen and in Resultats.vqd.
void WindowedRunTest::reads_and_writes_through_the_windows() {
  QFETCH(QString, code);
  QFETCH(QString, input_caption);
  QFETCH(QString, prompt);
  QFETCH(QString, button);
  QFETCH(Qt::LayoutDirection, direction);
  QFETCH(QString, message_caption);
  QFETCH(QString, success);
  QFETCH(QByteArray, data);
  QFETCH(QByteArray, outcome);
  QTemporaryDir dir;
  const QString source = write_algorithm(dir, kDouble);
  QVERIFY(!source.isEmpty());
  ExecuterWindows windows(dir.filePath(QStringLiteral("no pictures")));
  windows.screen.show();

  QString caption;
  QString label;
  QRect label_box;
  QString button_caption;
  QRect button_box;
  Qt::LayoutDirection input_direction = Qt::LeftToRight;
  // Starts as "unset" rather than empty, so the check that the edit was empty at the start cannot
  // pass if the TForm4 step never ran.
  QString edit_at_start = QStringLiteral("unset");
  MessageSeen end;
  ModalScript script;
  script.then("TForm4", [&](QWidget* window) {
    caption = window->windowTitle();
    input_direction = window->layoutDirection();
    label = child<QLabel>(window, "Label1")->text();
    label_box = child<QLabel>(window, "Label1")->geometry();
    button_caption = child<QPushButton>(window, "Button1")->text();
    button_box = child<QPushButton>(window, "Button1")->geometry();
    auto* edit = child<QLineEdit>(window, "Edit");
    edit_at_start = edit->text();
    // The datum is typed as keystrokes and submitted with Return; the expected donnees.vqd then
    // holds 21 after the prompt line.
    QTest::keyClicks(edit, QStringLiteral("21"));
    QTest::keyClick(edit, Qt::Key_Return);
  });
  script.then("TForm_messagedlg", look_then_ok(end, windows));

  // activate returns only once the run has ended and the end message has been answered. Every
  // check below reads the state the run left behind.
  QCOMPARE(windows.activate(command_line(source, QStringLiteral("F"), code)), 0);

  QCOMPARE(script.unexpected(), QStringList());
  QCOMPARE(script.steps_left(), 0);
  QCOMPARE(caption, input_caption);
  QCOMPARE(input_direction, direction);
  QCOMPARE(label, prompt);
  QCOMPARE(button_caption, button);
  QCOMPARE(edit_at_start, QString());
  if (direction == Qt::RightToLeft) {
    // Button at the left, prompt in the right part of the window.
    QCOMPARE(button_box.left(), 16);
    // With the numbers used here, the label must lie strictly between x 245 (490 / 2) and x 490.
    QVERIFY(label_box.left() > 490 / 2 && label_box.right() < 490);
    QCOMPARE(windows.screen.layoutDirection(), Qt::RightToLeft);
  } else {
    QCOMPARE(button_box.left(), 352);
    QCOMPARE(label_box.left(), 32);
    QCOMPARE(windows.screen.layoutDirection(), Qt::LeftToRight);
  }
  QCOMPARE(end.caption, message_caption);
  QCOMPARE(end.lines, (QStringList{success, QString(), QString()}));
  // The result is on the screen before the end message asks for an answer.
  QCOMPARE(end.screen, QStringLiteral("42"));
  QCOMPARE(memo_text(windows), QStringLiteral("42"));
  // The written value is followed by two spaces and CRLF.
  QCOMPARE(read(dir, "Resultats.vqd"), QByteArray("42  \r\n"));
  QCOMPARE(read(dir, "donnees.vqd"), data);
  QCOMPARE(read(dir, "f_erreur.txt"), outcome);
}

// The mode column is "F" for execution and "V" for simulation. The text column is what
// f_erreur.txt must hold after "4 6\r\n". An empty trace_end marks the execution rows, where
// simulation.vqd must not exist.
void WindowedRunTest::closing_the_screen_stops_an_endless_loop_data() {
  QTest::addColumn<QString>("code");
  QTest::addColumn<QString>("simulate");
  QTest::addColumn<QByteArray>("text");
  QTest::addColumn<QByteArray>("results");
  QTest::addColumn<QByteArray>("trace_end");
  QTest::newRow("French, execution")
      << "Fr"
      << "F" << QByteArray("**** Exécution interrompue !!!")
      << QByteArray(
             "debut \r\nErreur à l'éxécution : **** Exécution interrompue !!! ( Ligne 6 )\r\n")
      << QByteArray();
  QTest::newRow("English, simulation")
      << "An"
      << "V" << QByteArray("**** Run interrupted !!!")
      << QByteArray("debut \r\nError while running : **** Run interrupted !!! ( Line 6 )\r\n")
      << QByteArray(
             "  6 >>> Error while running ( Line 6 ) : \r\n"
             "  6**** Run interrupted !!!\r\n"
             "  6 ...... End simulation with failure .....\r\n");
  QTest::newRow("Arabic, execution")
      << "Ar"
      << "F" << QByteArray("* * * * تم إيقاف التشغيل !!!")
      << QByteArray("debut \r\nخطأ قيد التشغيل : * * * * تم إيقاف التشغيل !!! ( سطر 6 )\r\n")
      << QByteArray();
}

void WindowedRunTest::closing_the_screen_stops_an_endless_loop() {
  QFETCH(QString, code);
  QFETCH(QString, simulate);
  QFETCH(QByteArray, text);
  QFETCH(QByteArray, results);
  QFETCH(QByteArray, trace_end);
  QTemporaryDir dir;
  const QString source = write_algorithm(dir, kEndless);
  QVERIFY(!source.isEmpty());
  ExecuterWindows windows(dir.filePath(QStringLiteral("no pictures")));
  windows.screen.show();

  // The user closes the screen once the run has shown its first line and is in the loop.
  QTimer user;
  // The timer fires only while events are processed, so the run must be handling events inside its
  // loop for the close to happen. Using windows.screen as the context object ties the connection
  // to the screen's lifetime.
  QObject::connect(&user, &QTimer::timeout, &windows.screen, [&windows, &user] {
    if (!memo_text(windows).contains(QStringLiteral("debut"))) return;
    user.stop();
    windows.screen.close();
  });
  user.start(10);
  ModalScript no_window_expected;

  QCOMPARE(windows.activate(command_line(source, simulate, code)), 0);

  // An interruption reports without a message window.
  QCOMPARE(no_window_expected.unexpected(), QStringList());
  // An inactive timer shows that the handler itself stopped it and closed the screen.
  QVERIFY(!user.isActive());
  QVERIFY(windows.screen.isHidden());
  // The interruption text follows "4 6" and CRLF, with no line end after it.
  QCOMPARE(read(dir, "f_erreur.txt"), "4 6\r\n" + text);
  QCOMPARE(read(dir, "Resultats.vqd"), results);
  if (!trace_end.isEmpty()) {
    const QByteArray trace = read(dir, "simulation.vqd");
    // On failure, the last 300 bytes of the trace are printed.
    QVERIFY2(trace.endsWith(trace_end), trace.right(300).constData());
  } else {
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("simulation.vqd"))));
  }
}

void WindowedRunTest::closing_the_data_input_window_fails_the_read() {
  QTemporaryDir dir;
  const QString source = write_algorithm(dir, kReadAfterWrite);
  QVERIFY(!source.isEmpty());
  ExecuterWindows windows(dir.filePath(QStringLiteral("no pictures")));
  windows.screen.show();

  bool shown_after_escape = false;
  QString edit_after_escape;
  MessageSeen failure;
  ModalScript script;
  script.then("TForm4", [&](QWidget* window) {
    auto* edit = child<QLineEdit>(window, "Edit");
    QTest::keyClicks(edit, QStringLiteral("5"));
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::keyClick(window, Qt::Key_Escape);
    shown_after_escape = window->isVisible();
    edit_after_escape = edit->text();
    // The window's close button, with a valid datum still in the edit.
    window->close();
  });
  script.then("TForm_messagedlg", look_then_ok(failure, windows));

  // activate still returns 0 when the run ends on a failed read.
  QCOMPARE(windows.activate(command_line(source, QStringLiteral("F"), QStringLiteral("Fr"))), 0);

  QCOMPARE(script.unexpected(), QStringList());
  QCOMPARE(script.steps_left(), 0);
  QVERIFY(shown_after_escape);
  QCOMPARE(edit_after_escape, QStringLiteral("5"));
  QCOMPARE(failure.caption, QStringLiteral("Erreur"));
  QCOMPARE(failure.lines, (QStringList{"Erreur dans une lecture", QString(), QString()}));
  QCOMPARE(failure.screen, QStringLiteral("avant"));
  QCOMPARE(read(dir, "f_erreur.txt"), QByteArray("4 5\r\nErreur dans une lecture"));
  // Nothing typed reaches the data file; the run wrote nothing after the read.
  QCOMPARE(read(dir, "donnees.vqd"), QByteArray("Lecture du scalaire N : \r\n"));
  QCOMPARE(read(dir, "Resultats.vqd"), QByteArray("avant \r\n"));
  QCOMPARE(memo_text(windows), QStringLiteral("avant"));
}

void WindowedRunTest::windowed_executer_stops_on_sigterm() {
  QTemporaryDir dir;
  const QString source = write_algorithm(dir, kEndless);
  QVERIFY(!source.isEmpty());
  QProcess executer;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // The offscreen platform lets the separate executer process open its windows without a display.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  executer.setProcessEnvironment(environment);
  // TESMIR_EXECUTER names the program to start; the arguments are the same five that command_line
  // passes in process.
  executer.start(QStringLiteral(TESMIR_EXECUTER), {source, QStringLiteral("F"), QStringLiteral("F"),
                                                   QStringLiteral("2"), QStringLiteral("Fr")});
  QVERIFY(executer.waitForStarted());

  // The outcome of the compilation is written just before the run starts; the run looks for a
  // stop before its first step, then where it polls for events, in the loop.
  QTRY_VERIFY_WITH_TIMEOUT(read(dir, "f_erreur.txt").startsWith("1 0"), 30000);
  QTest::qWait(300);
  QCOMPARE(executer.state(), QProcess::Running);
  // On Unix, terminate sends SIGTERM. A normal exit with code 0 means the program handled the
  // signal and ended the run itself, rather than being killed by the signal.
  executer.terminate();
  QVERIFY(executer.waitForFinished(30000));

  QCOMPARE(executer.exitStatus(), QProcess::NormalExit);
  QCOMPARE(executer.exitCode(), 0);
  QCOMPARE(executer.readAllStandardOutput(), QByteArray());
  // Stopped in the loop, or before the first step on a machine too busy to get there.
  const QByteArray outcome = read(dir, "f_erreur.txt");
  if (outcome.startsWith("4 4")) {
    QCOMPARE(outcome, QByteArray("4 4\r\n**** Exécution interrompue !!!"));
    QCOMPARE(read(dir, "Resultats.vqd"),
             QByteArray("Erreur à l'éxécution : **** Exécution interrompue !!! ( Ligne 4 )\r\n"));
  } else {
    QCOMPARE(outcome, QByteArray("4 6\r\n**** Exécution interrompue !!!"));
    QCOMPARE(
        read(dir, "Resultats.vqd"),
        QByteArray("debut \r\nErreur à l'éxécution : **** Exécution interrompue !!! ( Ligne 6 )"
                   "\r\n"));
  }
}

// QTEST_MAIN creates the QApplication the windows need and runs the slots. The .moc include
// supplies the Q_OBJECT code for a class declared in this .cpp.
QTEST_MAIN(WindowedRunTest)
#include "windowed_run_qtest.moc"
