// File commands of the editing windows: every question, answer and dialog outcome and the files
// left on disk, one scenario table run through the Latin and the Arabic window; printing to a
// PDF file read back with pdftotext.

#include <QProcess>
#include <QtTest/QtTest>
#include <functional>
#include <memory>
#include <type_traits>

#include "editor/shell/file_policy.h"
#include "editor/shell/rich_text_area.h"
#include "editor/shell/tform105_arabic.h"
#include "editor_window_fixture.h"

using namespace tesmir;
using namespace tesmir::editor;
using tesmir::editor::testing_support::EditorWindowFixture;

namespace {

// The commands a row can send; run_scenario turns each one into a single handler call, and
// CloseWindow goes through close() so that the window's close handling asks its questions.
enum class Command { New, Close, Open, OpenLast, Save, SaveAs, CloseWindow };

// Answers to the message boxes, in order: Y yes, N no, E Escape (Cancel), O OK.
std::deque<Answer> answers(std::string_view script) {
  // Any letter other than Y, N or E becomes Ok, so "O" gives Ok. An empty script gives an empty
  // queue. run_scenario requires the queue to be empty after the command, so every letter must be
  // spent on one message box.
  std::deque<Answer> out;
  for (char c : script)
    out.push_back(c == 'Y'   ? Answer::Yes
                  : c == 'N' ? Answer::No
                  : c == 'E' ? Answer::Cancel
                             : Answer::Ok);
  return out;
}

// A question of the table, rendered with the texts of the window under test; no name stands for
// the window's untitled name.
enum class Q { AskSave, AskSaveNew, Replace, Missing, NotPossible, SaveAsTxt, CloseUntitled };
struct Question {
  Q kind;
  const char* name = nullptr;
};

// The windows a scenario runs through: the other window's policy gives another outcome there.
enum class Windows { Both, Latin, Arabic };

// One table row holds the starting state (opened, typed), the command with its scripted replies
// and dialog answer, and the expected outcome. The last two fields have defaults, so most rows
// stop after files. A row that sets windows must also spell out closed.
struct Scenario {
  // Row label in the QTest data, prefixed with "latin: " or "arabic: " by scenarios_data.
  const char* name;
  const char* opened;  // file of the work folder loaded first; "" untitled ("base" text)
  const char* typed;   // typed at the end of the text: makes it modified
  Command command;
  // Script for answers(), one letter per message box in the order the boxes appear.
  const char* replies;
  const char* dialog;  // the open or save dialog's answer: a work file, "-" cancelled, "" none
  std::vector<Question> questions;
  const char* file_name;  // CurrentFileName afterwards (its final component)
  const char* text;       // editing area afterwards
  // Expected modified flag, also checked against status panel 1 being non-empty.
  bool modified;
  // Only the listed files are compared. Rows such as "new, Yes, dialog cancelled" list none and
  // check no bytes.
  QList<QPair<const char*, QByteArray>> files;  // work files and their bytes afterwards
  // Expected hidden state of the window afterwards, compared for every row through isVisible().
  bool closed = false;
  Windows windows = Windows::Both;
};

// Starting bytes of existing.alg. Rows where replacing is refused expect exactly these bytes
// afterwards.
const QByteArray kExisting = "old\r\n";

// Builds the QString from the view's exact length, so the view does not need a terminating null.
QString utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Rebuilds the message text the window should show, so the table holds no language. For example,
// {Q::Replace, "existing.alg"} with the French texts gives "Le fichier ...\\existing.alg existe.
// L'écraser ?", as questionTexts checks.
QString render(const Question& q, const FileTexts& t, const QString& untitled) {
  const QString name = q.name == nullptr ? untitled : QString::fromUtf8(q.name);
  const QString dots = QStringLiteral("...\\") + name;
  switch (q.kind) {
    case Q::AskSave:
      return utf8(t.ask_save) + dots + QStringLiteral(" ?");
    case Q::AskSaveNew:
      return utf8(t.ask_save_new) + dots + QStringLiteral(" ?");
    case Q::Replace:
      return utf8(t.replace_before) + dots + utf8(t.replace_after);
    case Q::Missing:
      return utf8(t.missing_before) + dots + utf8(t.missing_after);
    case Q::NotPossible:
      return utf8(t.not_possible);
    case Q::SaveAsTxt:
      return utf8(t.save_as_txt);
    case Q::CloseUntitled:
      return utf8(t.ask_save_untitled) + QLatin1Char('"') + untitled + QStringLiteral("\" ?");
  }
  return {};
}

// Marker in the file_name column. A row expecting it is compared with the window's own
// untitled_name(), so one row holds for both windows whatever their untitled names are.
const QString kSansTitre = QStringLiteral("Sanstitre.Alg");

// Built once on first call as a function-local static. scenarios_data stores indexes into this
// vector, and scenarios looks them up again in the same vector.
const std::vector<Scenario>& scenario_table() {
  // Reading one row: "new, Yes, existing, No" starts untitled with "base", types x, runs New,
  // answers Yes to the save question and picks existing.alg in the save dialog. It then answers No
  // to replacing, so the text stays "basex", modified and untitled, and existing.alg keeps
  // kExisting.
  static const std::vector<Scenario> table = {
      // New and Close: the save question comes first, only when the text is modified.
      {"new, not modified", "", "", Command::New, "", "", {}, "Sanstitre.Alg", "", false, {}},
      {"new, modified, No",
       "",
       "x",
       Command::New,
       "N",
       "",
       {{Q::AskSaveNew}},
       "Sanstitre.Alg",
       "",
       false,
       {}},
      {"new, modified, Escape",
       "",
       "x",
       Command::New,
       "E",
       "",
       {{Q::AskSaveNew}},
       "Sanstitre.Alg",
       "",
       false,
       {}},
      {"new, Yes, dialog cancelled",
       "",
       "x",
       Command::New,
       "Y",
       "-",
       {{Q::AskSaveNew}},
       "Sanstitre.Alg",
       "basex",
       true,
       {}},
      {"new, Yes, new file",
       "",
       "x",
       Command::New,
       "Y",
       "fresh.alg",
       {{Q::AskSaveNew}},
       "Sanstitre.Alg",
       "",
       false,
       {{"fresh.alg", "basex\r\n"}}},
      {"new, Yes, existing, No",
       "",
       "x",
       Command::New,
       "YN",
       "existing.alg",
       {{Q::AskSaveNew}, {Q::Replace, "existing.alg"}},
       "Sanstitre.Alg",
       "basex",
       true,
       {{"existing.alg", kExisting}}},
      {"new, Yes, existing, Escape",
       "",
       "x",
       Command::New,
       "YE",
       "existing.alg",
       {{Q::AskSaveNew}, {Q::Replace, "existing.alg"}},
       "Sanstitre.Alg",
       "basex",
       true,
       {{"existing.alg", kExisting}}},
      {"new, Yes, existing, Yes",
       "",
       "x",
       Command::New,
       "YY",
       "existing.alg",
       {{Q::AskSaveNew}, {Q::Replace, "existing.alg"}},
       "Sanstitre.Alg",
       "",
       false,
       {{"existing.alg", "basex\r\n"}}},
      {"new, named, Yes",
       "named.Alg",
       "x",
       Command::New,
       "Y",
       "",
       {{Q::AskSaveNew, "named.Alg"}},
       "Sanstitre.Alg",
       "",
       false,
       {{"named.Alg", "namedx\r\n"}}},
      {"close, named, No",
       "named.Alg",
       "x",
       Command::Close,
       "N",
       "",
       {{Q::AskSave, "named.Alg"}},
       "Sanstitre.Alg",
       "",
       false,
       {{"named.Alg", "named\r\n"}}},
      {"close, not modified",
       "named.Alg",
       "",
       Command::Close,
       "",
       "",
       {},
       "Sanstitre.Alg",
       "",
       false,
       {}},
      // Open.
      {"open", "", "", Command::Open, "", "named.Alg", {}, "named.Alg", "named", false, {}},
      {"open, cancelled", "", "", Command::Open, "", "-", {}, "Sanstitre.Alg", "base", false, {}},
      {"open, missing file",
       "",
       "",
       Command::Open,
       "O",
       "nope.alg",
       {{Q::Missing, "nope.alg"}},
       "Sanstitre.Alg",
       "base",
       false,
       {}},
      {"open, modified, Yes, saved first",
       "named.Alg",
       "x",
       Command::Open,
       "Y",
       "other.txt",
       {{Q::AskSave, "named.Alg"}},
       "other.txt",
       "other",
       false,
       {{"named.Alg", "namedx\r\n"}}},
      // Open last file.
      {"open last, modified",
       "",
       "x",
       Command::OpenLast,
       "O",
       "",
       {{Q::NotPossible}},
       "Sanstitre.Alg",
       "basex",
       true,
       {},
       false,
       Windows::Latin},
      {"open last, named",
       "named.Alg",
       "",
       Command::OpenLast,
       "O",
       "",
       {{Q::NotPossible}},
       "named.Alg",
       "named",
       false,
       {},
       false,
       Windows::Latin},
      // Save.
      {"save, untitled, new file",
       "",
       "x",
       Command::Save,
       "",
       "fresh.alg",
       {},
       "fresh.alg",
       "basex",
       false,
       {{"fresh.alg", "basex\r\n"}}},
      {"save, untitled, cancelled",
       "",
       "x",
       Command::Save,
       "",
       "-",
       {},
       "Sanstitre.Alg",
       "basex",
       true,
       {}},
      {"save, untitled, existing, No",
       "",
       "x",
       Command::Save,
       "N",
       "existing.alg",
       {{Q::Replace, "existing.alg"}},
       "Sanstitre.Alg",
       "basex",
       true,
       {{"existing.alg", kExisting}},
       false,
       Windows::Latin},
      {"save, untitled, existing, Escape",
       "",
       "x",
       Command::Save,
       "E",
       "existing.alg",
       {{Q::Replace, "existing.alg"}},
       "Sanstitre.Alg",
       "basex",
       true,
       {{"existing.alg", kExisting}},
       false,
       Windows::Latin},
      {"save, untitled, existing, Yes",
       "",
       "x",
       Command::Save,
       "Y",
       "existing.alg",
       {{Q::Replace, "existing.alg"}},
       "existing.alg",
       "basex",
       false,
       {{"existing.alg", "basex\r\n"}},
       false,
       Windows::Latin},
      {"save, named Alg",
       "named.Alg",
       "x",
       Command::Save,
       "",
       "",
       {},
       "named.Alg",
       "namedx",
       false,
       {{"named.Alg", "namedx\r\n"}}},
      {"save, named TXT, No",
       "UPPER.TXT",
       "x",
       Command::Save,
       "N",
       "",
       {{Q::SaveAsTxt}},
       "UPPER.TXT",
       "upperx",
       true,
       {{"UPPER.TXT", "upper\r\n"}}},
      {"save, named txt, Yes",
       "other.txt",
       "x",
       Command::Save,
       "Y",
       "",
       {{Q::SaveAsTxt}},
       "other.txt",
       "otherx",
       false,
       {{"other.txt", "otherx\r\n"}}},
      {"save, named txt, not modified",
       "other.txt",
       "",
       Command::Save,
       "",
       "",
       {},
       "other.txt",
       "other",
       false,
       {{"other.txt", "other\r\n"}}},
      // Save as.
      {"save as, cancelled",
       "named.Alg",
       "x",
       Command::SaveAs,
       "",
       "-",
       {},
       "named.Alg",
       "namedx",
       true,
       {}},
      {"save as, existing, No",
       "named.Alg",
       "x",
       Command::SaveAs,
       "N",
       "existing.alg",
       {{Q::Replace, "existing.alg"}},
       "named.Alg",
       "namedx",
       true,
       {{"existing.alg", kExisting}},
       false,
       Windows::Latin},
      {"save as, existing, Yes",
       "named.Alg",
       "x",
       Command::SaveAs,
       "Y",
       "existing.alg",
       {{Q::Replace, "existing.alg"}},
       "existing.alg",
       "namedx",
       false,
       {{"existing.alg", "namedx\r\n"}, {"named.Alg", "named\r\n"}},
       false,
       Windows::Latin},
      // The Arabic save dialog confirms the replacing itself; the file name bar keeps its name.
      {"save as, existing, the dialog confirmed",
       "named.Alg",
       "x",
       Command::SaveAs,
       "",
       "existing.alg",
       {},
       "existing.alg",
       "namedx",
       false,
       {{"existing.alg", "namedx\r\n"}, {"named.Alg", "named\r\n"}},
       false,
       Windows::Arabic},
      // Closing the window.
      {"closing, not modified",
       "",
       "",
       Command::CloseWindow,
       "",
       "",
       {},
       "Sanstitre.Alg",
       "base",
       false,
       {},
       true},
      {"closing, named, No",
       "named.Alg",
       "x",
       Command::CloseWindow,
       "N",
       "",
       {{Q::AskSave, "named.Alg"}},
       "named.Alg",
       "namedx",
       true,
       {{"named.Alg", "named\r\n"}},
       true},
      {"closing, named, Escape",
       "named.Alg",
       "x",
       Command::CloseWindow,
       "E",
       "",
       {{Q::AskSave, "named.Alg"}},
       "named.Alg",
       "namedx",
       true,
       {{"named.Alg", "named\r\n"}},
       true},
      {"closing, named, Yes",
       "named.Alg",
       "x",
       Command::CloseWindow,
       "Y",
       "",
       {{Q::AskSave, "named.Alg"}},
       "named.Alg",
       "namedx",
       false,
       {{"named.Alg", "namedx\r\n"}},
       true},
      {"closing, untitled, No",
       "",
       "x",
       Command::CloseWindow,
       "N",
       "",
       {{Q::CloseUntitled}},
       "Sanstitre.Alg",
       "basex",
       true,
       {},
       true},
      {"closing, untitled, Yes, cancelled",
       "",
       "x",
       Command::CloseWindow,
       "Y",
       "-",
       {{Q::CloseUntitled}},
       "Sanstitre.Alg",
       "basex",
       true,
       {},
       false},
      {"closing, untitled, Yes, existing, No",
       "",
       "x",
       Command::CloseWindow,
       "YN",
       "existing.alg",
       {{Q::CloseUntitled}, {Q::Replace, "existing.alg"}},
       "Sanstitre.Alg",
       "basex",
       true,
       {{"existing.alg", kExisting}},
       false},
      {"closing, untitled, Yes, existing, Escape",
       "",
       "x",
       Command::CloseWindow,
       "YE",
       "existing.alg",
       {{Q::CloseUntitled}, {Q::Replace, "existing.alg"}},
       "Sanstitre.Alg",
       "basex",
       true,
       {{"existing.alg", kExisting}},
       false},
      {"closing, untitled, Yes, existing, Yes",
       "",
       "x",
       Command::CloseWindow,
       "YY",
       "existing.alg",
       {{Q::CloseUntitled}, {Q::Replace, "existing.alg"}},
       "existing.alg",
       "basex",
       false,
       {{"existing.alg", "basex\r\n"}},
       true},
      {"closing, untitled, Yes, new file",
       "",
       "x",
       Command::CloseWindow,
       "Y",
       "fresh.alg",
       {{Q::CloseUntitled}},
       "fresh.alg",
       "basex",
       false,
       {{"fresh.alg", "basex\r\n"}},
       true},
  };
  return table;
}

}  // namespace

