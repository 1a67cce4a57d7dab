// The Indent and Convert commands of the Latin editing window, with scripted programs that do
// what the indenter and the compile check would, and the conversion window they lead to.

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest/QtTest>

#include "editor/dialogs/arabic_print_window.h"
#include "editor/dialogs/conversion_window.h"
#include "editor/dialogs/language_choice_dialog.h"
#include "editor_window_fixture.h"

using namespace tesmir;
using namespace tesmir::editor;
using tesmir::editor::testing_support::EditorWindowFixture;
using End = EditorServices::ProgramEnd;
using Run = EditorServices::ProgramRun;

namespace {

// A program that leaves a verdict and, for code 1, rewrites the hand-off file.
std::function<End(const Run&)> tool(EditorWindowFixture& f, QByteArray verdict,
                                    QByteArray rewritten = {}) {
  // Writes the verdict to f_erreur.txt and, only when rewritten is not empty, the new text to
  // F_A_X; f is captured by reference, so the fixture must outlive the run.
  return [&f, verdict, rewritten](const Run&) {
    EditorWindowFixture::write(f.installed("Qv_Tmp/f_erreur.txt"), verdict);
    if (!rewritten.isEmpty()) EditorWindowFixture::write(f.installed("Qv_Tmp/F_A_X"), rewritten);
    return End{true, true, 0};
  };
}

// The editor's selected text, used to see which error line an outcome selected.
QString selected_text(TForm105& window) {
  return window.editor()->selectedText();
}

// The "\r" inside the question is part of the text the message must show.
const QString kFrenchQuestion = QStringLiteral(
    "L'arrangement perd la mise en forme actuelle \rde l'algorithme. Voulez-vous le faire ?");

}  // namespace

class ToolCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void indent_outcomes();
  void indent_titled_text_is_saved();
  void indent_in_english_goes_through_the_converters();
  void convert_asks_checks_and_chooses();
  void conversion_rows();
  void replace_bar_and_undo();
  void double_click_selection();
  void font_buttons_keep_their_limits();
  void save_names_and_closing_question();
  void print_routing();
};

