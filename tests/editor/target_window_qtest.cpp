// The target program window: what it shows when it opens, its save names, the closing
// question with every answer, printing to a PDF file, help pages and captions per target and
// interface language.

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QToolButton>
#include <QtTest/QtTest>

#include "editor/viewers/tform4.h"
#include "editor_window_fixture.h"

using namespace tesmir;
using namespace tesmir::editor;
using tesmir::editor::testing_support::EditorWindowFixture;

namespace {

// Lines end in LF. A saved program is expected with CRLF after every line.
const QString kProgram = QStringLiteral("/* prog */\nint main(void) {\n  return 0;\n}");
const QString kAlgorithm = QStringLiteral("DEBUT\n  ECRIRE('x')\nFIN");
const QString kAskSave = QStringLiteral("Enregistrer le programme cible ?");

// Builds the window, sets captions, title, program and algorithm, and shows nothing. open() shows
// it and waits until it is exposed, so key and mouse events reach it.
struct TargetFixture : EditorWindowFixture {
  std::unique_ptr<TForm4> target;

  explicit TargetFixture(InterfaceLanguage language = InterfaceLanguage::French,
                         const QString& title = QStringLiteral("Conversion Ormel vers C"))
      : EditorWindowFixture(language) {
    target = std::make_unique<TForm4>(context, services);
    target->set_captions(language);
    target->set_title(title);
    target->load_program(kProgram);
    target->set_algorithm(kAlgorithm);
  }

  TForm4& open() {
    target->show();
    // A failure here only logs a warning; the checks that follow then report what went wrong.
    if (!QTest::qWaitForWindowExposed(target.get())) qWarning("target window not shown");
    return *target;
  }
};

}  // namespace

class TargetWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensWithBothPanesAndFreshState();
  void programIsReadOnly();
  void saveNames_data();
  void saveNames();
  void saveFailureKeepsFlagClear();
  void closing_data();
  void closing();
  void escapeAsksToo();
  void savedFlagStartsAfreshAtEachOpening();
  void helpAndPrintTitleFollowTheCaption_data();
  void helpAndPrintTitleFollowTheCaption();
  void captionsInThreeLanguages();
};

void TargetWindowTest::opensWithBothPanesAndFreshState() {
  TargetFixture f;
  TForm4& w = f.open();
  QCOMPARE(w.windowTitle(), QStringLiteral("Conversion Ormel vers C"));
  QCOMPARE(w.Panel1->text(), QStringLiteral("Conversion Ormel vers C"));
  QCOMPARE(w.program_text(), kProgram);
  QCOMPARE(w.algorithm_text(), kAlgorithm);
  // Panel 0 shows line : column, counted from 1.
  QCOMPARE(w.status_panel(0), QStringLiteral("1 : 1"));
  QCOMPARE(w.status_panel(1), QString());
  QCOMPARE(w.status_panel(2), QString());
  QVERIFY(!w.saved());
  QVERIFY(w.target_file_name().isEmpty());
  // A fresh window reports pane 2 active. Clicking the algorithm (RichEdit1) switches it to 1.
  QCOMPARE(w.active_pane(), 2);
  QVERIFY(w.RichEdit1->isReadOnly());
  QCOMPARE(w.target(), conversion::TargetLanguage::C);
  // The program reads at the algorithm's size (QScintilla takes sizes in points only).
  const long line_height = w.SynEdit1->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0);
  // The program's line height may be up to 2 pixels below that of the algorithm's font.
  QVERIFY2(line_height >= QFontMetrics(w.RichEdit1->font()).height() - 2,
           qPrintable(QString::number(line_height)));

  // The caret panel follows the caret; a click on the algorithm makes it the active pane.
  w.SynEdit1->setCursorPosition(1, 4);
  QTest::keyClick(w.SynEdit1, Qt::Key_Right);
  QCOMPARE(w.status_panel(0), QStringLiteral("2 : 6"));
  QTest::mouseClick(w.RichEdit1->viewport(), Qt::LeftButton);
  QCOMPARE(w.active_pane(), 1);
  // Closing asks whether to save. A queued No lets the window close without writing, and the later
  // tests close the same way.
  f.services.answers = {Answer::No};
  w.close();
}

void TargetWindowTest::programIsReadOnly() {
  TargetFixture f;
  TForm4& w = f.open();
  w.SynEdit1->setFocus();
  QTest::keyClicks(w.SynEdit1, QStringLiteral("abc"));
  QTest::keyClick(w.SynEdit1, Qt::Key_Delete);
  // Neither typing nor Delete changes the program, and panel 1 does not report a change.
  QCOMPARE(w.program_text(), kProgram);
  QCOMPARE(w.status_panel(1), QString());
  // A new translation replaces the text and puts the caret at the start.
  w.SynEdit1->setCursorPosition(2, 3);
  w.load_program(QStringLiteral("int x;\n"));
  QCOMPARE(w.program_text(), QStringLiteral("int x;\n"));
  int line = -1;
  int index = -1;
  w.SynEdit1->getCursorPosition(&line, &index);
  QCOMPARE(line, 0);
  QCOMPARE(index, 0);
  f.services.answers = {Answer::No};
  w.close();
}

