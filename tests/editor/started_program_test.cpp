/*
 * Checks parse_verdict, which reads a first line of two integers and an optional message line.
 * Also checks run_for_verdict, which starts a program through the editor services and parses the
 * verdict file afterwards. Any earlier verdict file is removed first, so a stale one is never
 * returned, and a failed run gives no verdict.
 */
#include "editor/shell/started_program.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/fake_editor_services.h"

namespace tesmir::editor {
namespace {

using testing_support::FakeEditorServices;

TEST(StartedProgram, ParsesTheVerdictLines) {
  struct Case {
    const char* bytes;
    std::optional<ToolVerdict> expected;
  };
  // A line end may be CRLF or LF. A trailing line end is not part of the message, and with no
  // message line the text is empty. Three numbers or a non-number on the first line are refused.
  const Case cases[] = {
      {"1 0\r\nPas d'erreur", ToolVerdict{1, 0, "Pas d'erreur"}},
      {"2 14\r\nSyntax error\r\n", ToolVerdict{2, 14, "Syntax error"}},
      {"4 7\n", ToolVerdict{4, 7, ""}},
      {"", std::nullopt},
      {"garbage\r\ntext", std::nullopt},
      {"1 0 9\r\n", std::nullopt},
      {"x 3\r\n", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(parse_verdict(QByteArray(c.bytes)), c.expected) << c.bytes;
}

TEST(StartedProgram, NeverReadsAnEarlierVerdictAndTreatsEveryFailureAsUnknown) {
  QTemporaryDir dir;
  const QString verdict = QDir(dir.path()).filePath("f_erreur.txt");
  auto leave_stale = [&] {
    QFile file(verdict);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("1 0\r\nPas d'erreur");
  };
  using End = EditorServices::ProgramEnd;
  // The four ends are not started, abnormal end, exit code 3, and a clean end that writes no new
  // file. None yields a verdict, and the stale file is gone after each one.
  const End ends[] = {{false, false, -1}, {true, false, -1}, {true, true, 3}, {true, true, 0}};
  for (const End& end : ends) {
    leave_stale();
    FakeEditorServices services;
    services.program_scripts.push_back([end](const EditorServices::ProgramRun&) { return end; });
    EXPECT_FALSE(run_for_verdict(services, nullptr, {"prog", {"a"}, dir.path()}, verdict));
    EXPECT_FALSE(QFile::exists(verdict));
  }

  FakeEditorServices services;
  // The verdict is written into the run's working folder, which is the folder holding the verdict
  // path here.
  services.program_scripts.push_back([&](const EditorServices::ProgramRun& run) {
    QFile file(QDir(run.working_folder).filePath("f_erreur.txt"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("4 12\r\n**** Division par zéro !!!");
    return End{true, true, 0};
  });
  EXPECT_EQ(run_for_verdict(services, nullptr, {"prog", {"F_A_X", "F"}, dir.path()}, verdict),
            (ToolVerdict{4, 12, QString::fromUtf8("**** Division par zéro !!!")}));
  ASSERT_EQ(services.programs_run.size(), 1u);
  // The arguments reach the program unchanged and in order.
  EXPECT_EQ(services.programs_run[0].arguments, (QStringList{"F_A_X", "F"}));
}

}  // namespace
}  // namespace tesmir::editor
