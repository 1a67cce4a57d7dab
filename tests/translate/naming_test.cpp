// Names and literals of the C program survive the editor's English rewriting.
#include "tools/translate/naming.h"

#include <gtest/gtest.h>

#include <set>

#include "editor/conversion/english_names.h"
#include "executer/compiler/compiler.h"
#include "tests/translate/process_runner.h"
#include "tools/translate/c_texts.h"
#include "tools/translate/translation.h"

namespace translate_test {
namespace {

// Tells english_names to apply its C rewriting.
constexpr auto kC = tesmir::conversion::TargetLanguage::C;

// Only ASCII letters, digits and '_' count; any other byte ends a word.
bool is_word_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// The words of a C text that begin with a capital letter: the generated names.
std::set<std::string> capitalised_words(const std::string& text) {
  std::set<std::string> words;
  for (size_t i = 0; i < text.size();) {
    if (!is_word_char(text[i])) {
      ++i;
      continue;
    }
    // The whole word is always consumed, so a capital inside a word such as "aB" never starts a
    // word of its own.
    size_t end = i;
    while (end < text.size() && is_word_char(text[end])) ++end;
    if (text[i] >= 'A' && text[i] <= 'Z') words.insert(text.substr(i, end - i));
    i = end;
  }
  return words;
}

bool is_identifier(const std::string& word) {
  // Rejects the empty word and a leading digit; every character must then be a word character.
  if (word.empty() || (word[0] >= '0' && word[0] <= '9')) return false;
  for (char c : word)
    if (!is_word_char(c)) return false;
  return true;
}

using ormel::translate::literal_pieces;
using ormel::translate::NameScope;

// The scope keeps every name it hands out, so the order of the calls matters. "INT" is reserved
// and takes "int_v", which makes "INT_V" take "int_v_v". "A__B" has its double underscore turned
// into "_x_", so the later "A_X_B" collides and becomes "a_x_b_v".
TEST(Naming, UserNamesAreLowerCaseUniqueAndFreeOfDoubleUnderscores) {
  NameScope scope(ormel::translate::c_reserved_names());
  EXPECT_EQ(scope.add("COMPTEUR"), "compteur");
  EXPECT_EQ(scope.add("INT"), "int_v");
  EXPECT_EQ(scope.add("INT_V"), "int_v_v");
  EXPECT_EQ(scope.add("MAIN"), "main_v");
  EXPECT_EQ(scope.add("A__B"), "a_x_b");
  EXPECT_EQ(scope.add("PRINTF_"), "printf_");
  EXPECT_EQ(scope.add("A_X_B"), "a_x_b_v");
  EXPECT_EQ(scope.add("A_X_B_V"), "a_x_b_v_v");
}

TEST(Naming, LiteralPiecesHoldNoRewrittenText) {
  const std::vector<std::string> texts = {
      "Champ",
      "Pile vide",
      "Liste_de",
      "a__b",
      "Aff_structure",
      "File d'attente vide",
      "Un double existe",
      "Un_Une_Des_",
      "plain text",
      "",
      "/**       C o n v e r s i o n   Ormel vers C (Standard)        **/",
      "Ecrire_x"};
  for (const std::string& text : texts) {
    // Each piece must pass through english_names unchanged, and the pieces joined must give back
    // the text, so the split loses and adds nothing. The empty text passes with any pieces that
    // join to nothing.
    const std::vector<std::string> pieces = literal_pieces(text);
    std::string joined;
    for (const std::string& p : pieces) {
      joined += p;
      EXPECT_EQ(tesmir::conversion::english_names(p, kC), p)
          << "piece \"" << p << "\" of \"" << text << "\"";
    }
    EXPECT_EQ(joined, text);
  }
  // A text with nothing to protect stays a single piece.
  EXPECT_EQ(literal_pieces("plain text").size(), 1u);
}

// Every generated name of the programs of tests/translate/cases (they use every translated
// construct), rewritten into English, stays a distinct C identifier.
TEST(Naming, GeneratedNamesStayDistinctAfterTheRewriting) {
  std::set<std::string> names;
  const fs::path cases = fs::path(TESMIR_TEST_DATA) / "translate" / "cases";
  for (const auto& entry : fs::directory_iterator(cases)) {
    const std::string source = slurp(entry.path() / "algo.alg");
    // One folder per process, created for each case and removed right after its translation.
    const fs::path dir = fs::temp_directory_path() / ("tesmir_names_" + std::to_string(getpid()));
    fs::create_directories(dir);
    ormel::Compiler compiler(source, dir.string() + "/");
    const ormel::Program program = compiler.compile();
    const auto result = ormel::translate::translate_to_c(source, program, dir.string() + "/",
                                                         tesmir::Language::English);
    fs::remove_all(dir);
    // A refused construct fails this test, since every case must translate to C.
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << entry.path();
    const std::string& text = std::get<std::string>(result);
    EXPECT_EQ(text.find("__"), std::string::npos) << entry.path();
    const std::set<std::string> words = capitalised_words(text);
    names.insert(words.begin(), words.end());
  }
  // More than 60 names guards against a scan that finds almost nothing, which would leave the
  // distinctness check empty.
  EXPECT_GT(names.size(), 60u);
  std::map<std::string, std::string> english;
  for (const std::string& name : names) {
    const std::string e = tesmir::conversion::english_names(name, kC);
    EXPECT_TRUE(is_identifier(e)) << name << " -> " << e;
    EXPECT_EQ(e.find("__"), std::string::npos) << name << " -> " << e;
    // Keyed by the English form, so a failed insertion means two generated names rewrite to the
    // same identifier; the earlier name is reported.
    const auto [it, inserted] = english.emplace(e, name);
    EXPECT_TRUE(inserted) << name << " and " << it->second << " both become " << e;
  }
}

}  // namespace
}  // namespace translate_test
