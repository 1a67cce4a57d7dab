// Every algorithm of the golden corpus, converted from French to English or Arabic and back,
// must compile and run as the original does: the same verdict line and the same results file.
// The text itself need not come back (SOIT returns as SOIENT, UN as ":", "_" leaves names on the
// Arabic way). An algorithm is skipped, with the reason, where one of its names becomes another
// name or a keyword of the other version on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/keyword_table.h"
#include "common/text_file.h"
#include "common/transliteration.h"
#include "editor/conversion/keyword_converter.h"
#include "editor/conversion/text_scanner.h"
#include "tests/support/child_process.h"

namespace tesmir::test {

using namespace ormel::testing_support;
namespace {

namespace fs = std::filesystem;
using conversion::Conversion;
using conversion::convert_text;
using enum KeywordVersion;

std::vector<std::string> golden_cases() {
  std::vector<std::string> names;
  const fs::path root(TESMIR_GOLDEN_DIR);
  if (!fs::exists(root)) return names;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file() && entry.path().filename() == "algo.alg")
      names.push_back(fs::relative(entry.path().parent_path(), root).string());
  std::sort(names.begin(), names.end());
  return names;
}

std::string upper(std::string_view word) {
  std::string out(word);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

bool in_column(KeywordVersion v, std::string_view word) {
  const auto rows = keyword_rows();
  return std::any_of(rows.begin(), rows.end(),
                     [&](const KeywordRow& r) { return r.in(v) == word; });
}

// The words of a French text outside comments and quoted texts, in capitals.
std::set<std::string> words_of(std::string_view text) {
  conversion::TextScanner scanner(conversion::Script::Latin);
  std::vector<conversion::TextPiece> pieces;  // they point into `lines`
  const std::vector<std::string> lines = split_lines(text);
  for (const std::string& line : lines) scanner.scan(line, pieces);
  std::set<std::string> words;
  for (const auto& p : pieces)
    if (!p.separator && !p.in_protected_text) words.insert(upper(p.text));
  return words;
}

// Why the round trip through `version` may change the algorithm's meaning; "" when it may not.
// A tab belongs to the word it precedes for the converters, but is a blank for the compiler.
std::string reason_to_skip(std::string_view text, KeywordVersion version) {
  std::map<std::string, std::string> back;  // name after the trip -> name before
  for (const std::string& word : words_of(text)) {
    if (in_column(French, word)) continue;  // converted through the table
    if (version == English) {
      if (in_column(English, word)) return word + " is an English keyword";
      continue;
    }
    const std::string name = word.substr(word.find_first_not_of('\t') == std::string::npos
                                             ? word.size()
                                             : word.find_first_not_of('\t'));
    if (name.find('\t') != std::string::npos) return "a tab inside " + name;
    const std::string arabic = to_arabic(word);
    if (in_column(Arabic, arabic)) return word + " becomes the Arabic keyword " + arabic;
    const std::string latin = to_latin(arabic);
    if (in_column(French, name)) {
      if (latin != name) return "the keyword " + name + " after a tab comes back as " + latin;
      continue;
    }
    if (in_column(French, latin)) return word + " comes back as the keyword " + latin;
    const auto [it, fresh] = back.emplace(latin, name);
    if (!fresh && it->second != name)
      return name + " and " + it->second + " both come back as " + latin;
  }
  return "";
}

struct RunResult {
  int exit_code;
  std::string verdict_line;  // first line of f_erreur.txt
  std::string results;       // Resultats.vqd, or a mark when it was not written
};

RunResult run_algorithm(const fs::path& case_dir, const std::string& text, const std::string& tag) {
  ScratchFolder folder(tag);
  if (fs::exists(case_dir / "files"))
    fs::copy(case_dir / "files", folder.path(),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  spit(folder / "F_A_X", text);
  const ProgramRun child =
      run_program(TESMIR_EXECUTER, {folder / "F_A_X", "F", "F", "2", "Fr", "--console"},
                  folder.path(), case_dir / "stdin");
  RunResult r{child.exit_code, "", "(no results file)"};
  const std::string verdict = slurp(folder / "f_erreur.txt");
  r.verdict_line = verdict.substr(0, verdict.find('\r'));
  if (fs::exists(folder / "Resultats.vqd")) r.results = slurp(folder / "Resultats.vqd");
  return r;
}

class RoundTrip : public testing::TestWithParam<std::string> {
 protected:
  void check_through(KeywordVersion version, std::string_view code) {
    const fs::path dir = fs::path(TESMIR_GOLDEN_DIR) / GetParam();
    const std::string original = slurp(dir / "algo.alg");
    if (const std::string reason = reason_to_skip(original, version); !reason.empty())
      GTEST_SKIP() << reason;
    const std::string there = convert_text(Conversion{French, version}, original);
    const std::string back = convert_text(Conversion{version, French}, there);
    const std::string tag = std::to_string(std::hash<std::string>{}(GetParam()));
    const RunResult want = run_algorithm(dir, original, tag + "-fr");
    const RunResult got = run_algorithm(dir, back, tag + "-" + std::string(code));
    EXPECT_EQ(got.exit_code, want.exit_code);
    EXPECT_EQ(got.verdict_line, want.verdict_line);
    EXPECT_EQ(got.results, want.results) << "through " << code << ":\n" << back;
  }
};

TEST_P(RoundTrip, ThroughEnglish) {
  check_through(English, "An");
}
TEST_P(RoundTrip, ThroughArabic) {
  check_through(Arabic, "Ar");
}

INSTANTIATE_TEST_SUITE_P(Golden, RoundTrip, testing::ValuesIn(golden_cases()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           for (char& c : name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RoundTrip);

}  // namespace
}  // namespace tesmir::test