void TargetWindowTest::saveNames_data() {
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("chosen");
  QTest::addColumn<QString>("written");
  QTest::addColumn<QString>("filter");
  const QString c = QStringLiteral("Conversion Ormel vers C");
  const QString pascal = QStringLiteral("Conversion Ormel vers PASCAL");
  // With no extension, .C or .PAS is added. An extension matching the target is kept as typed, in
  // either case. Any other extension gets the target's one added after it.
  QTest::newRow("C, no extension") << c << "prog"
                                   << "prog.C"
                                   << "Programme C (*.C)";
  QTest::newRow("C, .C chosen") << c << "prog.C"
                                << "prog.C"
                                << "Programme C (*.C)";
  QTest::newRow("C, .c chosen") << c << "prog.c"
                                << "prog.c"
                                << "Programme C (*.C)";
  QTest::newRow("C, other extension") << c << "prog.txt"
                                      << "prog.txt.C"
                                      << "Programme C (*.C)";
  QTest::newRow("Pascal, no extension") << pascal << "prog"
                                        << "prog.PAS"
                                        << "Programme PASCAL (*.PAS)";
  QTest::newRow("Pascal, .pas chosen") << pascal << "prog.pas"
                                       << "prog.pas"
                                       << "Programme PASCAL (*.PAS)";
}

void TargetWindowTest::saveNames() {
  QFETCH(QString, title);
  QFETCH(QString, chosen);
  QFETCH(QString, written);
  QFETCH(QString, filter);
  TargetFixture f(InterfaceLanguage::French, title);
  TForm4& w = f.open();
  w.load_program(kProgram);  // a change of the text shows in panel 1
  QCOMPARE(w.status_panel(1), QStringLiteral("Modifié"));
  f.services.save_answers = {f.work(chosen)};
  // SpeedButton3Click reports whether a file was written.
  QVERIFY(w.SpeedButton3Click());
  QCOMPARE(f.services.save_requests.size(), std::size_t{1});
  QCOMPARE(f.services.save_requests[0].filters, QStringList{filter});
  // The saved program has CRLF after every line, including the last.
  QCOMPARE(f.read(f.work(written)),
           QByteArray("/* prog */\r\nint main(void) {\r\n  return 0;\r\n}\r\n"));
  QCOMPARE(w.target_file_name(), f.work(written));
  QVERIFY(w.saved());
  QCOMPARE(w.status_panel(1), QString());
  // After a save, closing asks nothing.
  w.close();
  QVERIFY(f.services.messages.empty());
  QVERIFY(!w.isVisible());
}

void TargetWindowTest::saveFailureKeepsFlagClear() {
  TargetFixture f;
  TForm4& w = f.open();
  // A directory named folder.C where the file should go makes the write fail. This relies on
  // f.work resolving under session/ in the fixture's root.
  QDir(f.root.path()).mkpath(QStringLiteral("session/folder.C"));
  f.services.save_answers = {f.work(QStringLiteral("folder"))};
  f.services.answers = {Answer::Yes};  // replace what is there
  QVERIFY(!w.SpeedButton3Click());
  QVERIFY(!w.saved());
  // The first message is the replace question answered Yes, and the second is the write error.
  QCOMPARE(f.services.messages.size(), std::size_t{2});
  QCOMPARE(f.services.messages[1].kind, MessageKind::Error);
  QVERIFY(f.services.messages[1].text.startsWith(
      QStringLiteral("Le fichier ne peut pas être écrit :\r")));

  // A name this window extended that already exists is asked about; No keeps the file.
  TargetFixture g;
  TForm4& v = g.open();
  // old.txt gets .C added, and old.txt.C already exists, so the window asks before overwriting it.
  g.write(g.work(QStringLiteral("old.txt.C")), "kept");
  g.services.save_answers = {g.work(QStringLiteral("old.txt"))};
  g.services.answers = {Answer::No};
  QVERIFY(!v.SpeedButton3Click());
  QCOMPARE(g.services.messages.at(0).text,
           QStringLiteral("Le fichier old.txt.C existe. L'écraser ?"));
  QCOMPARE(g.read(g.work(QStringLiteral("old.txt.C"))), QByteArray("kept"));
  // Each fixture's own window is closed with No so that neither saves.
  f.services.answers = {Answer::No};
  w.close();
  g.services.answers = {Answer::No};
  v.close();
}

