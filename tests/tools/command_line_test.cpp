// The command lines of the compile check and the indenter, their file errors, and the
// indenter's care for the user's file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tool_process.h"
#include "tools/indenter/indenter.h"

namespace tools_test {
namespace {

// The algorithm the tests feed the tools, written on two lines with CRLF ends and a final CRLF.
const std::string kAlgorithm =
    "SOIT A UN ENTIER;\r\nDEBUT A := 1; SI A > 0 : ECRIRE(A) FSI FIN\r\n";
// The exact bytes expected after indenting kAlgorithm with step 2 and mode OUI: one statement a
// line, two spaces a level, CRLF ends kept.
const std::string kIndented =
    "SOIT\r\n  A UN ENTIER;\r\nDEBUT\r\n  A := 1;\r\n  SI A > 0 :\r\n    ECRIRE(A)\r\n  FSI\r\n"
    "FIN\r\n";

// One command line the tool must refuse, with the start of the usage line it should print.
struct BadLine {
  const char* name;
  std::vector<std::string> args;  // "@" stands for the algorithm's path
  const char* usage;              // start of the usage line expected on standard error
};

// The indenter takes exactly four arguments (path, step, mode OUI or NON, language Fr, An or Ar),
// and each row breaks one rule. The usage text follows a recognised language argument ("An" and
// "Ar" give their own wording), and falls back to the French wording otherwise.
const BadLine kBadIndenterLines[] = {
    {"none", {}, "usage : indenter "},
    {"path_only", {"@"}, "usage : indenter "},
    {"three", {"@", "3", "OUI"}, "usage : indenter "},
    {"five", {"@", "3", "OUI", "Fr", "x"}, "usage : indenter "},
    {"step_13", {"@", "13", "OUI", "Fr"}, "usage : indenter "},
    {"step_negative", {"@", "-1", "OUI", "An"}, "usage: indenter "},
    {"step_not_a_number", {"@", "trois", "OUI", "Ar"}, "الاستعمال: indenter "},
    {"step_with_letters", {"@", "3x", "OUI", "Fr"}, "usage : indenter "},
    {"step_empty", {"@", "", "OUI", "Fr"}, "usage : indenter "},
    {"mode_lower_case", {"@", "3", "oui", "An"}, "usage: indenter "},
    {"mode_other", {"@", "3", "YES", "Fr"}, "usage : indenter "},
    {"language_lower_case", {"@", "3", "OUI", "fr"}, "usage : indenter "},
    {"language_unknown", {"@", "3", "NON", "En"}, "usage : indenter "},
    {"path_empty", {"", "3", "NON", "Fr"}, "usage : indenter "},
};

// The compiler takes exactly two arguments, path and language. "An " with a trailing space is
// refused, so the language must match exactly.
const BadLine kBadCompilerLines[] = {
    {"none", {}, "usage : compiler "},
    {"path_only", {"@"}, "usage : compiler "},
    {"three", {"@", "Fr", "x"}, "usage : compiler "},
    {"language_unknown", {"@", "De"}, "usage : compiler "},
    {"language_padded", {"@", "An "}, "usage : compiler "},
    {"path_empty", {"", "Ar"}, "الاستعمال: compiler "},
};

// Each row runs in a fresh folder holding a copy of the algorithm, with "@" replaced by its path.
// rfind(usage, 0) == 0 tests that standard error starts with the usage. Counting newlines demands
// a single line. The last two checks prove the file is untouched and no verdict file was written.
void expect_refused(const std::string& program, const BadLine& line) {
  SCOPED_TRACE(line.name);
  const ScratchFolder work("bad");
  spit(work / "F_A_X", kAlgorithm);
  std::vector<std::string> args;
  for (const std::string& a : line.args) args.push_back(a == "@" ? (work / "F_A_X").string() : a);
  const ProgramRun run = run_program(program, args, work.path());
  EXPECT_EQ(run.exit_code, 2);
  EXPECT_EQ(run.err.rfind(line.usage, 0), 0u) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_EQ(slurp(work / "F_A_X"), kAlgorithm);
  EXPECT_EQ(work.names(), std::vector<std::string>{"F_A_X"});
}

TEST(CommandLine, BadIndenterLinesGiveTheUsageAndExitCode2) {
  for (const BadLine& line : kBadIndenterLines) expect_refused(TESMIR_INDENTER, line);
}

TEST(CommandLine, BadCompilerLinesGiveTheUsageAndExitCode2) {
  for (const BadLine& line : kBadCompilerLines) expect_refused(TESMIR_COMPILER, line);
}

// 0 and 12 are the accepted bounds, and "07" shows a leading zero still reads as a number. 13 and
// -1 are refused in kBadIndenterLines.
TEST(CommandLine, StepsFromZeroToTwelveAreAccepted) {
  for (const char* step : {"0", "12", "07"}) {
    const ScratchFolder work("step");
    spit(work / "F_A_X", kAlgorithm);
    const ProgramRun run =
        run_program(TESMIR_INDENTER, {(work / "F_A_X").string(), step, "NON", "Fr"}, work.path());
    EXPECT_EQ(run.exit_code, 0) << step << run.err;
  }
}

// The folder is empty, so both tools fail to read F_A_X. They must exit 1 and name the cause on
// standard error without creating anything, not even f_erreur.txt.
TEST(FileErrors, AMissingAlgorithmIsExitCode1WithoutAVerdict) {
  const ScratchFolder work("missing");
  for (const auto& [program, args] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {TESMIR_COMPILER, {(work / "F_A_X").string(), "An"}},
           {TESMIR_INDENTER, {(work / "F_A_X").string(), "3", "OUI", "An"}}}) {
    const ProgramRun run = run_program(program, args, work.path());
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.err.find("cannot read the algorithm"), std::string::npos) << run.err;
    EXPECT_TRUE(work.names().empty());
  }
}

