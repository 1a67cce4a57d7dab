// The translator's command line and verdicts: usage, unreadable files, compilation errors as
// the executer reports them, refused constructs, and the program written beside F_A_X.
#include <gtest/gtest.h>

#include "tests/translate/process_runner.h"

namespace translate_test {
namespace {

// Each test works in its own empty folder, named from the pid and the test name, so tests and
// processes do not share files.
class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tesmir_qv_vers_c_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The source is written as F_A_X in the test folder, and only the C translator is run.
  Outcome translate(const std::string& source, const std::string& language) {
    spit(dir_ / "F_A_X", source);
    return run_program(dir_, {TESMIR_QV_VERS_C, (dir_ / "F_A_X").string(), language}, {});
  }

  fs::path dir_;
};

// No arguments, one argument, an extra argument, or an unknown language code all give the usage
// message. No verdict file is written.
TEST_F(CommandLine, BadArgumentsGiveUsageAndExitCodeTwo) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{TESMIR_QV_VERS_C},
                                               {TESMIR_QV_VERS_C, "F_A_X"},
                                               {TESMIR_QV_VERS_C, "F_A_X", "Fr", "extra"},
                                               {TESMIR_QV_VERS_C, "F_A_X", "De"}}) {
    const Outcome o = run_program(dir_, args, {});
    EXPECT_EQ(o.exit_code, 2);
    EXPECT_NE(o.err.find("usage: qv_vers_c F_A_X"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "f_erreur.txt"));
  }
}

// An algorithm that cannot be read is an exit code of 1, not a verdict file.
TEST_F(CommandLine, MissingAlgorithmIsExitCodeOne) {
  const Outcome o = run_program(dir_, {TESMIR_QV_VERS_C, (dir_ / "nothing").string(), "Fr"}, {});
  EXPECT_EQ(o.exit_code, 1);
  EXPECT_FALSE(fs::exists(dir_ / "f_erreur.txt"));
}

TEST_F(CommandLine, SuccessWritesTheProgramAndVerdictOneZero) {
  // A leftover Prog_c.txt.part must not stop the translation. The checks after the run also
  // require that no $$$2.Tmp is left in the folder.
  spit(dir_ / "Prog_c.txt.part", "left over");
  const Outcome o = translate("DEBUT\r\n  ECRIRE('bonjour')\r\nFIN\r\n", "Fr");
  EXPECT_EQ(o.exit_code, 0) << o.err;
  EXPECT_EQ(slurp(dir_ / "f_erreur.txt"), "1 0\r\nPas d'erreur");
  const std::string program = slurp(dir_ / "Prog_c.txt");
  EXPECT_EQ(
      program.rfind("/**       C o n v e r s i o n   Ormel vers C (Standard)        **/\r\n", 0),
      0u);
  EXPECT_NE(program.find("Ecrire_cst(\"bonjour\");"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir_ / "$$$2.Tmp"));
}

TEST_F(CommandLine, ArabicVerdictText) {
  translate("DEBUT\r\nFIN\r\n", "Ar");
  EXPECT_EQ(slurp(dir_ / "f_erreur.txt"), "1 0\r\nلا خطأ");
}

TEST_F(CommandLine, CompilationErrorIsTheExecutersVerdictAndNoProgram) {
  // A program left by an earlier translation must be gone after the compilation error, so it
  // cannot be taken for this source's program.
  spit(dir_ / "Prog_c.txt", "an earlier translation");
  const std::string source = "SOIT X UN ENTIER;\r\nDEBUT\r\n  X := Y\r\nFIN\r\n";
  const Outcome o = translate(source, "An");
  EXPECT_EQ(o.exit_code, 0);
  const std::string verdict = slurp(dir_ / "f_erreur.txt");
  EXPECT_FALSE(fs::exists(dir_ / "Prog_c.txt"));

  // The executer compiles the same source in its own folder "run", so its verdict file is not the
  // one being compared.
  const fs::path run = dir_ / "run";
  fs::create_directories(run);
  spit(run / "F_A_X", source);
  run_program(run, {TESMIR_EXECUTER, (run / "F_A_X").string(), "F", "F", "2", "An", "--console"},
              {});
  EXPECT_EQ(verdict, slurp(run / "f_erreur.txt"));
  EXPECT_EQ(verdict.rfind("2 ", 0), 0u) << verdict;
}

TEST_F(CommandLine, RefusedConstructNamesItAndItsLine) {
  const Outcome o = translate(
      "SOIT A UN ARB DE (ENTIER, CHAINE);\r\n  E UNE STRUCTURE (ENTIER, CHAINE);\r\nDEBUT\r\n"
      "  CREER_ARB(A, [E]);\r\n  AFF_STRUCT(E, 1, 5)\r\nFIN\r\n",
      "Fr");
  EXPECT_EQ(o.exit_code, 0);
  const std::string verdict = slurp(dir_ / "f_erreur.txt");
  EXPECT_EQ(verdict.rfind("2 ", 0), 0u) << verdict;
  EXPECT_EQ(verdict.rfind("2 4\r\n", 0), 0u) << verdict;
  EXPECT_NE(verdict.find("Construction non traduite : CREER_ARB"), std::string::npos) << verdict;
  EXPECT_FALSE(fs::exists(dir_ / "Prog_c.txt"));
}

// The first run leaves Prog_c.txt. With it removed and a folder taking the name Prog_c.txt.part,
// the second run cannot write the program and must exit with 1.
TEST_F(CommandLine, UnwritableFolderIsExitCodeOne) {
  translate("DEBUT\r\nFIN\r\n", "Fr");
  fs::create_directories(dir_ / "Prog_c.txt.part");  // the program cannot be written
  fs::remove(dir_ / "Prog_c.txt");
  const Outcome o = run_program(dir_, {TESMIR_QV_VERS_C, (dir_ / "F_A_X").string(), "Fr"}, {});
  EXPECT_EQ(o.exit_code, 1);
}

}  // namespace
}  // namespace translate_test
