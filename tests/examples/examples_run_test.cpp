// Every installed example, in French, English and Arabic, converts to French and runs to a
// normal end with its data. manifest.txt (written by scripts/make_examples.py) pairs each
// file with its case; a file on disk missing from it fails, so no example goes untested.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace fs = std::filesystem;
using ormel::testing_support::run_program;
using ormel::testing_support::ScratchFolder;
using ormel::testing_support::slurp;

namespace {

struct Example {
  std::string file;  // "<Language>/<name>.alg", relative to the examples folder
  std::string name;  // the French base name: test name and data file
};

// With this, gtest prints an example as its file path in failure messages.
void PrintTo(const Example& e, std::ostream* out) {
  *out << e.file;
}

// Each kept line is split at its first tab: the text before it is the file and the text after it
// is the name. Empty lines, lines starting with '#' and lines with no tab are skipped. An
// unreadable manifest yields an empty list.
std::vector<Example> manifest() {
  std::vector<Example> list;
  std::ifstream in(fs::path(TESMIR_EXAMPLES_TEST_DIR) / "manifest.txt");
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    list.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return list;
}

// This returns the text before the first '/', so "Arabic/x.alg" gives "Arabic". A path with no '/'
// is returned whole.
std::string language_of(const Example& e) {
  return e.file.substr(0, e.file.find('/'));
}

TEST(ExamplesManifest, ListsEveryInstalledExampleInEachLanguage) {
  std::set<std::string> listed;
  for (const Example& e : manifest()) listed.insert(e.file);
  std::set<std::string> on_disk;
  std::set<std::string> per_language[3];
  const char* languages[] = {"French", "English", "Arabic"};
  for (int i = 0; i < 3; ++i)
    for (const auto& entry : fs::directory_iterator(fs::path(TESMIR_EXAMPLES_DIR) / languages[i]))
      on_disk.insert(std::string(languages[i]) + "/" + entry.path().filename().string());
  // Set equality fails both for a file on disk that is not listed and for a listed file that is
  // not on disk.
  EXPECT_EQ(on_disk, listed);
  std::size_t count[3] = {0, 0, 0};
  for (const Example& e : manifest())
    for (int i = 0; i < 3; ++i)
      if (language_of(e) == languages[i]) ++count[i];
  // There must be at least 15 French examples, and English and Arabic must have exactly as many.
  EXPECT_GE(count[0], 15u);
  EXPECT_EQ(count[0], count[1]);
  EXPECT_EQ(count[0], count[2]);
}

class ExampleRun : public testing::TestWithParam<Example> {};

TEST_P(ExampleRun, ConvertsAndEndsNormally) {
  const Example& e = GetParam();
  const std::string language = language_of(e);
  ScratchFolder folder("example-" + language + "-" + e.name);
  const fs::path source = fs::path(TESMIR_EXAMPLES_DIR) / e.file;
  ASSERT_TRUE(fs::exists(source)) << source;
  // The program run below is always this F_A_X file. For a French example it is a copy of the
  // source, otherwise it is the output of the conversion.
  const std::string french = folder / "F_A_X";
  if (language == "French") {
    fs::copy_file(source, french);
  } else {
    // English sources are converted with "An" and Arabic sources with "Ar", always into "Fr".
    const std::string from = language == "English" ? "An" : "Ar";
    const auto converted =
        run_program(TESMIR_ORMEL_CONVERT, {from, "Fr", source.string(), french}, folder.path());
    ASSERT_EQ(converted.exit_code, 0) << converted.err;
  }
  const fs::path data = fs::path(TESMIR_EXAMPLES_TEST_DIR) / "data" / (e.name + ".txt");
  // The example's data file, named after its French base name, is passed to run_program along with
  // the console parameters.
  const auto run =
      run_program(TESMIR_EXECUTER, {french, "F", "F", "2", "Fr", "--console"}, folder.path(), data);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // Only the first line of f_erreur.txt is compared, cut at any '\r', and it must read "1 0".
  const std::string verdict = slurp(folder / "f_erreur.txt");
  EXPECT_EQ(verdict.substr(0, verdict.find('\r')), "1 0") << e.file << " did not end normally:\n"
                                                          << verdict << "\n"
                                                          << run.err << "\n"
                                                          << slurp(french);
}

// This builds names such as "English_<name>", which must be unique for each row of the manifest.
std::string case_name(const testing::TestParamInfo<Example>& info) {
  return language_of(info.param) + "_" + info.param.name;
}

// The manifest is read here when the tests are registered, and again inside the manifest test.
INSTANTIATE_TEST_SUITE_P(Examples, ExampleRun, testing::ValuesIn(manifest()), case_name);

}  // namespace