TEST(FileErrors, AVerdictThatCannotBeWrittenIsExitCode1) {
  const ScratchFolder work("verdict");
  spit(work / "F_A_X", kAlgorithm);
  // A folder where f_erreur.txt should go makes writing the verdict fail for both tools.
  fs::create_directory(work / "f_erreur.txt");  // a folder in the verdict's place
  for (const auto& [program, args] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {TESMIR_COMPILER, {(work / "F_A_X").string(), "Fr"}},
           {TESMIR_INDENTER, {(work / "F_A_X").string(), "2", "OUI", "Fr"}}}) {
    const ProgramRun run = run_program(program, args, work.path());
    EXPECT_EQ(run.exit_code, 1) << program;
    EXPECT_NE(run.err.find("erreur de fichier"), std::string::npos) << run.err;
  }
}

// With language Ar the success verdict is still expected in the French form "1 0" plus "Pas
// d'erreur". Only the rewritten algorithm and that verdict may be left in the folder.
TEST(Indenter, WritesTheVerdictAndTheIndentedFile) {
  const ScratchFolder work("indent");
  spit(work / "F_A_X", kAlgorithm);
  const ProgramRun run =
      run_program(TESMIR_INDENTER, {(work / "F_A_X").string(), "2", "OUI", "Ar"}, work.path());
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(slurp(work / "F_A_X"), kIndented);
  EXPECT_EQ(slurp(work / "f_erreur.txt"), "1 0\r\nPas d'erreur");
  EXPECT_EQ(work.names(), (std::vector<std::string>{"F_A_X", "f_erreur.txt"}));
}

