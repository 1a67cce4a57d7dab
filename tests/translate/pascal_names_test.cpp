// Names and literals of the Pascal program survive the editor's English rewriting, in a language
// that does not tell upper from lower case.
#include "tools/translate/pascal_names.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "editor/conversion/english_names.h"
#include "executer/compiler/compiler.h"
#include "tests/translate/process_runner.h"
#include "tools/translate/translation.h"

namespace translate_test {
namespace {

constexpr auto kPascal = tesmir::conversion::TargetLanguage::Pascal;

bool is_word_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

std::string lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The words of a Pascal text that begin with a capital letter, outside comments and quoted
// texts: generated and system names.
std::set<std::string> capitalised_words(const std::string& text) {
  std::set<std::string> words;
  for (size_t i = 0; i < text.size();) {
    const auto skip_to = [&](std::string_view end) {
      const size_t at = text.find(end, i + 1);
      i = at == std::string::npos ? text.size() : at + end.size();
    };
    if (text[i] == '{') {
      skip_to("}");
      continue;
    }
    if (text.compare(i, 2, "//") == 0) {
      skip_to("\n");
      continue;
    }
    if (text[i] == '\'') {
      skip_to("'");
      continue;
    }
    if (!is_word_char(text[i])) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && is_word_char(text[end])) ++end;
    if (text[i] >= 'A' && text[i] <= 'Z') words.insert(text.substr(i, end - i));
    i = end;
  }
  return words;
}

TEST(PascalNaming, UserNamesAvoidGeneratedNamesInBothLanguages) {
  ormel::translate::NameScope scope(ormel::translate::pascal_reserved_names());
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"COMPTEUR", "compteur"},
      {"BEGIN", "begin_v"},
      {"RESULT", "result_v"},
      {"TMP_1", "tmp_1_v"},          // a temporary
      {"ELEMENT_2", "element_2_v"},  // a type routine
      {"ECRIRE_ENT", "ecrire_ent_v"},
      {"WRITE_ENT", "write_ent_v"},  // the same routine after the English rewriting
      {"MON_PROGRAMME", "mon_programme_v"},
      {"LONGINT", "longint_v"},
      {"X_1A", "x_1a"},
  };
  for (const auto& [ormel_name, expected] : cases)
    EXPECT_EQ(ormel::translate::add_pascal_name(scope, ormel_name), expected) << ormel_name;
}

TEST(PascalNaming, LiteralPiecesHoldNoRewrittenText) {
  for (const std::string text : {"Champ", "Pile vide", "PILE_x", "CREER_LISTE_", "a__b",
                                 "{ Piles }", "PROGRAM Mon_programme", "Un_Une_Des_", "plain"}) {
    std::string joined;
    for (const std::string& p : ormel::translate::pascal_literal_pieces(text)) {
      joined += p;
      EXPECT_EQ(tesmir::conversion::english_names(p, kPascal), p)
          << "piece \"" << p << "\" of \"" << text << "\"";
    }
    EXPECT_EQ(joined, text);
  }
}

// Every capitalised name of the programs of tests/translate/cases, rewritten into English,
// stays distinct from the others whatever the case of its letters.
TEST(PascalNaming, GeneratedNamesStayDistinctAfterTheRewriting) {
  std::set<std::string> names;
  const fs::path cases = fs::path(TESMIR_TEST_DATA) / "translate" / "cases";
  for (const auto& entry : fs::directory_iterator(cases)) {
    const std::string source = slurp(entry.path() / "algo.alg");
    const fs::path dir =
        fs::temp_directory_path() / ("tesmir_pascal_names_" + std::to_string(getpid()));
    fs::create_directories(dir);
    ormel::Compiler compiler(source, dir.string() + "/");
    const ormel::Program program = compiler.compile();
    const auto result = ormel::translate::translate_to_pascal(source, program, dir.string() + "/",
                                                              tesmir::Language::English);
    fs::remove_all(dir);
    // Refusals are held to their list by the differential test.
    if (!std::holds_alternative<std::string>(result)) continue;
    const std::set<std::string> words = capitalised_words(std::get<std::string>(result));
    names.insert(words.begin(), words.end());
  }
  EXPECT_GT(names.size(), 60u);
  std::map<std::string, std::string> english;
  for (const std::string& name : names) {
    const std::string e = tesmir::conversion::english_names(name, kPascal);
    EXPECT_EQ(e.find("__"), std::string::npos) << name << " -> " << e;
    EXPECT_EQ(e.find(':'), std::string::npos) << name << " -> " << e;
    const auto [it, inserted] = english.emplace(lower(e), name);
    EXPECT_TRUE(inserted) << name << " and " << it->second << " both become " << e;
  }
}

}  // namespace
}  // namespace translate_test
