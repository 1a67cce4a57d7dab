// The Pascal translator's command line: usage, the program and its verdict, a refused construct
// named with its line, and no program left from an earlier translation.
#include <gtest/gtest.h>

#include "tests/translate/process_runner.h"

namespace translate_test {
namespace {

// Each test gets its own folder, named from the process id and the test name. It is removed before
// use to drop leftovers, and again at teardown.
class PascalCommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tesmir_qv_vers_pascal_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Writes the source as F_A_X and runs the translator on it with the given interface language,
  // without standard input.
  Outcome translate(const std::string& source, const std::string& language) {
    spit(dir_ / "F_A_X", source);
    return run_program(dir_, {TESMIR_QV_VERS_PASCAL, (dir_ / "F_A_X").string(), language}, {});
  }

  fs::path dir_;
};

TEST_F(PascalCommandLine, BadArgumentsGiveUsageAndExitCodeTwo) {
  // A missing file argument and the unknown language "De" must each exit with code 2 and print the
  // usage on standard error.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{TESMIR_QV_VERS_PASCAL}, {TESMIR_QV_VERS_PASCAL, "F_A_X", "De"}}) {
    const Outcome o = run_program(dir_, args, {});
    EXPECT_EQ(o.exit_code, 2);
    EXPECT_NE(o.err.find("usage: qv_vers_pascal F_A_X"), std::string::npos);
  }
}

TEST_F(PascalCommandLine, SuccessWritesTheProgramAndVerdictOneZero) {
  const Outcome o = translate("DEBUT\r\n  ECRIRE('bonjour')\r\nFIN\r\n", "Fr");
  EXPECT_EQ(o.exit_code, 0) << o.err;
  // The verdict is compared byte for byte, CR LF included and with no final line end.
  EXPECT_EQ(slurp(dir_ / "f_erreur.txt"), "1 0\r\nPas d'erreur");
  const std::string program = slurp(dir_ / "Prog_Pascal.txt");
  EXPECT_EQ(
      program.rfind("// /**       C o n v e r s i o n  Ormel vers PASCAL (Standard)    **/\r\n"
                    "\r\nPROGRAM Mon_programme;\r\n",
                    0),
      0u);
  EXPECT_NE(program.find("Ecrire_cst('bonjour');"), std::string::npos);
}

TEST_F(PascalCommandLine, RefusedConstructNamesItAndItsLine) {
  // A stale program is written first, so the last check shows that the refusal deletes it.
  spit(dir_ / "Prog_Pascal.txt", "an earlier translation");
  const Outcome o = translate(
      "SOIT A UN ARB DE (ENTIER, CHAINE);\r\n  E UNE STRUCTURE (ENTIER, CHAINE);\r\nDEBUT\r\n"
      "  CREER_ARB(A, [E]);\r\n  AFF_STRUCT(E, 1, 5)\r\nFIN\r\n",
      "Fr");
  EXPECT_EQ(o.exit_code, 0);
  const std::string verdict = slurp(dir_ / "f_erreur.txt");
  // The verdict starts with 2 and then 4, the source line of CREER_ARB counting from the SOIT
  // line; the translator still exits with 0.
  EXPECT_EQ(verdict.rfind("2 4\r\n", 0), 0u) << verdict;
  EXPECT_NE(verdict.find("Construction non traduite : CREER_ARB"), std::string::npos) << verdict;
  EXPECT_FALSE(fs::exists(dir_ / "Prog_Pascal.txt"));
}

}  // namespace
}  // namespace translate_test