// Each private slot is a QTest test function. scenarios_data supplies one data row per table row
// and window for scenarios.
class FileCommandsTest : public QObject {
  Q_OBJECT

 private slots:
  void scenarios_data();
  void scenarios();
  void questionTexts();
  void openLastFile();
  void windows1252FileIsReadAndSavedAsUtf8();
  void openFolderOrUnreadableFile();
  void unwritableTargetChangesNothing();
  void englishQuestions();
  void dialogRequests();
  void printsToPdf();
};

// Adds the table twice, once for the Latin window and once for the Arabic window. "open last,
// modified" is Windows::Latin, so it appears only as "latin: open last, modified".
void FileCommandsTest::scenarios_data() {
  QTest::addColumn<int>("index");
  QTest::addColumn<bool>("arabic");
  const std::vector<Scenario>& table = scenario_table();
  for (const bool arabic : {false, true}) {
    for (std::size_t i = 0; i < table.size(); ++i) {
      // A Latin-only row is skipped in the Arabic pass and an Arabic-only row in the Latin pass.
      // Both rows pass through in each pass.
      if (table[i].windows == (arabic ? Windows::Latin : Windows::Arabic)) continue;
      const QByteArray row = QByteArray(arabic ? "arabic: " : "latin: ") + table[i].name;
      // Only the index and the window kind go into the data. The Scenario itself is fetched again
      // from the static table.
      QTest::newRow(row.constData()) << static_cast<int>(i) << arabic;
    }
  }
}

