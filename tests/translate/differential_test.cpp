// Both translators against the executer, through one harness: every algorithm of the golden
// corpus and of tests/translate/cases, in the three interface languages, for C and for Pascal.
// The executer runs it; the translator writes its program (for English and Arabic rewritten
// into English names as the editor does), which must compile (gcc -std=c99 -Wall -Wextra
// -Werror, or fpc) whatever the algorithm does and, within the contract, print the lines of
// Resultats.vqd. A compilation error gives the executer's verdict byte for byte; a refused
// construct must be listed in the target's refusal list. The data files a program writes must
// hold the bytes the executer writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "editor/conversion/english_names.h"
#include "tests/translate/corpus_cases.h"
#include "tests/translate/process_runner.h"

namespace translate_test {
namespace {

using tesmir::conversion::TargetLanguage;

// One build of the translated program: how to compile it, and the program it gives.
struct Build {
  std::vector<std::string> compile;
  std::string program;
  bool french_only;  // a slower checked build, run on the French corpus only
};

struct Target {
  std::string name;  // first part of the test names
  TargetLanguage language;
  const char* translator;
  const char* written;  // the translator's program file
  const char* source;   // the name the program is compiled under
  const char* refused;  // refusal list in tests/translate
  std::vector<Build> builds;
};

const std::vector<Target>& targets() {
  static const std::vector<Target> table{
      {"C",
       TargetLanguage::C,
       TESMIR_QV_VERS_C,
       "Prog_c.txt",
       "prog.c",
       "refused.txt",
       {{{"gcc", "-std=c99", "-Wall", "-Wextra", "-Werror", "prog.c", "-o", "prog"}, "prog", false},
        {{"gcc", "-std=c99", "-Wall", "-Wextra", "-Werror", "-g", "-fsanitize=address,undefined",
          "-fno-sanitize-recover=all", "prog.c", "-o", "prog_checked"},
         "prog_checked",
         true}}},
      {"Pascal",
       TargetLanguage::Pascal,
       TESMIR_QV_VERS_PASCAL,
       "Prog_Pascal.txt",
       "prog.pas",
       "refused_pascal.txt",
       {{{"fpc", "-ve", "-oprog", "prog.pas"}, "prog", false}}},
  };
  return table;
}

struct TargetCase {
  const Target* target;
  Case algorithm;
};

void PrintTo(const TargetCase& tc, std::ostream* out) {
  *out << tc.target->name << " ";
  PrintTo(tc.algorithm, out);
}

std::vector<TargetCase> target_cases(std::string_view name) {
  const auto target = std::find_if(targets().begin(), targets().end(),
                                   [&](const Target& t) { return t.name == name; });
  std::vector<TargetCase> cases;
  for (Case& c : all_cases()) cases.push_back({&*target, std::move(c)});
  return cases;
}

class Differential : public ::testing::TestWithParam<TargetCase> {};

TEST_P(Differential, TranslatedProgramMatchesTheExecuter) {
  const Target& target = *GetParam().target;
  const Case& c = GetParam().algorithm;
  std::string folder = target.name + "_" + c.name + "_" + c.language;
  std::replace(folder.begin(), folder.end(), '/', '_');
  const fs::path root =
      fs::temp_directory_path() / ("tesmir_translate_" + std::to_string(getpid())) / folder;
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
      translate_dir, {target.translator, (translate_dir / "F_A_X").string(), c.language}, {});
  ASSERT_EQ(translator.exit_code, 0) << translator.err;
  const std::string translation = slurp(translate_dir / "f_erreur.txt");
  const auto refused = refused_table(target.refused);

  if (verdict.rfind("2 ", 0) == 0) {
    EXPECT_EQ(translation, verdict) << "a compilation error gives the executer's verdict";
    return;
  }
  if (translation.rfind("2 ", 0) == 0) {
    EXPECT_FALSE(fs::exists(translate_dir / target.written));
    const auto listed = refused.find(c.name);
    ASSERT_NE(listed, refused.end()) << "refused: " << translation;
    EXPECT_NE(translation.find(listed->second), std::string::npos) << translation;
    return;
  }
  ASSERT_EQ(first_line(translation), "1 0");
  EXPECT_EQ(refused.count(c.name), 0u) << "translated now: remove it from " << target.refused;

  std::string program = slurp(translate_dir / target.written);
  if (c.language != "Fr")
    program = tesmir::conversion::english_names(std::move(program), target.language);
  spit(translate_dir / target.source, program);
  std::vector<std::string> programs;
  for (const Build& build : target.builds) {
    if (build.french_only && c.language != "Fr") continue;
    const Outcome compiled =
        build_program(translate_dir, build.compile, target.source, build.program);
    ASSERT_EQ(compiled.exit_code, 0) << compiled.out << compiled.err << "\n" << program;
    programs.push_back(build.program);
  }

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

  for (const std::string& built : programs) {
    // Like the executer, the program never frees its cells: leaks are not faults here.
    const Outcome run =
        run_program(translate_dir, {"env", "ASAN_OPTIONS=detect_leaks=0", "./" + built}, input);
    if (run_error) {
      EXPECT_EQ(run.exit_code, 1) << built << "\n" << run.err;
      EXPECT_NE(run.err.find(message), std::string::npos) << built << "\n" << run.err;
      // The lines before the error, but a line the error cut short.
      std::vector<std::string> printed = lines_of(run.out);
      if (printed.size() > expected.size()) printed.resize(expected.size());
      const size_t whole = std::min(printed.size(), expected.size());
      for (size_t i = 0; i + 1 < whole; ++i) EXPECT_EQ(printed[i], expected[i]) << built;
    } else {
      EXPECT_EQ(run.exit_code, 0) << built << "\n" << run.err;
      EXPECT_EQ(lines_of(run.out), expected) << built << "\n" << run.err;
    }
  }
  // The data files the program wrote hold the executer's bytes.
  EXPECT_EQ(data_file_differences(translate_dir, run_dir, before), std::vector<std::string>{});
}

std::string case_label(const ::testing::TestParamInfo<TargetCase>& info) {
  std::string label = info.param.algorithm.name + "_" + info.param.algorithm.language;
  for (char& ch : label)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return label;
}

// One instantiation per target, so that a name says which translator failed.
INSTANTIATE_TEST_SUITE_P(C, Differential, ::testing::ValuesIn(target_cases("C")), case_label);
INSTANTIATE_TEST_SUITE_P(Pascal, Differential, ::testing::ValuesIn(target_cases("Pascal")),
                         case_label);

}  // namespace
}  // namespace translate_test
