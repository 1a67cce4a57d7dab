// The help pages as installed: the pages the editor and its screens open exist in the three
// languages with the exact names, every local link and anchor resolves, nothing reaches the
// network or runs a script, and every code sample runs to a normal end writing exactly what
// the page shows under it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/child_process.h"

namespace fs = std::filesystem;
using ormel::testing_support::run_program;
using ormel::testing_support::ScratchFolder;
using ormel::testing_support::slurp;
using ormel::testing_support::spit;

namespace {

const fs::path kHelp = TESMIR_HELP_DIR;

// Walks the whole help tree and keeps only files ending exactly in ".htm", stored relative to
// kHelp. The list is sorted because the directory walk has no fixed order, and the sample numbers
// and test names below depend on page order.
std::vector<fs::path> pages() {
  std::vector<fs::path> list;
  for (const auto& entry : fs::recursive_directory_iterator(kHelp))
    if (entry.path().extension() == ".htm") list.push_back(fs::relative(entry.path(), kHelp));
  std::sort(list.begin(), list.end());
  return list;
}

// "French", "English" or "Arabic": the first folder of a page.
std::string language_of(const fs::path& page) {
  // The first path component of a relative page is its language folder, e.g.
  // "English/Tesmir_english/index.htm" gives "English".
  return page.begin()->string();
}

std::string unescape(std::string text) {
  // "&amp;" is replaced last, so "&amp;lt;" becomes "&lt;" and not "<". After each replacement the
  // search resumes one past the inserted text.
  static const std::pair<const char*, const char*> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#x27;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, plain] : kEntities)
    for (std::size_t at = 0; (at = text.find(entity, at)) != std::string::npos; ++at)
      text.replace(at, std::string(entity).size(), plain);
  return text;
}

// Every value of an attribute written name="value" in a page, in order.
std::vector<std::string> attribute_values(const std::string& text, const std::string& name) {
  std::vector<std::string> values;
  // The leading space and the opening quote are part of the key, so "data-id=" does not count as
  // "id", and single-quoted or unquoted values are not found.
  const std::string key = " " + name + "=\"";
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at)) {
    at += key.size();
    const std::size_t end = text.find('"', at);
    values.push_back(text.substr(at, end - at));
  }
  return values;
}

// Removes every carriage return, so the output shown on a page compares the same whatever line
// ends the page was saved with.
std::string without_cr(std::string text) {
  std::erase(text, '\r');
  return text;
}

TEST(HelpPages, EveryPageTheProgramsOpenExistsInEachLanguage) {
  // Exact names: the editor opens them through a case-insensitive lookup, but an install on a
  // case-sensitive disk must not depend on it.
  const char* const kOpened[] = {
      "French/Ormel/Index.htm",
      "English/Ormel_English/Index.htm",
      "Arabic/Ormel_arabic/Index.htm",
      "French/Doc_generale/index.htm",
      "English/Doc_generale_english/index.htm",
      "Arabic/Doc_generale_arabic/index.htm",
      "French/Tesmir/index.htm",
      "English/Tesmir_english/index.htm",
      "Arabic/Tesmir_arabic/index.htm",
      "French/Impl_pascal/index.htm",
      "English/Impl_pascal_english/index.htm",
      "Arabic/Impl_pascal_arabic/index.htm",
      "French/Impl_c/index.htm",
      "English/Impl_c_english/index.htm",
      "Arabic/Impl_c_arabic/index.htm",
      "French/Fr_An_Ar.htm",
      "English/An_Fr_Ar.htm",
      "Arabic/Ar_Fr_An.htm",
  };
  // The exact-case path is checked as a regular file, so a name that differs only in letter case
  // fails on a case-sensitive disk.
  for (const char* page : kOpened) EXPECT_TRUE(fs::is_regular_file(kHelp / page)) << page;
}

TEST(HelpPages, ArePlainLocalHtmlInTheirLanguage) {
  // Each language folder must open with its exact html tag, and Arabic must also carry dir="rtl".
  // at() throws for any first folder outside these three, which fails the test.
  const std::map<std::string, std::string> kLang = {{"French", "<html lang=\"fr\">"},
                                                    {"English", "<html lang=\"en\">"},
                                                    {"Arabic", "<html lang=\"ar\" dir=\"rtl\">"}};
  for (const fs::path& page : pages()) {
    const std::string text = slurp(kHelp / page);
    EXPECT_NE(text.find(kLang.at(language_of(page))), std::string::npos) << page;
    EXPECT_NE(text.find("<meta charset=\"utf-8\">"), std::string::npos) << page;
    // Each banned text is searched in the whole page, prose included, not only in tags.
    for (const char* banned : {"<script", "http:", "https:", "//cdn", "@import"})
      EXPECT_EQ(text.find(banned), std::string::npos) << page << " holds " << banned;
  }
}