// The algorithm assigns an undeclared B, so it does not compile. The indenter still exits 0 but
// leaves the file as it was and writes the same verdict as the compile check run on a copy in
// another folder, in each of the three languages.
TEST(Indenter, ACompilationErrorLeavesTheFileAndGivesTheCompileCheckVerdict) {
  const std::string faulty = "SOIT A UN ENTIER;\r\nDEBUT\r\n  A := B\r\nFIN\r\n";
  for (const char* language : {"Fr", "An", "Ar"}) {
    const ScratchFolder check("check"), indent("indent");
    spit(check / "F_A_X", faulty);
    spit(indent / "F_A_X", faulty);
    run_program(TESMIR_COMPILER, {(check / "F_A_X").string(), language}, check.path());
    const ProgramRun run = run_program(
        TESMIR_INDENTER, {(indent / "F_A_X").string(), "3", "OUI", language}, indent.path());
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(slurp(indent / "F_A_X"), faulty);
    EXPECT_EQ(slurp(indent / "f_erreur.txt"), slurp(check / "f_erreur.txt"));
    // The executer's line: the error is seen once the next line, holding FIN, is read.
    EXPECT_EQ(slurp(indent / "f_erreur.txt").substr(0, 5), "2 4\r\n") << language;
  }
}

// F_A_X is a symbolic link to real/algo.alg with mode 0640. Afterwards the link must still be a
// link, and its target must hold the indented text with the same mode. The verdict is written
// beside the link, not beside the target.
TEST(Indenter, FollowsALinkAndKeepsThePermissions) {
  const ScratchFolder work("link");
  fs::create_directory(work / "real");
  spit(work / "real" / "algo.alg", kAlgorithm);
  fs::permissions(work / "real" / "algo.alg", fs::perms(0640));
  fs::create_symlink(work / "real" / "algo.alg", work / "F_A_X");
  const ProgramRun run =
      run_program(TESMIR_INDENTER, {(work / "F_A_X").string(), "2", "OUI", "Fr"}, work.path());
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_TRUE(fs::is_symlink(work / "F_A_X"));
  EXPECT_EQ(slurp(work / "real" / "algo.alg"), kIndented);
  EXPECT_EQ(fs::status(work / "real" / "algo.alg").permissions(), fs::perms(0640));
  EXPECT_EQ(work.names(), (std::vector<std::string>{"F_A_X", "f_erreur.txt", "real"}));
}

TEST(Indenter, AReadOnlyFileIsLeftAsItIs) {
  // The superuser may write a 0444 file, so the check that the indenter exits 1 and leaves the
  // bytes alone would not hold there.
  if (geteuid() == 0) GTEST_SKIP() << "the superuser may write any file";
  const ScratchFolder work("readonly");
  spit(work / "F_A_X", kAlgorithm);
  fs::permissions(work / "F_A_X", fs::perms(0444));
  const ProgramRun run =
      run_program(TESMIR_INDENTER, {(work / "F_A_X").string(), "2", "OUI", "Fr"}, work.path());
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_EQ(slurp(work / "F_A_X"), kAlgorithm);
}

// Stopped at any moment, the indenter leaves the file whole: as it was or fully indented.
TEST(Indenter, NeverLeavesAPartialFileWhenStopped) {
  // Long enough to take a while to write, few enough statements to compile.
  std::string big = "SOIT A UN ENTIER;\r\nDEBUT\r\n";
  // Thirty short statement lines keep the compilation small. The 20000 padded comment lines make
  // the file large enough that writing it takes time.
  for (int i = 0; i < 30; ++i) big += "A := A + 1; SI A > 3 : A := 0 FSI;\r\n";
  for (int i = 0; i < 20000; ++i) big += "  { une remarque }   \r\n";
  big += "A := 0\r\nFIN\r\n";
  // The result of an uninterrupted run, made in its own folder and proved to differ from the
  // input. It is the only other content a stopped run may leave.
  std::string indented;
  {
    const ScratchFolder work("reference");
    spit(work / "F_A_X", big);
    run_program(TESMIR_INDENTER, {(work / "F_A_X").string(), "3", "OUI", "Fr"}, work.path());
    indented = slurp(work / "F_A_X");
    ASSERT_NE(indented, big);
  }
  // Each signal is sent after 0, 40, ... 360 ms, which gives ten runs per signal and thirty in
  // all, each on a fresh copy of the big algorithm.
  for (const int signal : {SIGKILL, SIGTERM, SIGINT}) {
    for (int delay = 0; delay < 400; delay += 40) {
      const ScratchFolder work("stopped");
      spit(work / "F_A_X", big);
      run_program(TESMIR_INDENTER, {(work / "F_A_X").string(), "3", "OUI", "Fr"}, work.path(), {},
                  std::chrono::milliseconds(delay), signal);
      const std::string left = slurp(work / "F_A_X");
      EXPECT_TRUE(left == big || left == indented) << "signal " << signal << " after " << delay;
      // Signals other than SIGKILL wait for the rename: no temporary file is left.
      if (signal != SIGKILL) {
        // Only the algorithm and the verdict may remain. Any other name would be a leftover
        // temporary file.
        for (const std::string& name : work.names())
          EXPECT_TRUE(name == "F_A_X" || name == "f_erreur.txt") << name;
      }
    }
  }
}