void ToolCommandsTest::indent_outcomes() {
  // One case per outcome: the answer to the question, whether a run is scripted, the verdict and
  // rewritten files, and the text, messages, picture variants and selection expected afterwards.
  struct Case {
    const char* name;
    Answer answer;
    bool scripted;  // false: the indenter cannot start
    QByteArray verdict;
    QByteArray rewritten;
    QString text_after;
    QStringList messages;
    QList<int> variants;
    QString selection;
  };
  const QString typed = QStringLiteral("SOIT\n  x UN ENTIER;\nDEBUT\nx:=1\nFIN");
  const QList<Case> cases = {
      {"declined", Answer::No, true, {}, {}, typed, {kFrenchQuestion}, {0}, {}},
      {"indented, blank lines dropped",
       Answer::Yes,
       true,
       "1 0\r\nPas d'erreur",
       "SOIT\r\n      x UN ENTIER;\r\n\r\n   \r\nDEBUT\r\n      x := 1\r\nFIN\r\n",
       QStringLiteral("SOIT\n      x UN ENTIER;\nDEBUT\n      x := 1\nFIN"),
       {kFrenchQuestion},
       {0},
       {}},
      {"syntax error selects its line",
       Answer::Yes,
       true,
       "2 2\r\nErreur de syntaxe",
       {},
       typed,
       {kFrenchQuestion, QStringLiteral("Erreur syntaxique : \rErreur de syntaxe")},
       {0, 2},
       QStringLiteral("  x UN ENTIER;")},
      {"error on a line beyond the text selects nothing",
       Answer::Yes,
       true,
       "3 40\r\nTrop long",
       {},
       typed,
       {kFrenchQuestion, QStringLiteral("Erreur syntaxique : \rTrop long")},
       {0, 3},
       {}},
      {"indenter missing",
       Answer::Yes,
       false,
       {},
       {},
       typed,
       {kFrenchQuestion, QStringLiteral("Erreur inconnue")},
       {0, 4},
       {}},
  };
  for (const Case& c : cases) {
    EditorWindowFixture f;
    TForm105& window = f.open_window();
    // Indent step 6 and lower-case keywords; they reach the program as the arguments "6" and
    // "NON".
    f.context.options.IndentStep = 6;
    f.context.options.UppercaseKeywords = false;
    window.editor()->setText(typed);
    window.set_trace_enabled(true);
    // answers queues the reply to the confirmation question; program_scripts queues what the next
    // started program does, and with no script queued the indenter does not start.
    f.services.answers.push_back(c.answer);
    if (c.scripted) f.services.program_scripts.push_back(tool(f, c.verdict, c.rewritten));
    window.b3Click();

    // SpeedButton1 stays disabled whatever the outcome.
    QVERIFY2(!window.SpeedButton1->isEnabled(), c.name);
    QCOMPARE(window.editor()->text(), c.text_after);
    QStringList shown;
    QList<int> variants;
    for (const auto& m : f.services.messages) {
      shown << m.text;
      variants << m.picture_variant;
    }
    QCOMPARE(shown, c.messages);
    QCOMPARE(variants, c.variants);
    QCOMPARE(selected_text(window), c.selection);
    // Declined: no program is started, so the run checks are skipped.
    if (c.answer == Answer::No) {
      QVERIFY(f.services.programs_run.empty());
      continue;
    }
    QCOMPARE(f.services.programs_run.size(), size_t{1});
    const Run& run = f.services.programs_run.front();
    QCOMPARE(run.program, f.installed("Qv_arranger/indenter"));
    // Arguments: hand-off file, indent step, the upper-case flag as NON or OUI, and the language
    // code "Fr".
    QCOMPARE(run.arguments, (QStringList{f.installed("Qv_Tmp/F_A_X"), "6", "NON", "Fr"}));
    QCOMPARE(run.working_folder, f.installed("Qv_Tmp"));
    // Only the successful case changes the text.
    if (c.text_after != typed) {
      // Untitled: nothing written beside the program, the text stays modified.
      QVERIFY(window.is_modified());
      QVERIFY(!QFile::exists(f.installed("Qv_Tmp/Sanstitre.Alg")));
      // The caret ends at the start of the text.
      int line = -1, index = -1;
      window.editor()->getCursorPosition(&line, &index);
      QCOMPARE(line, 0);
      QCOMPARE(index, 0);
    }
  }
}

void ToolCommandsTest::indent_titled_text_is_saved() {
  EditorWindowFixture f;
  EditorWindowFixture::write(f.work("a.alg"), "SOIT\r\nx UN ENTIER;\r\nDEBUT\r\nFIN\r\n");
  TForm105& window = f.open_window();
  // Opening a saved file gives the text a name, so the indented result is written back to that
  // file.
  f.services.open_answers.push_back(f.work("a.alg"));
  window.Ouvrir1Click();
  // The appended newline makes the text modified before indenting.
  window.editor()->append(QStringLiteral("\n"));
  f.services.answers.push_back(Answer::Yes);
  f.services.program_scripts.push_back(
      tool(f, "1 0\r\nPas d'erreur", "SOIT\r\n    x UN ENTIER;\r\nDEBUT\r\nFIN\r\n"));
  window.b3Click();
  // A titled text runs the program in the session folder rather than Qv_Tmp.
  QCOMPARE(f.services.programs_run.at(0).working_folder, f.root.path() + "/session");
  // Options left unchanged give step 4 and upper-case keywords, "OUI".
  QCOMPARE(f.services.programs_run.at(0).arguments.mid(1), (QStringList{"4", "OUI", "Fr"}));
  // The file receives the indented text, the window is no longer modified and panel 1 is empty.
  QCOMPARE(EditorWindowFixture::read(f.work("a.alg")),
           QByteArray("SOIT\r\n    x UN ENTIER;\r\nDEBUT\r\nFIN\r\n"));
  QVERIFY(!window.is_modified());
  QCOMPARE(window.status_panel(1), QString());
}