TEST(HelpPages, EveryLocalLinkAndAnchorResolves) {
  // Pages are keyed by canonical path, so a link that reaches a page through "../" finds the same
  // set of ids.
  std::map<fs::path, std::set<std::string>> anchors;
  for (const fs::path& page : pages())
    for (const std::string& id : attribute_values(slurp(kHelp / page), "id"))
      anchors[fs::weakly_canonical(kHelp / page)].insert(id);
  std::size_t links = 0;
  for (const fs::path& page : pages()) {
    for (const std::string& target : attribute_values(slurp(kHelp / page), "href")) {
      // A target such as "a.htm#x" splits into file "a.htm" and anchor "x". A target "#x" has an
      // empty file part and resolves to the page itself. Without '#', substr keeps the whole
      // target.
      const std::size_t hash = target.find('#');
      const std::string file = target.substr(0, hash);
      const fs::path resolved =
          fs::weakly_canonical(file.empty() ? kHelp / page : (kHelp / page).parent_path() / file);
      ++links;
      ASSERT_TRUE(fs::is_regular_file(resolved)) << page << " links to missing " << target;
      // rfind(prefix, 0) == 0 is a starts-with test against the canonical help root.
      EXPECT_EQ(resolved.string().rfind(fs::weakly_canonical(kHelp).string(), 0), 0u)
          << page << " links outside the help: " << target;
      // Anchors are checked only on .htm targets. Indexing anchors makes an empty set for a page
      // without ids, so any anchor into such a page fails.
      if (hash != std::string::npos && resolved.extension() == ".htm") {
        EXPECT_TRUE(anchors[resolved].count(target.substr(hash + 1)))
            << page << " links to a missing anchor " << target;
      }
    }
  }
  EXPECT_GT(links, 100u);  // the pages really are linked together
}

struct Sample {
  fs::path page;
  int number = 0;      // 1-based, in page order
  std::string code;    // as shown, keywords of the page's language
  // has_output tells a page that shows empty output apart from a page that shows none.
  std::string output;  // what the page says the execution screen shows; empty if it says nothing
  bool has_output = false;
};

// gtest calls this to describe a parameter in failure messages instead of dumping its bytes.
void PrintTo(const Sample& s, std::ostream* out) {
  *out << s.page.string() << " sample " << s.number;
}

std::vector<Sample> samples() {
  std::vector<Sample> list;
  const std::string open = "<pre class=\"ormel\">", shown = "<pre class=\"output\">";
  for (const fs::path& page : pages()) {
    const std::string text = slurp(kHelp / page);
    int number = 0;
    for (std::size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
      const std::size_t start = at + open.size(), end = text.find("</pre>", start);
      Sample s{page, ++number, unescape(text.substr(start, end - start)), "", false};
      // An output block belongs to this sample only if it comes before the next sample. For the
      // last sample next_sample is npos, so any later output block counts.
      const std::size_t next_sample = text.find(open, end), output = text.find(shown, end);
      if (output != std::string::npos && output < next_sample) {
        const std::size_t from = output + shown.size();
        s.output = without_cr(unescape(text.substr(from, text.find("</pre>", from) - from)));
        s.has_output = true;
      }
      list.push_back(s);
      // The next search starts at this sample's closing tag, so a sample is never matched twice.
      at = end;
    }
  }
  return list;
}

TEST(HelpSamples, TheLanguageReferenceHasSamplesInEachLanguage) {
  std::map<std::string, int> per_language;
  for (const Sample& s : samples()) ++per_language[language_of(s.page)];
  EXPECT_GE(per_language["French"], 10);
  // Equal counts require every French sample to have an English and an Arabic counterpart.
  EXPECT_EQ(per_language["French"], per_language["English"]);
  EXPECT_EQ(per_language["French"], per_language["Arabic"]);
}

class HelpSample : public testing::TestWithParam<Sample> {};

TEST_P(HelpSample, RunsAsThePageSays) {
  const Sample& s = GetParam();
  const std::string language = language_of(s.page);
  const std::map<std::string, std::string> kCode = {
      {"French", "Fr"}, {"English", "An"}, {"Arabic", "Ar"}};
  // Hashing the page path keeps the folders of samples with the same language and number apart.
  ScratchFolder folder("help-" + language + "-" + std::to_string(s.number) + "-" +
                       std::to_string(std::hash<std::string>{}(s.page.string())));
  // The executer is always given French keywords in F_A_X. English and Arabic samples are first
  // converted from their language code to "Fr".
  const std::string french = folder / "F_A_X";
  if (language == "French") {
    spit(french, s.code);
  } else {
    spit(folder / "sample", s.code);
    const auto converted = run_program(
        TESMIR_ORMEL_CONVERT, {kCode.at(language), "Fr", folder / "sample", french}, folder.path());
    ASSERT_EQ(converted.exit_code, 0) << converted.err;
  }
  const auto run = run_program(
      TESMIR_EXECUTER, {french, "F", "F", "2", kCode.at(language), "--console"}, folder.path());
  EXPECT_EQ(run.exit_code, 0) << run.err;
  // Only the first line of f_erreur.txt is compared. "1 0" means the run succeeded, as in the
  // other interpreter tests.
  const std::string verdict = slurp(folder / "f_erreur.txt");
  ASSERT_EQ(verdict.substr(0, verdict.find('\r')), "1 0") << verdict << "\n"
                                                          << run.err << "\n"
                                                          << slurp(french);
  // When the page shows nothing, only a clean end is required.
  if (s.has_output) {
    EXPECT_EQ(run.out, s.output) << slurp(french);
  }
}

std::string sample_name(const testing::TestParamInfo<Sample>& info) {
  // Page "English/Tesmir_english/index.htm" with sample 3 becomes
  // "English_Tesmir_english_index_htm_3", since gtest names allow only letters, digits and
  // underscores.
  std::string name = info.param.page.string() + "_" + std::to_string(info.param.number);
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// samples() is called when the suite is registered, so the pages are scanned before any test runs.
INSTANTIATE_TEST_SUITE_P(Pages, HelpSample, testing::ValuesIn(samples()), sample_name);

}  // namespace