namespace {

// The window's own way of putting the caret at the end of its text.
void caret_to_end(TForm105& w) {
  w.editor()->setCursorPosition(0, w.editor()->text().size());
}
void caret_to_end(TForm105_arabic& w) {
  // The Arabic window's editor moves its caret through a QTextCursor operation instead. Both
  // overloads let run_scenario use one call for either window type.
  w.editor()->moveCursor(QTextCursor::End);
}

// Runs one row against a fresh window of type Window. It writes the work files, opens s.opened or
// loads "base", types s.typed, scripts the answers and the single dialog answer, and sends the
// command. It then compares questions, file name, text, modified flag, status panel, listed files
// and visibility. A failing QCOMPARE or QVERIFY returns from this function at once.
template <class Window>
void run_scenario(const Scenario& s, InterfaceLanguage language, const FilePolicy& policy) {
  EditorWindowFixture f(language);
  // Every run gets the same four files regardless of the row, so any row can open or collide with
  // them.
  EditorWindowFixture::write(f.work("named.Alg"), "named\r\n");
  EditorWindowFixture::write(f.work("existing.alg"), kExisting);
  EditorWindowFixture::write(f.work("UPPER.TXT"), "upper\r\n");
  EditorWindowFixture::write(f.work("other.txt"), "other\r\n");
  // Owns the Arabic window. The Latin window instead belongs to the fixture and is reached by
  // reference.
  std::unique_ptr<TForm105_arabic> arabic;  // goes before the fixture it uses
  Window* window = nullptr;
  // Decided at compile time, so the branch for the other window type is not instantiated.
  if constexpr (std::is_same_v<Window, TForm105>) {
    window = &f.open_window();
  } else {
    arabic = std::make_unique<TForm105_arabic>(f.context, f.services);
    arabic->show();
    // If the window is never exposed, the QVERIFY returns before any command is sent.
    QVERIFY(QTest::qWaitForWindowExposed(arabic.get()));
    window = arabic.get();
  }
  Window& w = *window;
  // The start file is loaded through the window's own Open command with a scripted dialog answer.
  // This leaves a named, unmodified document.
  if (*s.opened != '\0') {
    f.services.open_answers.push_back(f.work(QLatin1String(s.opened)));
    w.Ouvrir1Click();
    QCOMPARE(w.current_file_name(), f.work(QLatin1String(s.opened)));
  } else {
    // An untitled start gets the text "base", which is why untitled rows expect "basex" after
    // typing x.
    w.editor()->load_text(QStringLiteral("base"));
  }
  // Kept for Save as under a policy that does not show the new name, where the bar must not
  // change.
  const QString bar_before = w.file_name_bar();
  if (*s.typed != '\0') {
    caret_to_end(w);
    QTest::keyClicks(w.editor(), QLatin1String(s.typed));
  }
  // The start state must match the row: typing something makes the text modified, and typing
  // nothing leaves it unmodified.
  QCOMPARE(w.is_modified(), *s.typed != '\0');
  // Messages from the opening step are dropped, so only the command's own questions are compared.
  f.services.messages.clear();
  f.services.answers = answers(s.replies);
  std::optional<QString> dialog;
  // "-" leaves the optional empty, which the field's convention marks as a cancelled dialog. ""
  // scripts no dialog answer at all.
  if (*s.dialog != '\0' && *s.dialog != '-') dialog = f.work(QLatin1String(s.dialog));
  const bool opens = s.command == Command::Open;
  // Open gets its answer from the open queue and every other command from the save queue.
  // Assignment replaces whatever that queue held.
  if (*s.dialog != '\0') (opens ? f.services.open_answers : f.services.save_answers) = {dialog};
  // At most one dialog answer is scripted per row. An open answer left over from the opening step
  // would trip this check.
  QVERIFY(f.services.open_answers.size() + f.services.save_answers.size() <= 1);

  switch (s.command) {
    case Command::New:
      w.Nouveau1Click();
      break;
    case Command::Close:
      w.N1Click();
      break;
    case Command::Open:
      w.Ouvrir1Click();
      break;
    case Command::OpenLast:
      // Only the Latin window has Open last file, so this case does nothing for the Arabic type.
      // The table restricts OpenLast rows to the Latin window.
      if constexpr (std::is_same_v<Window, TForm105>) w.Ouvrir_dernierClick();
      break;
    case Command::Save:
      w.Enregistrer1Click();
      break;
    case Command::SaveAs:
      w.EnregistrerSous1Click();
      break;
    case Command::CloseWindow:
      w.close();
      break;
  }

  // The expected texts come from the policy and language of the window under test. The same row
  // therefore yields French questions for the Latin window and Arabic ones for the other.
  const FileTexts& texts = file_texts(policy, language);
  QStringList expected;
  for (const Question& q : s.questions) expected << render(q, texts, w.untitled_name());
  QStringList asked;
  for (const auto& m : f.services.messages) asked << m.text;
  // Compares the whole list in order, so an extra, missing or reordered question fails here.
  QCOMPARE(asked, expected);
  // Leftover answers mean the window showed fewer message boxes than the row scripted.
  QVERIFY2(f.services.answers.empty(), "an expected question was not asked");
  QVERIFY2(f.services.open_answers.empty() && f.services.save_answers.empty(),
           "the dialog was not shown");
  // kSansTitre in the row stands for whatever untitled name the window uses.
  const bool untitled_after = QLatin1String(s.file_name) == kSansTitre;
  // Only the final path component is compared, because a named document's current name is a full
  // path in the work folder.
  QCOMPARE(QFileInfo(w.current_file_name()).fileName(),
           untitled_after ? w.untitled_name() : QString::fromUtf8(s.file_name));
  QCOMPARE(w.editor()->text(), QString::fromUtf8(s.text));
  QCOMPARE(w.is_modified(), s.modified);
  // Panel 1 is empty exactly when the text is unmodified. windows1252FileIsReadAndSavedAsUtf8
  // shows "Modifié" there.
  QCOMPARE(w.status_panel(1).isEmpty(), !s.modified);
  // Byte-for-byte comparison, so the CRLF line end written on save is part of each expected value.
  for (const auto& [name, bytes] : s.files)
    QCOMPARE(EditorWindowFixture::read(f.work(QLatin1String(name))), bytes);
  // A closed window is detected as no longer visible.
  QCOMPARE(!w.isVisible(), s.closed);
  // The file name bar follows the file for every command but the closing, and but Save as
  // where the window's policy keeps the name shown.
  if (s.command == Command::SaveAs && !policy.save_as_shows_name) {
    // This is the row "save as, existing, the dialog confirmed": the current name becomes
    // existing.alg while the bar still shows what it showed before.
    QCOMPARE(w.file_name_bar(), bar_before);
  } else if (s.command != Command::CloseWindow && s.command != Command::OpenLast) {
    // An untitled result shows the bare untitled name in the bar, and a named one shows the full
    // path.
    const QString bar = untitled_after ? w.untitled_name() : w.current_file_name();
    QCOMPARE(w.file_name_bar(), bar);
  }
  // A window that really closed must have written options.txt under the install tree's Qv_editeur
  // folder.
  if (s.command == Command::CloseWindow && s.closed)
    QVERIFY(QFileInfo::exists(f.installed(QStringLiteral("Qv_editeur/options.txt"))));
}

}  // namespace

