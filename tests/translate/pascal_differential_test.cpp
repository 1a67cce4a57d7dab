// The Pascal translator against the executer: every algorithm of the golden corpus and of
// tests/translate/cases, in the three interface languages. The program (for English and Arabic
// rewritten into English names as the editor does) must compile with fpc whatever the
// algorithm does and, within the contract, print the lines of Resultats.vqd. A compilation
// error gives the executer's verdict byte for byte; a refused construct must be listed in
// refused_pascal.txt. The data files a program writes must hold the bytes the executer writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "editor/conversion/english_names.h"
#include "tests/translate/corpus_cases.h"
#include "tests/translate/process_runner.h"

namespace translate_test {
namespace {

constexpr auto kPascal = tesmir::conversion::TargetLanguage::Pascal;

class PascalDifferential : public ::testing::TestWithParam<Case> {};

TEST_P(PascalDifferential, TranslatedProgramMatchesTheExecuter) {
  const Case& c = GetParam();
  std::string folder = c.name + "_" + c.language;
  std::replace(folder.begin(), folder.end(), '/', '_');
  const fs::path root =
      fs::temp_directory_path() / ("tesmir_pascal_" + std::to_string(getpid())) / folder;
  fs::remove_all(root);
  // The folders stay for inspection when the case fails.
  struct Cleanup {
    fs::path root;
    ~Cleanup() {
      if (::testing::Test::HasFailure()) return;
      std::error_code ignored;
      fs::remove_all(root, ignored);
      fs::remove(root.parent_path(), ignored);  // once no other case left a folder there
    }
  } cleanup{root};
  const fs::path run_dir = root / "run", translate_dir = root / "translate";
  prepare(c, run_dir);
  prepare(c, translate_dir);
  const fs::path input = c.dir / "stdin";

  const Outcome executer = run_program(
      run_dir,
      {TESMIR_EXECUTER, (run_dir / "F_A_X").string(), "F", "F", "2", c.language, "--console"},
      input);
  ASSERT_EQ(executer.exit_code, 0) << executer.err;
  const std::string verdict = slurp(run_dir / "f_erreur.txt");

  const Outcome translator = run_program(
      translate_dir, {TESMIR_QV_VERS_PASCAL, (translate_dir / "F_A_X").string(), c.language}, {});
  ASSERT_EQ(translator.exit_code, 0) << translator.err;
  const std::string translation = slurp(translate_dir / "f_erreur.txt");
  const auto refused = refused_table("refused_pascal.txt");

  if (verdict.rfind("2 ", 0) == 0) {
    EXPECT_EQ(translation, verdict) << "a compilation error gives the executer's verdict";
    return;
  }
  if (translation.rfind("2 ", 0) == 0) {
    EXPECT_FALSE(fs::exists(translate_dir / "Prog_Pascal.txt"));
    const auto listed = refused.find(c.name);
    ASSERT_NE(listed, refused.end()) << "refused: " << translation;
    EXPECT_NE(translation.find(listed->second), std::string::npos) << translation;
    return;
  }
  ASSERT_EQ(first_line(translation), "1 0");
  EXPECT_EQ(refused.count(c.name), 0u) << "translated now: remove it from refused_pascal.txt";

  std::string program = slurp(translate_dir / "Prog_Pascal.txt");
  if (c.language != "Fr") program = tesmir::conversion::english_names(std::move(program), kPascal);
  spit(translate_dir / "prog.pas", program);
  const Outcome fpc = run_program(translate_dir, {"fpc", "-ve", "-oprog", "prog.pas"}, {});
  ASSERT_EQ(fpc.exit_code, 0) << fpc.out << fpc.err << "\n" << program;

  // The contract: a normal end, no random function, no variable written without a value.
  const std::string source = slurp(c.dir / "algo.alg");
  std::string upper = source;
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (upper.find("ALEANOMBRE") != std::string::npos ||
      upper.find("ALEACHAINE") != std::string::npos)
    return;
  const std::string results = slurp(run_dir / "Resultats.vqd");
  for (const char* no_value : {"Neant", "Nil  ", "لا شيء"})
    if (results.find(no_value) != std::string::npos) return;
  const std::string message = verdict.substr(verdict.find('\n') + 1);
  std::vector<std::string> expected = lines_of(results);
  const bool run_error = verdict.rfind("4 ", 0) == 0;
  if (run_error) {
    if (message_outside_contract(message)) return;
    if (!expected.empty()) expected.pop_back();  // the executer's error line
  } else if (verdict.rfind("1 ", 0) != 0) {
    return;
  }

  const std::set<std::string> before = files_before_run(c, translate_dir);
  const Outcome run = run_program(translate_dir, {"./prog"}, input);
  if (run_error) {
    EXPECT_EQ(run.exit_code, 1) << run.err;
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    // The lines before the error, but a line the error cut short.
    std::vector<std::string> printed = lines_of(run.out);
    if (printed.size() > expected.size()) printed.resize(expected.size());
    const size_t whole = std::min(printed.size(), expected.size());
    for (size_t i = 0; i + 1 < whole; ++i) EXPECT_EQ(printed[i], expected[i]);
  } else {
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(lines_of(run.out), expected) << run.err;
  }
  // The data files the program wrote hold the executer's bytes.
  EXPECT_EQ(data_file_differences(translate_dir, run_dir, before), std::vector<std::string>{});
}

std::string case_label(const ::testing::TestParamInfo<Case>& info) {
  std::string label = info.param.name + "_" + info.param.language;
  for (char& ch : label)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return label;
}

INSTANTIATE_TEST_SUITE_P(Corpus, PascalDifferential, ::testing::ValuesIn(all_cases()), case_label);

}  // namespace
}  // namespace translate_test
