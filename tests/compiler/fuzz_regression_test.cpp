// The fuzzer's seeds compile without error; inputs at the edges (deep nesting, the end-of-file
// sentinel right after a token, binary bytes) end in their numbered outcome.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/compile_helper.h"
#include "tests/support/files.h"

namespace ormel {
namespace {

namespace fs = std::filesystem;
using ormel::testing_support::slurp;

std::vector<fs::path> files_in(const fs::path& dir) {
  std::vector<fs::path> files;
  if (fs::exists(dir))
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.is_regular_file()) files.push_back(entry.path());
  return files;
}

TEST(FuzzRegression, SeedsCompile) {
  const auto seeds = files_in(fs::path(TESMIR_TEST_DATA) / "fuzz" / "corpus" / "compiler");
  ASSERT_FALSE(seeds.empty());
  for (const fs::path& seed : seeds) {
    const auto outcome = testing_support::compile_text(slurp(seed));
    EXPECT_FALSE(outcome.error) << seed << ": error " << outcome.error->number << " line "
                                << outcome.line;
  }
}

// Each file holds an input and, on its first line, the expected outcome: "ok" or
// "<kind letter> <number>" (L, S or M for lexical, syntax, semantic).
TEST(FuzzRegression, FormerCrashesEndInTheirOutcome) {
  for (const fs::path& file : files_in(fs::path(TESMIR_TEST_DATA) / "compiler" / "fuzz_inputs")) {
    const std::string text = slurp(file);
    const size_t end = text.find('\n');
    const std::string expected = text.substr(0, end);
    const auto outcome = testing_support::compile_text(text.substr(end + 1));
    std::string actual = "ok";
    if (outcome.error) {
      const char kind = outcome.error->kind == ErrorKind::Lexical  ? 'L'
                        : outcome.error->kind == ErrorKind::Syntax ? 'S'
                                                                   : 'M';
      actual = std::string(1, kind) + " " + std::to_string(outcome.error->number);
    }
    EXPECT_EQ(actual, expected) << file;
  }
}

}  // namespace
}  // namespace ormel