// The row's flag picks the setup: the Latin window runs in French with kLatinFilePolicy, and the
// Arabic window runs in Arabic with kArabicFilePolicy.
void FileCommandsTest::scenarios() {
  QFETCH(int, index);
  QFETCH(bool, arabic);
  const Scenario& s = scenario_table()[static_cast<std::size_t>(index)];
  if (arabic)
    run_scenario<TForm105_arabic>(s, InterfaceLanguage::Arabic, kArabicFilePolicy);
  else
    run_scenario<TForm105>(s, InterfaceLanguage::French, kLatinFilePolicy);
}

// The scenario table renders its questions from the windows' text tables: these are the texts.
void FileCommandsTest::questionTexts() {
  const FileTexts& french = file_texts(kLatinFilePolicy, InterfaceLanguage::French);
  const QString untitled = QStringLiteral("Sanstitre.Alg");
  QCOMPARE(render({Q::AskSave, "named.Alg"}, french, untitled),
           QStringLiteral("Enregistrer le fichier en cours :...\\named.Alg ?"));
  // With no name, the untitled name passed in is shown in the question.
  QCOMPARE(render({Q::AskSaveNew}, french, untitled),
           QStringLiteral("Enregistrer le fichier en cours :...\\Sanstitre.Alg ?"));
  QCOMPARE(render({Q::Replace, "existing.alg"}, french, untitled),
           QStringLiteral("Le fichier ...\\existing.alg existe. L'écraser ?"));
  QCOMPARE(render({Q::Missing, "nope.alg"}, french, untitled),
           QStringLiteral("Le fichier '...\\nope.alg'n'existe pas"));
  // NotPossible and SaveAsTxt ignore the name. The trailing space of the Txt text belongs to the
  // table entry.
  QCOMPARE(render({Q::NotPossible}, french, untitled), QStringLiteral("Opération impossible"));
  QCOMPARE(render({Q::SaveAsTxt}, french, untitled), QStringLiteral("Sauvegarde au format Txt "));
  QCOMPARE(render({Q::CloseUntitled}, french, untitled),
           QStringLiteral("Enregistrer le fichier \"Sanstitre.Alg\" ?"));

  // The Arabic texts are rendered with "Untitled.Alg" passed in as the untitled name.
  const FileTexts& arabic = file_texts(kArabicFilePolicy, InterfaceLanguage::Arabic);
  const QString untitled_ar = QStringLiteral("Untitled.Alg");
  QCOMPARE(render({Q::AskSave, "named.Alg"}, arabic, untitled_ar),
           QString::fromUtf8("حفظ الملف الحالي...\\named.Alg ?"));
  QCOMPARE(render({Q::AskSaveNew}, arabic, untitled_ar),
           QString::fromUtf8("إستبدال ...\\Untitled.Alg ?"));
  QCOMPARE(render({Q::Replace, "a.alg"}, arabic, untitled_ar),
           QString::fromUtf8("الملف ...\\a.algإستبداله؟"));
  QCOMPARE(render({Q::Missing, "a.alg"}, arabic, untitled_ar),
           QString::fromUtf8(" الملف ...\\a.algغير موجود"));
  QCOMPARE(render({Q::SaveAsTxt}, arabic, untitled_ar), QString::fromUtf8(" حفظ كملف Txt"));
  QCOMPARE(render({Q::CloseUntitled}, arabic, untitled_ar),
           QString::fromUtf8("حفظ الملف \"Untitled.Alg\" ?"));
}

