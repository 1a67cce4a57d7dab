// The help pages on the translation to C and to Pascal say that their examples, translated,
// write what the executer writes: each sample of the French page is run by the executer and by
// its translation, built with gcc or fpc, which must print the lines of the executer's results.
#include <gtest/gtest.h>

#include "tests/translate/process_runner.h"

namespace translate_test {
namespace {

struct Target {
  std::string_view page;        // folder of the French page
  std::string_view translator;  // path of the translator
  std::string_view program;     // file the translator writes
  std::string_view source;      // name the compiler wants
  std::vector<std::string> build;
};

const Target kC{"Impl_c",
                TESMIR_QV_VERS_C,
                "Prog_c.txt",
                "prog.c",
                {"gcc", "-std=c99", "-Wall", "-Wextra", "-Werror", "prog.c", "-o", "prog"}};
const Target kPascal{"Impl_pascal",
                     TESMIR_QV_VERS_PASCAL,
                     "Prog_Pascal.txt",
                     "prog.pas",
                     {"fpc", "-ve", "-oprog", "prog.pas"}};

std::string unescape(std::string text) {
  static const std::pair<std::string, std::string> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#x27;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : kEntities)
    for (size_t at = 0; (at = text.find(entity, at)) != std::string::npos; ++at)
      text.replace(at, entity.size(), plain);
  return text;
}

std::vector<std::string> page_samples(std::string_view folder) {
  std::vector<std::string> samples;
  const std::string page = slurp(fs::path(TESMIR_TEST_DATA) / ".." / "resources" / "help" /
                                 "French" / folder / "index.htm");
  const std::string open = "<pre class=\"ormel\">";
  for (size_t at = page.find(open); at != std::string::npos; at = page.find(open, at)) {
    at += open.size();
    samples.push_back(unescape(page.substr(at, page.find("</pre>", at) - at)));
  }
  return samples;
}

void check_page_samples(const Target& target) {
  const std::vector<std::string> samples = page_samples(target.page);
  ASSERT_GE(samples.size(), 2u);
  const fs::path root = fs::temp_directory_path() / ("tesmir_" + std::string(target.page) +
                                                     "_help_" + std::to_string(getpid()));
  for (size_t n = 0; n < samples.size(); ++n) {
    SCOPED_TRACE("sample " + std::to_string(n + 1));
    const fs::path run_dir = root / ("run" + std::to_string(n));
    const fs::path target_dir = root / ("target" + std::to_string(n));
    for (const fs::path& d : {run_dir, target_dir}) {
      fs::create_directories(d);
      spit(d / "F_A_X", samples[n]);
    }
    run_program(run_dir,
                {TESMIR_EXECUTER, (run_dir / "F_A_X").string(), "F", "F", "2", "Fr", "--console"},
                {});
    ASSERT_EQ(slurp(run_dir / "f_erreur.txt").rfind("1 0", 0), 0u);
    run_program(target_dir, {std::string(target.translator), (target_dir / "F_A_X").string(), "Fr"},
                {});
    ASSERT_EQ(slurp(target_dir / "f_erreur.txt").rfind("1 0", 0), 0u);
    fs::copy_file(target_dir / target.program, target_dir / target.source);
    const Outcome built =
        build_program(target_dir, target.build, std::string(target.source), "prog");
    ASSERT_EQ(built.exit_code, 0) << built.out << built.err;
    const Outcome run = run_program(target_dir, {"./prog"}, {});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(lines_of(run.out), lines_of(slurp(run_dir / "Resultats.vqd")));
  }
  if (!::testing::Test::HasFailure()) fs::remove_all(root);
}

TEST(HelpSamples, TranslatedSamplesWriteTheExecutersResults) {
  check_page_samples(kC);
}

TEST(HelpSamples, PascalSamplesWriteTheExecutersResults) {
  check_page_samples(kPascal);
}

}  // namespace
}  // namespace translate_test
