// The command line as teachers and scripts use it: exit codes, messages, nothing left behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace tesmir::test {

using namespace ormel::testing_support;
namespace {

namespace fs = std::filesystem;

// Each test runs the converter binary inside a scratch folder named after the test, so tests never
// share files.
class OrmelConvert : public testing::Test {
 protected:
  ProgramRun run(std::vector<std::string> args) {
    return run_program(TESMIR_ORMEL_CONVERT, std::move(args), folder_.path());
  }
  // Sorted so that comparisons do not depend on directory order. Listing the folder shows that
  // nothing extra, such as a capture file, was left behind.
  std::vector<std::string> names() const {
    std::vector<std::string> n;
    for (const auto& e : fs::directory_iterator(folder_.path()))
      n.push_back(e.path().filename().string());
    std::sort(n.begin(), n.end());
    return n;
  }
  ScratchFolder folder_{testing::UnitTest::GetInstance()->current_test_info()->name()};
};

// The first two arguments give the source and target codes: Fr, Ar or An.
TEST_F(OrmelConvert, ConvertsFileToFile) {
  spit(folder_ / "algo.alg", "SOIT X UN ENTIER;\nDEBUT LIRE(X); ECRIRE(X) FIN\n");
  const ProgramRun r = run({"Fr", "Ar", "algo.alg", "algo_ar.alg"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(slurp(folder_ / "algo_ar.alg"), "ليكن م : صحيح؛\r\nبداية اقرأ(م)؛ اكتب(م) نهاية\r\n");
  EXPECT_EQ(run({"Ar", "An", "algo_ar.alg", "algo_en.alg"}).exit_code, 0);
  EXPECT_EQ(slurp(folder_ / "algo_en.alg"), "LET X : INTEGER;\r\nBEGIN READ(X); WRITE(X) END\r\n");
  // The output may replace the input itself.
  EXPECT_EQ(run({"An", "Fr", "algo_en.alg", "algo_en.alg"}).exit_code, 0);
  // LET maps to the first French row holding it, so the result reads SOIENT where the source said
  // SOIT.
  EXPECT_EQ(slurp(folder_ / "algo_en.alg"),
            "SOIENT X : ENTIER;\r\nDEBUT LIRE(X); ECRIRE(X) FIN\r\n");
  EXPECT_EQ(names(), (std::vector<std::string>{"algo.alg", "algo_ar.alg", "algo_en.alg"}));
}

TEST_F(OrmelConvert, CollectsArabicIdentifiers) {
  spit(folder_ / "algo.alg", "ليكن س، ع : صحيح؛\nبداية\nنهاية\n");
  const ProgramRun r = run({"--collect", "algo.alg", "Arabic_Idf"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(slurp(folder_ / "Arabic_Idf"), "س\r\nع\r\n");
}

// Every failure exits 1 with a single-line message that names the file between a blank and ": ".
TEST_F(OrmelConvert, FileFailuresExitOneAndLeaveNothing) {
  spit(folder_ / "algo.alg", "SI\n");
  spit(folder_ / "kept", "old\r\n");
  fs::create_directory(folder_ / "sub");
  const struct {
    std::vector<std::string> args;
    std::string named;  // the file the message must name
  } failures[] = {
      {{"Fr", "An", "missing.alg", "out"}, "missing.alg"},
      {{"Fr", "An", "sub", "out"}, "sub"},  // a folder cannot be read
      {{"Fr", "An", "algo.alg", "no/such/folder/out"}, "no/such/folder/out"},
      {{"Fr", "An", "algo.alg", "sub"}, "sub"},
      {{"--collect", "missing.alg", "out"}, "missing.alg"},
      {{"Fr", "An", "missing.alg", "kept"}, "missing.alg"},
  };
  for (const auto& f : failures) {
    const ProgramRun r = run(f.args);
    EXPECT_EQ(r.exit_code, 1) << f.named;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_NE(r.err.find(" " + f.named + ": "), std::string::npos) << r.err;
  }
  // A failed read leaves an existing output file untouched.
  EXPECT_EQ(slurp(folder_ / "kept"), "old\r\n");
  EXPECT_EQ(names(), (std::vector<std::string>{"algo.alg", "kept", "sub"}));
}

TEST_F(OrmelConvert, ReadOnlyOutputIsRefused) {
  spit(folder_ / "algo.alg", "SI\n");
  spit(folder_ / "locked", "old\r\n");
  fs::permissions(folder_ / "locked", fs::perms::owner_read);
  // Root ignores permission bits, so the refusal cannot be tested.
  if (access((folder_ / "locked").c_str(), W_OK) == 0) GTEST_SKIP() << "running as root";
  EXPECT_EQ(run({"Fr", "An", "algo.alg", "locked"}).exit_code, 1);
  EXPECT_EQ(slurp(folder_ / "locked"), "old\r\n");
  EXPECT_EQ(names(), (std::vector<std::string>{"algo.alg", "locked"}));
}

// The message language follows LC_ALL: French for fr_FR.UTF-8, English for C. The variable is
// unset afterwards so later tests do not inherit it.
TEST_F(OrmelConvert, MessageFollowsTheUsersLanguage) {
  setenv("LC_ALL", "fr_FR.UTF-8", 1);
  const ProgramRun fr = run({"Fr", "An", "missing.alg", "out"});
  setenv("LC_ALL", "C", 1);
  const ProgramRun en = run({"Fr", "An", "missing.alg", "out"});
  unsetenv("LC_ALL");
  EXPECT_NE(fr.err.find("impossible de lire le fichier missing.alg"), std::string::npos) << fr.err;
  EXPECT_NE(en.err.find("cannot read the file missing.alg"), std::string::npos) << en.err;
}

// Wrong argument counts, equal codes, lower-case codes, "En" instead of "An", and --help all exit
// 2. Each prints a single usage line starting with "usage: ormel_convert".
TEST_F(OrmelConvert, AnythingElseIsAUsageErrorWithoutFiles) {
  spit(folder_ / "algo.alg", "SI\n");
  const std::vector<std::vector<std::string>> wrong = {
      {},
      {"Fr", "An", "algo.alg"},
      {"Fr", "An", "algo.alg", "out", "more"},
      {"Fr", "Fr", "algo.alg", "out"},
      {"Ar", "Ar", "algo.alg", "out"},
      {"fr", "an", "algo.alg", "out"},
      {"En", "Fr", "algo.alg", "out"},
      {"--collect", "algo.alg"},
      {"--collect", "algo.alg", "out", "more"},
      {"--help"},
  };
  for (const auto& args : wrong) {
    const ProgramRun r = run(args);
    EXPECT_EQ(r.exit_code, 2) << args.size();
    EXPECT_EQ(r.err.rfind("usage: ormel_convert", 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
  }
  // No output file is created for any usage error.
  EXPECT_EQ(names(), std::vector<std::string>{"algo.alg"});
}

}  // namespace
}  // namespace tesmir::test