void ToolCommandsTest::indent_in_english_goes_through_the_converters() {
  EditorWindowFixture f(InterfaceLanguage::English);
  TForm105& window = f.open_window();
  window.editor()->setText(QStringLiteral("BEGIN\nWRITE(x)\n\nEND"));
  f.services.answers.push_back(Answer::Yes);
  QByteArray sent;
  // This script reads the file handed to the program, so the test sees the text as it was sent.
  f.services.program_scripts.push_back([&](const Run& run) {
    sent = EditorWindowFixture::read(run.arguments.at(0));
    EditorWindowFixture::write(f.installed("Qv_Tmp/F_A_X"), "DEBUT\r\n  ECRIRE(x)\r\nFIN\r\n");
    EditorWindowFixture::write(f.installed("Qv_Tmp/f_erreur.txt"), "1 0\r\nNo error");
    return End{true, true, 0};
  });
  window.b3Click();
  QCOMPARE(f.services.messages.at(0).text,
           QStringLiteral("The indentation loses the current formatting \rof the algorithm. Do "
                          "you want to do it ?"));
  // English keywords are sent in French form (BEGIN becomes DEBUT, WRITE becomes ECRIRE), with
  // CRLF line ends and the blank line kept.
  QCOMPARE(sent, QByteArray("DEBUT\r\nECRIRE(x)\r\n\r\nFIN\r\n"));
  // The last argument is the language code "An".
  QCOMPARE(f.services.programs_run.at(0).arguments.last(), QStringLiteral("An"));
  // The indented French result comes back with English keywords and the indentation kept.
  QCOMPARE(window.editor()->text(), QStringLiteral("BEGIN\n  WRITE(x)\nEND"));
}