void TargetWindowTest::closing_data() {
  QTest::addColumn<QList<int>>("replies");   // answers to the message boxes, in order
  QTest::addColumn<bool>("dialog_answers");  // the save dialog chooses a file
  QTest::addColumn<bool>("closed");
  QTest::addColumn<bool>("file_written");
  QTest::addColumn<int>("dialogs");
  // Yes with no queued dialog answer means the save dialog is cancelled, so the window stays open.
  QTest::newRow("No closes") << QList<int>{int(Answer::No)} << false << true << false << 0;
  QTest::newRow("Cancel stays") << QList<int>{int(Answer::Cancel)} << false << false << false << 0;
  QTest::newRow("Yes saves and closes")
      << QList<int>{int(Answer::Yes)} << true << true << true << 1;
  QTest::newRow("Yes, dialog cancelled, stays")
      << QList<int>{int(Answer::Yes)} << false << false << false << 1;
}

void TargetWindowTest::closing() {
  QFETCH(QList<int>, replies);
  QFETCH(bool, dialog_answers);
  QFETCH(bool, closed);
  QFETCH(bool, file_written);
  QFETCH(int, dialogs);
  TargetFixture f;
  TForm4& w = f.open();
  // The fake hands out the queued answers in order, one per message box.
  for (int r : replies) f.services.answers.push_back(static_cast<Answer>(r));
  if (dialog_answers) f.services.save_answers.push_back(f.work(QStringLiteral("closing")));
  w.SpeedButton11Click();
  QCOMPARE(f.services.messages.size(), std::size_t{1});
  QCOMPARE(f.services.messages[0].text, kAskSave);
  QCOMPARE(f.services.messages[0].kind, MessageKind::Confirmation);
  // The closing question offers Yes, No and Cancel.
  QCOMPARE(f.services.messages[0].buttons, buttons::kYes | buttons::kNo | buttons::kCancel);
  QCOMPARE(static_cast<int>(f.services.save_requests.size()), dialogs);
  QCOMPARE(!w.isVisible(), closed);
  // After Yes, the dialog's name "closing" is written as closing.C under the C save rules.
  QCOMPARE(QFileInfo::exists(f.work(QStringLiteral("closing.C"))), file_written);
  // A window still open is closed with No so that it does not save again.
  if (w.isVisible()) {
    f.services.answers = {Answer::No};
    w.close();
  }
}

void TargetWindowTest::escapeAsksToo() {
  TargetFixture f;
  TForm4& w = f.open();
  f.services.answers = {Answer::Cancel};
  // Escape goes through the same closing question, and Cancel keeps the window open.
  QTest::keyClick(&w, Qt::Key_Escape);
  QVERIFY(w.isVisible());
  QCOMPARE(f.services.messages.size(), std::size_t{1});
  QCOMPARE(f.services.messages[0].text, kAskSave);
  f.services.answers = {Answer::No};
  w.close();
  QVERIFY(!w.isVisible());
}

void TargetWindowTest::savedFlagStartsAfreshAtEachOpening() {
  TargetFixture f;
  TForm4& w = f.open();
  f.services.save_answers = {f.work(QStringLiteral("first"))};
  QVERIFY(w.SpeedButton3Click());
  // A saved window closes without asking.
  w.close();
  QVERIFY(f.services.messages.empty());
  f.open();
  // Reopening clears the saved flag and the file name, so the next close asks again.
  QVERIFY(!w.saved());
  QVERIFY(w.target_file_name().isEmpty());
  w.close();
  QCOMPARE(f.services.messages.size(), std::size_t{1});
  QCOMPARE(f.services.messages[0].text, kAskSave);
}

void TargetWindowTest::helpAndPrintTitleFollowTheCaption_data() {
  QTest::addColumn<int>("language");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("page");
  QTest::addColumn<QString>("printed");
  const int en = int(InterfaceLanguage::English);
  const int fr = int(InterfaceLanguage::French);
  const int ar = int(InterfaceLanguage::Arabic);
  QTest::newRow("C, French") << fr << "Conversion Ormel vers C"
                             << "Qv_expose/French/Impl_c/index.htm"
                             << "*** Programme C ***";
  QTest::newRow("C, English") << en << "Conversion Ormel to C"
                              << "Qv_expose/English/Impl_c_english/index.htm"
                              << "*** C program ***";
  // Under the Arabic interface, this title still selects the C target's Arabic help page.
  QTest::newRow("C, Arabic") << ar << "Conversion Ormel to C"
                             << "Qv_expose/Arabic/Impl_c_arabic/index.htm"
                             << "*** C برنامج ***";
  QTest::newRow("Pascal, French") << fr << "Conversion Ormel vers PASCAL"
                                  << "Qv_expose/French/Impl_pascal/index.htm"
                                  << "*** Programme PASCAL ***";
  QTest::newRow("Pascal, English") << en << "Conversion Ormel to PASCAL"
                                   << "Qv_expose/English/Impl_pascal_english/index.htm"
                                   << "*** PASCAL program ***";
}