// Walks Open last file through three states: no record yet, a record naming a removed file, and a
// record written by Open. It then checks that Save as rewrites the record.
void FileCommandsTest::openLastFile() {
  EditorWindowFixture f;
  // Path of the last-file record in the install tree. Nothing has written it yet when the window
  // opens.
  const QString record = f.installed(QStringLiteral("Qv_Tmp/Dernier_fichier.txt"));
  TForm105& w = f.open_window();
  w.editor()->load_text(QStringLiteral("kept"));
  w.Ouvrir_dernierClick();
  // With no record, the window shows an information box with OK only.
  QCOMPARE(f.services.messages.back().text,
           QStringLiteral("Il n y a pas encore de dernier fichier"));
  QCOMPARE(f.services.messages.back().kind, MessageKind::Information);
  QCOMPARE(f.services.messages.back().buttons, buttons::kOk);

  // A record naming a file that is gone: the message of Open, nothing changes.
  EditorWindowFixture::write(record, f.work(QStringLiteral("gone.alg")).toUtf8() + "\r\n");
  w.Ouvrir_dernierClick();
  QCOMPARE(f.services.messages.back().text,
           QStringLiteral("Le fichier '...\\gone.alg'n'existe pas"));
  // Nothing changed: the document is still untitled and keeps its loaded text.
  QCOMPARE(w.current_file_name(), QStringLiteral("Sanstitre.Alg"));
  QCOMPARE(w.editor()->text(), QStringLiteral("kept"));

  // Open and Save as write the record; Open last file reads it back.
  EditorWindowFixture::write(f.work(QStringLiteral("été.alg")), "un\r\ndeux\r\n");
  f.services.open_answers.push_back(f.work(QStringLiteral("été.alg")));
  w.Ouvrir1Click();
  QCOMPARE(EditorWindowFixture::read(record), f.work(QStringLiteral("été.alg")).toUtf8() + "\r\n");
  // New empties the document first. The trace and data buttons are switched on so that opening the
  // last file can be seen switching them off.
  w.Nouveau1Click();
  w.set_trace_enabled(true);
  w.set_data_buttons_enabled(true, true);
  w.Ouvrir_dernierClick();
  QCOMPARE(w.current_file_name(), f.work(QStringLiteral("été.alg")));
  QCOMPARE(w.file_name_bar(), f.work(QStringLiteral("été.alg")));
  // The CRLF lines on disk appear joined by \n, without the final line end.
  QCOMPARE(w.editor()->text(), QStringLiteral("un\ndeux"));
  QVERIFY(!w.is_modified());
  QCOMPARE(w.status_panel(0), QStringLiteral("1 : 1"));
  QVERIFY(!w.SpeedButton1->isEnabled());
  QVERIFY(!w.BitBtn_don_res->isEnabled());
  QVERIFY(!w.BitBtn_don_sim->isEnabled());

  // Save as writes the record too, replacing the path stored by Open.
  f.services.save_answers.push_back(f.work(QStringLiteral("copy.alg")));
  w.EnregistrerSous1Click();
  QCOMPARE(EditorWindowFixture::read(record), f.work(QStringLiteral("copy.alg")).toUtf8() + "\r\n");
}