void ToolCommandsTest::convert_asks_checks_and_chooses() {
  const QString question = QStringLiteral(
      "Le programme est d'abord compilé \rS'il n y a pas d'erreur, il est converti en anglais "
      "$ou en arabe");
  {  // Cancel: nothing is written or started.
    EditorWindowFixture f;
    TForm105& window = f.open_window();
    f.services.answers.push_back(Answer::Cancel);
    window.set_trace_enabled(true);
    window.SpeedButton11Click();
    QVERIFY(!window.SpeedButton1->isEnabled());
    QCOMPARE(f.services.messages.at(0).text, question);
    // The question offers OK and Cancel.
    QCOMPARE(f.services.messages.at(0).buttons, buttons::kOk | buttons::kCancel);
    QVERIFY(f.services.programs_run.empty());
  }
  {  // A compilation error: its line is selected and the message has its blank.
    EditorWindowFixture f;
    TForm105& window = f.open_window();
    window.editor()->setText(QStringLiteral("SOIT\nDEBUT\nx :=\nFIN"));
    f.services.program_scripts.push_back(tool(f, "2 3\r\nExpression attendue"));
    window.SpeedButton11Click();
    // This syntax message has a blank after "\r", unlike the Indent one.
    QCOMPARE(f.services.messages.at(1).text,
             QStringLiteral("Erreur syntaxique : \r Expression attendue"));
    QCOMPARE(f.services.messages.at(1).picture_variant, 2);
    QCOMPARE(selected_text(window), QStringLiteral("x :="));
    // After an error no dialog is shown.
    QVERIFY(f.services.dialogs_shown.empty());
  }
  {  // No compile check installed: unknown error, red picture.
    EditorWindowFixture f;
    TForm105& window = f.open_window();
    // With no script queued the check does not start and the unknown error uses picture variant 5.
    window.SpeedButton11Click();
    QCOMPARE(f.services.messages.at(1).text, QStringLiteral("Erreur inconnue"));
    QCOMPARE(f.services.messages.at(1).picture_variant, 5);
  }
  {  // Success: the choice, then the conversion window on the typed text.
    EditorWindowFixture f;
    // The test builds and links the windows itself: the choice dialog leads to the conversion
    // window, which uses the printer window.
    TForm_imprimer_arabe printer;
    TForm_conversion conversion(f.context, f.services, printer);
    TForm_choix_langage choice(f.context, f.services, conversion);
    TForm105& window = f.open_window();
    // conversion_choice is set so SpeedButton11Click shows this choice dialog.
    window.conversion_choice = &choice;
    window.editor()->setText(QStringLiteral("DEBUT\nFIN"));
    f.services.program_scripts.push_back(tool(f, "1 0\r\nPas d'erreur"));
    QStringList items;
    // dialog_scripts are used in order: the first shown dialog is the language choice, the second
    // the conversion window.
    f.services.dialog_scripts.push_back([&](QDialog& dialog) {
      auto& shown = static_cast<TForm_choix_langage&>(dialog);
      shown.show();
      items << shown.windowTitle() << shown.RadioGroup1->title() << shown.item(0) << shown.item(1)
            << QString::number(shown.item_index()) << shown.Button2->text();
      // Picks item 1, "Arabe", and confirms it.
      shown.set_item_index(1);
      shown.Button1Click();
      return QDialog::Accepted;
    });
    QString title;
    QString converted;
    f.services.dialog_scripts.push_back([&](QDialog& dialog) {
      dialog.show();
      // Title and converted text are read while the conversion window is shown, then it is closed.
      title = conversion.title();
      converted = conversion.RichMemo1->toPlainText();
      conversion.done(QDialog::Accepted);
      return QDialog::Accepted;
    });
    window.SpeedButton11Click();
    const Run& run = f.services.programs_run.at(0);
    QCOMPARE(run.program, f.installed("qv_Compiler/compiler"));
    // The compiler receives the hand-off file and "Fr".
    QCOMPARE(run.arguments, (QStringList{f.installed("Qv_Tmp/F_A_X"), "Fr"}));
    QCOMPARE(items, (QStringList{"Choix du langage", "Choix du langage", "Anglais", "Arabe", "0",
                                 "Fermer"}));
    QCOMPARE(title,
             QStringLiteral("Conversion Ormel (version francaise) vers Ormel (version arabe)"));
    // The source pane holds the editor's text unchanged.
    QCOMPARE(conversion.Memo1->toPlainText(), window.editor()->text());
    QCOMPARE(converted, QStringLiteral("بداية\nنهاية"));
  }
}

