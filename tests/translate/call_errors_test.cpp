// Calls the executer refuses when it comes to them (an argument of another type, a wrong number
// of arguments) stop the translated program with the executer's message and line, after the
// arguments were computed. The differential runs leave type errors out of their contract, so
// these cases are checked here.
#include <gtest/gtest.h>

#include "tests/translate/process_runner.h"

namespace translate_test {
namespace {

// label names the test instance; source is a whole algorithm, its lines ended by CR LF, whose call
// fails only when the executer reaches it.
struct CallCase {
  const char* label;
  const char* source;
};

void PrintTo(const CallCase& c, std::ostream* out) {
  *out << c.label;
}

// StringForInteger runs one good call and prints X before the failing call, so the output before
// the stop is checked. BooleanForInteger fails on the first call.
// CountInAnExpressionAfterItsArguments calls F with two arguments, but F takes one; G(4) runs
// first and prints 4, showing the arguments were computed before the stop.
const CallCase kCases[] = {
    {"StringForInteger",
     "SOIT X UN ENTIER;\r\n  S UNE CHAINE;\r\n  P UNE ACTION;\r\nDEBUT\r\n  X := 1;\r\n"
     "  S := 'a';\r\n  APPEL P(X);\r\n  ECRIRE(X);\r\n  APPEL P(S);\r\n  ECRIRE(X)\r\nFIN\r\n"
     "ACTION P(A);\r\nSOIT A UN ENTIER;\r\nDEBUT\r\n  A := A + 1\r\nFIN\r\n"},
    {"BooleanForInteger",
     "SOIT B UN BOOLEEN;\r\n  P UNE ACTION;\r\nDEBUT\r\n  B := VRAI;\r\n  ECRIRE(B);\r\n"
     "  APPEL P(B)\r\nFIN\r\nACTION P(A);\r\nSOIT A UN ENTIER;\r\nDEBUT\r\n  ECRIRE(A)\r\nFIN\r\n"},
    {"CountInAnExpressionAfterItsArguments",
     "SOIT X UN ENTIER;\r\n  F, G DES FONCTIONS(ENTIER);\r\nDEBUT\r\n"
     "  X := F(G(4), 2) + 1;\r\n  ECRIRE(X)\r\nFIN\r\n"
     "FONCTION F(A) : ENTIER;\r\nSOIT A UN ENTIER;\r\nDEBUT\r\n  F := A\r\nFIN\r\n"
     "FONCTION G(A) : ENTIER;\r\nSOIT A UN ENTIER;\r\nDEBUT\r\n  ECRIRE(A);\r\n  G := "
     "A\r\nFIN\r\n"},
};

// How one translator's program is made and built in `dir`.
struct Translator {
  // name goes into the work folder name. command is the translator to run. program is the file it
  // writes. build is the compile command run in the work folder.
  const char* name;
  const char* command;
  const char* program;
  const char* source;  // the name the compiler takes
  std::vector<std::string> build;
};

const Translator kC{"c",
                    TESMIR_QV_VERS_C,
                    "Prog_c.txt",
                    "prog.c",
                    {"gcc", "-std=c99", "-Wall", "-Wextra", "-Werror", "prog.c", "-o", "prog"}};
const Translator kPascal{"pascal",
                         TESMIR_QV_VERS_PASCAL,
                         "Prog_Pascal.txt",
                         "prog.pas",
                         {"fpc", "-ve", "-oprog", "prog.pas"}};

// The executer's run gives the reference: its verdict must start with "4 ", and the message is the
// text after the first newline. The translated program must exit with 1 and print that message,
// the executer's line mark, and exactly the lines that came before the error.
void stops_as_the_executer_does(const CallCase& c, const Translator& t) {
  // The translator name, pid and label keep the C and Pascal runs of one case, and concurrent test
  // processes, in separate folders.
  const fs::path dir = fs::temp_directory_path() / ("tesmir_call_errors_" + std::string(t.name) +
                                                    std::to_string(getpid()) + c.label);
  fs::remove_all(dir);
  fs::create_directories(dir);
  spit(dir / "F_A_X", c.source);
  const Outcome executer = run_program(
      dir, {TESMIR_EXECUTER, (dir / "F_A_X").string(), "F", "F", "2", "Fr", "--console"}, {});
  const std::string verdict = slurp(dir / "f_erreur.txt");
  ASSERT_EQ(verdict.rfind("4 ", 0), 0u) << verdict;
  const std::string message = verdict.substr(verdict.find('\n') + 1);
  std::vector<std::string> expected = lines_of(slurp(dir / "Resultats.vqd"));
  // The executer also prints its error into Resultats.vqd; the translated program prints it on
  // stderr instead.
  expected.pop_back();  // the executer's error line

  const Outcome translator = run_program(dir, {t.command, (dir / "F_A_X").string(), "Fr"}, {});
  ASSERT_EQ(slurp(dir / "f_erreur.txt").rfind("1 0", 0), 0u);
  fs::copy_file(dir / t.program, dir / t.source);
  const Outcome build = build_program(dir, t.build, t.source, "prog");
  ASSERT_EQ(build.exit_code, 0) << build.out << build.err;
  const Outcome run = run_program(dir, {"./prog"}, {});
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
  // For the verdict "4 7\r\n…", find_first_of gives 3, so substr(2, 1) is "7" and the mark is "(
  // Ligne 7 )".
  const std::string line_mark =
      "( Ligne " + verdict.substr(2, verdict.find_first_of("\r\n") - 2) + " )";
  EXPECT_NE(run.err.find(line_mark), std::string::npos) << run.err;
  EXPECT_EQ(lines_of(run.out), expected);
  // The folder is kept after any failure so it can be inspected.
  if (!::testing::Test::HasFailure()) fs::remove_all(dir);
}

class CallErrors : public ::testing::TestWithParam<CallCase> {};

TEST_P(CallErrors, StopAsTheExecuterDoes) {
  stops_as_the_executer_does(GetParam(), kC);
}

TEST_P(CallErrors, PascalStopsAsTheExecuterDoes) {
  stops_as_the_executer_does(GetParam(), kPascal);
}

INSTANTIATE_TEST_SUITE_P(Translated, CallErrors, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace translate_test