// A file that is not valid UTF-8 is read as Windows-1252 and marked modified at once, with the
// reason in status panel 3. It stays untouched on disk until Save writes it as UTF-8 without
// asking anything.
void FileCommandsTest::windows1252FileIsReadAndSavedAsUtf8() {
  EditorWindowFixture f;
  const QString path = f.work(QStringLiteral("ancien.alg"));
  // The literal is split after the hex escape because the escape would otherwise also take the
  // following e as a hex digit.
  EditorWindowFixture::write(path,
                             "ECRIRE('Donn\xE9"
                             "es')\r\n");
  TForm105& w = f.open_window();
  f.services.open_answers.push_back(path);
  w.Ouvrir1Click();
  QCOMPARE(w.editor()->text(), QStringLiteral("ECRIRE('Données')"));
  // The file counts as modified right after opening, so closing would offer to save the converted
  // text.
  QVERIFY(w.is_modified());
  QCOMPARE(w.status_panel(1), QStringLiteral("Modifié"));
  QCOMPARE(w.status_panel(3),
           QStringLiteral("Fichier lu en Windows-1252 : il sera enregistré en UTF-8"));
  // Opening alone does not rewrite the file.
  QCOMPARE(EditorWindowFixture::read(path), QByteArray("ECRIRE('Donn\xE9"
                                                       "es')\r\n"));
  w.Enregistrer1Click();
  // Saving a named .alg file asks no question.
  QVERIFY(f.services.messages.empty());
  QCOMPARE(EditorWindowFixture::read(path), QByteArray("ECRIRE('Donn\xC3\xA9"
                                                       "es')\r\n"));
  QVERIFY(!w.is_modified());
}