void ToolCommandsTest::conversion_rows() {
  // One row per interface language and target choice; choice 0 and 1 pick the two languages other
  // than the interface one.
  struct Row {
    InterfaceLanguage language;
    int choice;
    const char* source_text;
    QString title;
    bool right_to_left;
    const char* source_file;
    const char* target_file;
    const char* first_line;
    QString window_title;
  };
  // The window title of the Arabic interface is shared by both of its rows.
  const QString ar_title = QStringLiteral("Tesmir اا+ - تحويل Ormel إلى لغة معينة");
  const QList<Row> rows = {
      {InterfaceLanguage::French, 0, "DEBUT",
       "Conversion Ormel (version francaise) vers Ormel (version anglaise)", false, "Qv_Tmp/French",
       "Qv_Tmp/English", "BEGIN", "Conversion vers un autre langage"},
      {InterfaceLanguage::French, 1, "DEBUT",
       "Conversion Ormel (version francaise) vers Ormel (version arabe)", true, "Qv_Tmp/French",
       "Qv_Tmp/Arabic", "بداية", "Conversion vers un autre langage"},
      {InterfaceLanguage::English, 0, "BEGIN",
       "Translation Ormel (English version ) to Ormel (French version)", false, "Qv_Tmp/English",
       "Qv_Tmp/French", "DEBUT", "Tanslation to another language"},
      {InterfaceLanguage::English, 1, "BEGIN",
       "Translation Ormel (English version ) to Ormel (Arabic version)", true, "Qv_Tmp/English",
       "Qv_Tmp/Arabic", "بداية", "Tanslation to another language"},
      {InterfaceLanguage::Arabic, 0, "بداية",
       QStringLiteral("تحويل Ormel (نسخة عربية ) إلى  Ormel (نسخة إنجليزية)"), false,
       "Qv_Tmp/Arabic", "Qv_Tmp/English", "BEGIN", ar_title},
      {InterfaceLanguage::Arabic, 1, "بداية",
       QStringLiteral("تحويل Ormel (نسخة عربية ) إلى  Ormel (نسخة فرنسية)"), false, "Qv_Tmp/Arabic",
       "Qv_Tmp/French", "DEBUT", ar_title},
  };
  // Each row builds a conversion window directly, without the editing window, and sets text and
  // choice before show().
  for (const Row& row : rows) {
    EditorWindowFixture f(row.language);
    TForm_imprimer_arabe printer;
    TForm_conversion conversion(f.context, f.services, printer);
    conversion.set_source_text(QString::fromUtf8(row.source_text));
    conversion.set_choice(row.choice);
    conversion.show();
    QCOMPARE(conversion.title(), row.title);
    QCOMPARE(conversion.converted_right_to_left(), row.right_to_left);
    QCOMPARE(conversion.windowTitle(), row.window_title);
    // After show(), the source file of its language and the target's file each hold one line
    // ending in CRLF.
    QCOMPARE(EditorWindowFixture::read(f.installed(row.source_file)),
             QByteArray(row.source_text) + "\r\n");
    QCOMPARE(EditorWindowFixture::read(f.installed(row.target_file)),
             QByteArray(row.first_line) + "\r\n");
    QCOMPARE(conversion.RichMemo1->toPlainText(), QString::fromUtf8(row.first_line));
    // Panel3 is right-to-left only for the Arabic interface, while converted_right_to_left follows
    // an Arabic target.
    QCOMPARE(conversion.Panel3->layoutDirection(),
             row.language == InterfaceLanguage::Arabic ? Qt::RightToLeft : Qt::LeftToRight);
    // Nothing has been saved yet.
    QVERIFY(!conversion.saved());
    conversion.done(QDialog::Accepted);
  }
}

void ToolCommandsTest::replace_bar_and_undo() {
  EditorWindowFixture f;
  TForm_imprimer_arabe printer;
  TForm_conversion conversion(f.context, f.services, printer);
  conversion.show();
  conversion.RichMemo1->setPlainText(QStringLiteral("A AB\nxA"));
  // The undo history is cleared, so undo can only reach the replacements.
  conversion.RichMemo1->document()->clearUndoRedoStacks();
  struct Case {
    const char* from;
    const char* to;
    const char* after;
  };
  // The cases run in order on the same text, each starting from the previous result.
  const Case cases[] = {
      {"A", "B", "B BB\nxB"},       // not whole-word: inside words too
      {"B", "BB", "BB BBBB\nxBB"},  // a replacement that holds the text ends
      {"", "zz", "BB BBBB\nxBB"},   // an empty text replaces nothing
      {"q", "r", "BB BBBB\nxBB"},
  };
  for (const Case& c : cases) {
    conversion.Edit1->setText(QString::fromUtf8(c.from));
    conversion.Edit2->setText(QString::fromUtf8(c.to));
    conversion.Button1Click();
    QCOMPARE(conversion.RichMemo1->toPlainText(), QString::fromUtf8(c.after));
  }
  // Only the first two cases changed the text, so two undos go back to the start.
  conversion.SpeedButton8Click();  // one run of replacements is undone at once
  QCOMPARE(conversion.RichMemo1->toPlainText(), QStringLiteral("B BB\nxB"));
  conversion.SpeedButton8Click();
  QCOMPARE(conversion.RichMemo1->toPlainText(), QStringLiteral("A AB\nxA"));
  conversion.done(QDialog::Accepted);
}