void TargetWindowTest::helpAndPrintTitleFollowTheCaption() {
  QFETCH(int, language);
  QFETCH(QString, title);
  QFETCH(QString, page);
  QFETCH(QString, printed);
  TargetFixture f(static_cast<InterfaceLanguage>(language), title);
  TForm4& w = f.open();
  w.SpeedButton7Click();
  // Help opens one page under Qv_expose, chosen by interface language and by the target named in
  // the title.
  QCOMPARE(QList<QString>(f.services.pages_opened.begin(), f.services.pages_opened.end()),
           QList<QString>{f.installed(page)});

  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  QVERIFY2(!pdftotext.isEmpty(), "pdftotext is missing: scripts/setup.sh installs poppler-utils");
  const QString pdf = f.work(QStringLiteral("printed.pdf"));
  // Instead of a print dialog, this script makes the printer write a PDF into the work folder and
  // returns true.
  f.services.print_scripts.push_back([&](QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  w.SpeedButton5Click();
  QVERIFY(f.services.messages.empty());
  QProcess process;
  // -layout keeps the page's line structure, and "-" sends the text to standard output.
  process.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  QVERIFY(process.waitForFinished(30000));
  const QString text = QString::fromUtf8(process.readAllStandardOutput());
  const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  QVERIFY(lines.size() >= 5);
  if (language != int(InterfaceLanguage::Arabic))  // pdftotext may reorder mixed directions
    QCOMPARE(lines[0].trimmed(), printed);
  QCOMPARE(lines[1].trimmed(), QStringLiteral("/* prog */"));
  QCOMPARE(lines[4].trimmed(), QStringLiteral("}"));

  f.services.answers = {Answer::No};
  w.close();
}

void TargetWindowTest::captionsInThreeLanguages() {
  struct Expected {
    InterfaceLanguage language;
    QStringList hints;  // SpeedButton3, 5, 11, 7
    QStringList items;  // context items 1, 2, 4
  };
  // Tool tips are translated in all three languages, but the Arabic context menu keeps the French
  // items. The shortcuts are the same in every language.
  const QList<Expected> table = {
      {InterfaceLanguage::English,
       {"Save the target file", "Print the target file", "Quit", "Help"},
       {"Save the target file", "Print the target file", "Help"}},
      {InterfaceLanguage::French,
       {"Enregistrer le fichier cible", "Imprimer le fichier cible", "Quitter", "Aide"},
       {"Enre&gistrer le fichier cible", "&Imprimer le fichier cible", "&Aide"}},
      {InterfaceLanguage::Arabic,
       {"حفظ الملف الهدف", "طباعة الملف الهدف", "انهاء", "إعانة"},
       {"Enre&gistrer le fichier cible", "&Imprimer le fichier cible", "&Aide"}},
  };
  for (const Expected& e : table) {
    EditorWindowFixture f(e.language);
    TForm4 w(f.context, f.services);
    w.set_captions(e.language);
    const QList<QToolButton*> buttons{w.SpeedButton3, w.SpeedButton5, w.SpeedButton11,
                                      w.SpeedButton7};
    for (int i = 0; i < buttons.size(); ++i) QCOMPARE(buttons[i]->toolTip(), e.hints[i]);
    const QList<QAction*> actions = w.PopupMenu1->actions();
    // Four actions: Save, Print, a separator, then Help.
    QCOMPARE(actions.size(), 4);
    QVERIFY(actions[2]->isSeparator());
    QCOMPARE(actions[0]->text(), e.items[0]);
    QCOMPARE(actions[1]->text(), e.items[1]);
    QCOMPARE(actions[3]->text(), e.items[2]);
    QCOMPARE(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    QCOMPARE(actions[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    QCOMPARE(actions[3]->shortcut(), QKeySequence(Qt::Key_F1));
    if (e.language == InterfaceLanguage::Arabic) {
      // With no set_title call, the Arabic captions give a PASCAL title and target.
      QCOMPARE(w.windowTitle(), QStringLiteral(" (PASCAL)نحو باسكال"));
      QCOMPARE(w.Panel1->text(), QStringLiteral("تحويل من أورمل الى باسكال"));
      QCOMPARE(w.target(), conversion::TargetLanguage::Pascal);
    }
  }
}

QTEST_MAIN(TargetWindowTest)
#include "target_window_qtest.moc"