// Picking a folder in the open dialog shows a single error box. The text, the current name and the
// bar all stay as they were.
void FileCommandsTest::openFolderOrUnreadableFile() {
  EditorWindowFixture f;
  TForm105& w = f.open_window();
  w.editor()->load_text(QStringLiteral("kept"));
  f.services.open_answers.push_back(f.work(QString()));  // the work folder itself
  w.Ouvrir1Click();
  QCOMPARE(f.services.messages.size(), 1u);
  QCOMPARE(f.services.messages[0].kind, MessageKind::Error);
  // Only the start of the message is checked; the text after \r is not compared.
  QVERIFY(
      f.services.messages[0].text.startsWith(QStringLiteral("Le fichier ne peut pas être lu :\r")));
  QCOMPARE(w.editor()->text(), QStringLiteral("kept"));
  QCOMPARE(w.current_file_name(), QStringLiteral("Sanstitre.Alg"));
  QCOMPARE(w.file_name_bar(), QStringLiteral("Sanstitre.Alg"));
}

// Saving into a folder that does not exist shows one error box. The document stays untitled and
// modified, and the last-file record is not written.
void FileCommandsTest::unwritableTargetChangesNothing() {
  EditorWindowFixture f;
  TForm105& w = f.open_window();
  QTest::keyClicks(w.editor(), QStringLiteral("texte"));
  f.services.save_answers.push_back(f.work(QStringLiteral("no/such/folder/x.alg")));
  w.Enregistrer1Click();
  QCOMPARE(f.services.messages.size(), 1u);
  QCOMPARE(f.services.messages[0].kind, MessageKind::Error);
  QVERIFY(f.services.messages[0].text.startsWith(
      QStringLiteral("Le fichier ne peut pas être écrit :\r")));
  QCOMPARE(w.current_file_name(), QStringLiteral("Sanstitre.Alg"));
  QVERIFY(w.is_modified());
  // No record is written when the save fails.
  QVERIFY(!QFileInfo::exists(f.installed(QStringLiteral("Qv_Tmp/Dernier_fichier.txt"))));

  // Closing with Yes and a failing save keeps the window open: nothing is lost.
  f.services.messages.clear();
  f.services.answers = answers("Y");
  f.services.save_answers.push_back(f.work(QStringLiteral("no/such/folder/x.alg")));
  // close() returns false here. Yes leads to the save dialog, the write fails, and the window
  // stays open with its text.
  QVERIFY(!w.close());
  QVERIFY(w.isVisible());
}

// Drives one English window through New, Open, Open last file and close with scripted answers,
// then checks the six messages in order. Every message ending in ? must be a Yes/No confirmation,
// and every other one an OK information box.
void FileCommandsTest::englishQuestions() {
  EditorWindowFixture f(InterfaceLanguage::English);
  EditorWindowFixture::write(f.work(QStringLiteral("existing.alg")), kExisting);
  TForm105& w = f.open_window();
  QTest::keyClicks(w.editor(), QStringLiteral("x"));
  // Yes to saving, then No to replacing existing.alg, so New is abandoned and the text stays
  // modified.
  f.services.answers = answers("YN");
  f.services.save_answers.push_back(f.work(QStringLiteral("existing.alg")));
  w.Nouveau1Click();
  f.services.answers = answers("O");
  f.services.open_answers.push_back(f.work(QStringLiteral("nope.alg")));
  w.Ouvrir1Click();  // still modified: asked again; OK is not Yes, so nothing is saved
  f.services.answers = answers("E");
  w.Ouvrir_dernierClick();
  // No to the untitled save question asked on close.
  f.services.answers = answers("N");
  w.close();
  QStringList asked;
  for (const auto& m : f.services.messages) asked << m.text;
  QCOMPARE(asked, (QStringList{QStringLiteral("Save the current file :...\\Untitled.Alg ?"),
                               QStringLiteral("File ...\\existing.alg exists. Replace it ?"),
                               QStringLiteral("Save the current file :...\\Untitled.Alg ?"),
                               QStringLiteral("File '...\\nope.alg'does not exist"),
                               QStringLiteral("Not possible"),
                               QStringLiteral("Save file \"Untitled.Alg\" ?")}));
  for (const auto& m : f.services.messages) {
    // A text ending in ? counts as a question, which decides the expected kind and buttons.
    const bool question = m.text.endsWith(QLatin1Char('?'));
    QCOMPARE(m.kind, question ? MessageKind::Confirmation : MessageKind::Information);
    QCOMPARE(m.buttons, question ? buttons::kYes | buttons::kNo : buttons::kOk);
  }
}