void ToolCommandsTest::double_click_selection() {
  EditorWindowFixture f;
  TForm_imprimer_arabe printer;
  TForm_conversion conversion(f.context, f.services, printer);
  conversion.show();
  conversion.RichMemo1->setPlainText(QStringLiteral("x := y"));
  QTextCursor cursor = conversion.RichMemo1->textCursor();
  cursor.setPosition(0);
  cursor.setPosition(2, QTextCursor::KeepAnchor);  // "x " with its blank
  conversion.RichMemo1->setTextCursor(cursor);
  // The double-click handler copies the selection into Edit1 without its surrounding blanks.
  conversion.RichMemo1DblClick();
  QCOMPARE(conversion.Edit1->text(), QStringLiteral("x"));
  cursor.setPosition(5);
  cursor.setPosition(6, QTextCursor::KeepAnchor);  // "y" alone stays "y"
  conversion.RichMemo1->setTextCursor(cursor);
  conversion.RichMemo1DblClick();
  QCOMPARE(conversion.Edit1->text(), QStringLiteral("y"));
  cursor.setPosition(2);
  cursor.setPosition(4, QTextCursor::KeepAnchor);
  conversion.RichMemo1->setTextCursor(cursor);
  // Mouse-up also copies the selection: ":=" from positions 2 to 4.
  conversion.RichMemo1MouseUp();
  QCOMPARE(conversion.Edit1->text(), QStringLiteral(":="));
  conversion.done(QDialog::Accepted);
}

void ToolCommandsTest::font_buttons_keep_their_limits() {
  for (InterfaceLanguage language : {InterfaceLanguage::French, InterfaceLanguage::Arabic}) {
    EditorWindowFixture f(language);
    TForm_imprimer_arabe printer;
    TForm_conversion conversion(f.context, f.services, printer);
    conversion.show();
    // In Arabic the font buttons change Memo1, otherwise RichMemo1; the other pane keeps its size.
    QWidget* changed = language == InterfaceLanguage::Arabic
                           ? static_cast<QWidget*>(conversion.Memo1)
                           : static_cast<QWidget*>(conversion.RichMemo1);
    QWidget* kept = changed == conversion.Memo1 ? static_cast<QWidget*>(conversion.RichMemo1)
                                                : static_cast<QWidget*>(conversion.Memo1);
    const int start = kept->font().pointSize();
    // Ten enlarge clicks stop at 26 points and twenty shrink clicks stop at 10, whatever the
    // starting size.
    for (int i = 0; i < 10; ++i) conversion.BitBtn1Click();
    QCOMPARE(changed->font().pointSize(), 26);
    for (int i = 0; i < 20; ++i) conversion.BitBtn2Click();
    QCOMPARE(changed->font().pointSize(), 10);
    QCOMPARE(kept->font().pointSize(), start);
    conversion.done(QDialog::Accepted);
  }
}