TEST(SelfCheck, ErrorVerdictInEachLanguage) {
  using tesmir::Language;
  EXPECT_EQ(ormel::indent::indent_error_verdict(Language::French),
            (ormel::Verdict{tesmir::OutcomeCode::CompileError, 0, "Erreur lors de l'indentation"}));
  EXPECT_EQ(ormel::indent::indent_error_verdict(Language::English).message,
            "Error while indenting");
  EXPECT_EQ(ormel::indent::indent_error_verdict(Language::Arabic).message, "خطأ أثناء التنسيق");
}

// The self-check sees a change of meaning that keeps the algorithm compiling.
TEST(SelfCheck, SeesOtherTokensCommentsAndQuadruples) {
  // Each entry in others differs from base in one way only: comment text, a number written 01,
  // swapped operands, or an extra "$" line. same_text must reject every one.
  const std::string base = "SOIT A UN ENTIER;\r\nDEBUT { x } A := 1 + 2 FIN\r\n";
  const std::string others[] = {
      "SOIT A UN ENTIER;\r\nDEBUT { y } A := 1 + 2 FIN\r\n",
      "SOIT A UN ENTIER;\r\nDEBUT { x } A := 01 + 2 FIN\r\n",
      "SOIT A UN ENTIER;\r\nDEBUT { x } A := 2 + 1 FIN\r\n",
      "SOIT A UN ENTIER;\r\nDEBUT { x } A := 1 + 2 FIN\r\n$\r\n",
  };
  const auto a = ormel::indent::read_source_text(base);
  ASSERT_TRUE(a);
  // The same tokens as base with other spacing, line breaks and lower-case keywords, which
  // same_text must accept as equal.
  const std::string moved = "SOIT A UN ENTIER; debut\r\n\r\n{ x }\r\n A:=1+2\r\n\r\nfin";
  const auto same = ormel::indent::read_source_text(moved);
  ASSERT_TRUE(same);
  EXPECT_TRUE(ormel::indent::same_text(*a, *same));
  for (const std::string& other : others) {
    const auto b = ormel::indent::read_source_text(other);
    ASSERT_TRUE(b);
    EXPECT_FALSE(ormel::indent::same_text(*a, *b)) << other;
  }

  // All three compile. same_program_apart_from_lines accepts moved, whose program differs only in
  // line numbers, and rejects swapped, whose operands are in another order.
  const auto one = ormel::check_compile(base, tesmir::Language::French);
  const auto lines_apart = ormel::check_compile(moved, tesmir::Language::French);
  const auto swapped = ormel::check_compile(others[2], tesmir::Language::French);
  ASSERT_TRUE(one.program && lines_apart.program && swapped.program);
  EXPECT_TRUE(ormel::indent::same_program_apart_from_lines(*one.program, *lines_apart.program));
  EXPECT_FALSE(ormel::indent::same_program_apart_from_lines(*one.program, *swapped.program));
}

}  // namespace
}  // namespace tools_test