// For English and for French, one Open and one Save as each record a single dialog request. The
// test checks the folder, filters, default suffix and overwrite flag of those requests.
void FileCommandsTest::dialogRequests() {
  for (InterfaceLanguage language : {InterfaceLanguage::English, InterfaceLanguage::French}) {
    EditorWindowFixture f(language);
    TForm105& w = f.open_window();
    w.Ouvrir1Click();
    w.EnregistrerSous1Click();
    QCOMPARE(f.services.open_requests.size(), 1u);
    QCOMPARE(f.services.save_requests.size(), 1u);
    const auto& open = f.services.open_requests[0];
    const auto& save = f.services.save_requests[0];
    // The open dialog starts in the language's examples folder under the install root.
    const QString examples =
        f.context.InstallRoot +
        (language == InterfaceLanguage::English ? "Qv_exemples/English" : "Qv_exemples/French");
    QCOMPARE(open.folder, examples);
    QCOMPARE(open.filters, (QStringList{"Algorithmes Ormel (format Rtf : *.Alg)",
                                        "Algorithmes Ormel (format Txt :*.Txt)"}));
    // The default suffix differs in case between the two dialogs: ALG to open, alg to save.
    QCOMPARE(open.default_suffix, QStringLiteral("ALG"));
    QCOMPARE(save.filters, (QStringList{"Algorithmes Ormel ( format Rtf:*.Alg)",
                                        "Algorithmes Ormel ( format Txt:*.Txt)"}));
    QCOMPARE(save.default_suffix, QStringLiteral("alg"));
    // The save dialog does not confirm overwriting. In the Latin window the replace question comes
    // from the window, as the table rows show.
    QVERIFY(!save.confirm_overwrite);
  }
}

// Prints 49 lines through Ctrl+P into a PDF by scripting the print dialog. It then reads the text
// back with pdftotext to check the header and the page break.
void FileCommandsTest::printsToPdf() {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  QVERIFY2(!pdftotext.isEmpty(), "pdftotext is missing: scripts/setup.sh installs poppler-utils");
  EditorWindowFixture f;
  TForm105& w = f.open_window();
  QStringList lines;
  for (int i = 1; i <= 49; ++i) lines << QStringLiteral("ligne %1 é").arg(i);
  w.editor()->load_text(lines.join(QLatin1Char('\n')));
  const QString pdf = f.work(QStringLiteral("out.pdf"));
  QString job;
  // The queued function receives the printer. It records the document name, sends output to a PDF
  // file and returns true, after which the print goes ahead.
  f.services.print_scripts.push_back([&](QPrinter& printer) {
    job = printer.docName();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    return true;
  });
  // Ctrl+P on the editor must open the print dialog exactly once.
  QTest::keyClick(w.editor(), Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(f.services.print_dialogs_shown, 1);
  QVERIFY(f.services.messages.empty());
  // The document name given to the printer is the window title.
  QCOMPARE(job, w.windowTitle());

  QProcess process;
  // -layout keeps the page layout, "-" sends the text to standard output, and pages are separated
  // by form feeds.
  process.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  QVERIFY(process.waitForFinished(30000));
  const QString text = QString::fromUtf8(process.readAllStandardOutput());
  // SkipEmptyParts drops the empty piece after the last form feed, so the list holds real pages
  // only.
  const QStringList pages = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  QCOMPARE(pages.size(), 2);
  // The first page carries a header naming the untitled document between asterisks.
  QVERIFY(pages[0].contains(QStringLiteral("*** Sanstitre.Alg ***")));
  QVERIFY(pages[0].contains(QStringLiteral("ligne 1 é")));
  QVERIFY(pages[0].contains(QStringLiteral("ligne 48 é")));
  QVERIFY(!pages[0].contains(QStringLiteral("ligne 49")));
  QCOMPARE(pages[1].trimmed(), QStringLiteral("ligne 49 é"));

  // A cancelled print dialog prints nothing.
  QFile::remove(pdf);
  // The PDF was removed first, so its absence shows that this call wrote nothing.
  w.print1Click();
  QVERIFY(!QFileInfo::exists(pdf));
}

QTEST_MAIN(FileCommandsTest)
#include "file_commands_qtest.moc"