void ToolCommandsTest::save_names_and_closing_question() {
  EditorWindowFixture f;
  TForm_imprimer_arabe printer;
  TForm_conversion conversion(f.context, f.services, printer);
  conversion.set_source_text(QStringLiteral("DEBUT\nFIN"));
  conversion.show();
  const QByteArray converted = "BEGIN\r\nEND\r\n";

  // The closing question: Escape and a cancelled save dialog keep the window.
  f.services.answers = {Answer::Cancel, Answer::Yes};
  f.services.save_answers.push_back(std::nullopt);
  QVERIFY(!conversion.close());
  QVERIFY(!conversion.close());
  QVERIFY(conversion.isVisible());
  QCOMPARE(f.services.messages.at(0).text, QStringLiteral("Enregistrer le programme cible ?"));
  QCOMPARE(f.services.messages.at(0).buttons, buttons::kYes | buttons::kNo | buttons::kCancel);

  struct Case {
    const char* chosen;
    const char* written;
  };
  // A name already ending in ".alg" is kept; any other, "z.Txt" among them, gets ".ALG" added.
  const Case saves[] = {{"x", "x.ALG"}, {"y.alg", "y.alg"}, {"z.Txt", "z.Txt.ALG"}};
  for (const Case& c : saves) {
    f.services.save_answers.push_back(f.work(c.chosen));
    conversion.SpeedButton3Click();
    QCOMPARE(EditorWindowFixture::read(f.work(c.written)), converted);
  }
  QVERIFY(conversion.saved());
  const size_t asked = f.services.messages.size();
  QVERIFY(conversion.close());  // after a save nothing is asked
  QCOMPARE(f.services.messages.size(), asked);

  // Yes on closing: the name gets ".Alg".
  conversion.show();
  f.services.answers = {Answer::Yes};
  f.services.save_answers.push_back(f.work("w"));
  QVERIFY(conversion.close());
  QCOMPARE(EditorWindowFixture::read(f.work("w.Alg")), converted);
  // No closes without writing.
  conversion.show();
  f.services.answers = {Answer::No};
  QVERIFY(conversion.close());
}

void ToolCommandsTest::print_routing() {
  QTemporaryDir out;
  struct Case {
    InterfaceLanguage language;
    int choice;
    const char* job;
    const char* title;  // the printout's title line; "" for the Arabic printing
  };
  const Case cases[] = {
      {InterfaceLanguage::French, 0, "Conversion vers un autre langage", "*** English program ***"},
      {InterfaceLanguage::English, 0, "Tanslation to another language", "*** French program ***"},
      {InterfaceLanguage::French, 1, "Rich Memo Printing", ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    EditorWindowFixture f(c.language);
    TForm_imprimer_arabe printer;
    TForm_conversion conversion(f.context, f.services, printer);
    conversion.set_source_text(
        QString::fromUtf8(c.language == InterfaceLanguage::English ? "BEGIN" : "DEBUT"));
    conversion.set_choice(c.choice);
    conversion.show();
    // Each case prints to its own PDF file in the temporary folder.
    const QString pdf = out.filePath(QStringLiteral("p%1.pdf").arg(n++));
    QString job;
    // The print script receives the printer, records its job name and sends its output to the PDF;
    // returning true lets printing go on.
    f.services.print_scripts.push_back([&](QPrinter& p) {
      job = p.docName();
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(pdf);
      return true;
    });
    conversion.SpeedButton5Click();
    QCOMPARE(job, QString::fromUtf8(c.job));
    QVERIFY(QFileInfo(pdf).size() > 0);
    // The title check needs pdftotext; if it does not finish within 20 s the check is skipped.
    if (*c.title) {
      QProcess text;
      text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
      if (text.waitForFinished(20000)) {
        const QString printed = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY2(printed.contains(QString::fromUtf8(c.title)), qPrintable(printed));
      }
    } else {
      // An Arabic target prints through the printer window, which must hold the converted text set
      // right-to-left.
      QCOMPARE(printer.RichMemo1->toPlainText(), QStringLiteral("بداية"));
      QCOMPARE(printer.RichMemo1->document()->defaultTextOption().textDirection(), Qt::RightToLeft);
    }
    f.services.print_scripts.push_back([](QPrinter&) { return false; });
    conversion.SpeedButton5Click();  // cancelled: nothing printed, nothing asked
    // Neither print, done or cancelled, shows a message.
    QVERIFY(f.services.messages.empty());
    conversion.done(QDialog::Accepted);
  }
}

QTEST_MAIN(ToolCommandsTest)
#include "tool_commands_qtest.moc"
