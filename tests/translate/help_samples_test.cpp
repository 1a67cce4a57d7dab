// The help page on the translation to C says that its examples, translated, write what the
// executer writes: each sample of the French page is run by the executer and by its gcc-built
// translation, which must print the lines of the executer's results.
#include <gtest/gtest.h>

#include "tests/translate/process_runner.h"

namespace translate_test {
namespace {

const fs::path kPage =
    fs::path(TESMIR_TEST_DATA) / ".." / "resources" / "help" / "French" / "Impl_c" / "index.htm";

std::string unescape(std::string text) {
  static const std::pair<std::string, std::string> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#x27;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : kEntities)
    for (size_t at = 0; (at = text.find(entity, at)) != std::string::npos; ++at)
      text.replace(at, entity.size(), plain);
  return text;
}

std::vector<std::string> page_samples() {
  std::vector<std::string> samples;
  const std::string page = slurp(kPage);
  const std::string open = "<pre class=\"ormel\">";
  for (size_t at = page.find(open); at != std::string::npos; at = page.find(open, at)) {
    at += open.size();
    samples.push_back(unescape(page.substr(at, page.find("</pre>", at) - at)));
  }
  return samples;
}

TEST(HelpSamples, TranslatedSamplesWriteTheExecutersResults) {
  const std::vector<std::string> samples = page_samples();
  ASSERT_GE(samples.size(), 2u);
  const fs::path root = fs::temp_directory_path() / ("tesmir_c_help_" + std::to_string(getpid()));
  for (size_t n = 0; n < samples.size(); ++n) {
    SCOPED_TRACE("sample " + std::to_string(n + 1));
    const fs::path run_dir = root / ("run" + std::to_string(n));
    const fs::path c_dir = root / ("c" + std::to_string(n));
    for (const fs::path& d : {run_dir, c_dir}) {
      fs::create_directories(d);
      spit(d / "F_A_X", samples[n]);
    }
    run_program(run_dir,
                {TESMIR_EXECUTER, (run_dir / "F_A_X").string(), "F", "F", "2", "Fr", "--console"},
                {});
    ASSERT_EQ(slurp(run_dir / "f_erreur.txt").rfind("1 0", 0), 0u);
    run_program(c_dir, {TESMIR_QV_VERS_C, (c_dir / "F_A_X").string(), "Fr"}, {});
    ASSERT_EQ(slurp(c_dir / "f_erreur.txt").rfind("1 0", 0), 0u);
    fs::copy_file(c_dir / "Prog_c.txt", c_dir / "prog.c");
    const Outcome gcc = run_program(
        c_dir, {"gcc", "-std=c99", "-Wall", "-Wextra", "-Werror", "prog.c", "-o", "prog"}, {});
    ASSERT_EQ(gcc.exit_code, 0) << gcc.err;
    const Outcome run = run_program(c_dir, {"./prog"}, {});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(lines_of(run.out), lines_of(slurp(run_dir / "Resultats.vqd")));
  }
  if (!::testing::Test::HasFailure()) fs::remove_all(root);
}

}  // namespace
}  // namespace translate_test
