/*
 * Rebuilds the English form of a generated C program, for comparing against the translator's own
 * output. english_c_program applies its rows in a fixed order: keyword-prefix pairs loaded from a
 * tab-separated test data file, a few fixed literal rows, a rewrite of each description block
 * opened by a fixed marker, and the field-name rows. Every replacement goes through replace_all.
 * With collapse set, replace_all also folds one double underscore per replacement. capitalised
 * shapes each keyword into its prefix form before it is matched.
 */
#pragma once
// The editor's rewriting of a C program into English names, as far as the tests of the
// translator need it: keyword prefixes (with the "__" collapse), the banner, the texts the
// program may print, the type-description blocks and the field names. The comment rows only
// change comments and are left out.

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace translate_test {

// Loads the pairs from keyword_pairs.tsv under TESMIR_TEST_DATA, splitting each line at its first
// tab. A line with no tab is skipped, and a file that cannot be opened gives an empty list.
inline std::vector<std::pair<std::string, std::string>> keyword_pairs() {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::ifstream in(std::string(TESMIR_TEST_DATA) + "/translate/keyword_pairs.tsv");
  std::string line;
  while (std::getline(in, line)) {
    const size_t tab = line.find('\t');
    if (tab != std::string::npos) pairs.emplace_back(line.substr(0, tab), line.substr(tab + 1));
  }
  return pairs;
}

// Keeps the first character and lowers every later ASCII capital, so "LISTE" becomes "Liste". A
// lower-case first letter is left as it is.
inline std::string capitalised(std::string word) {
  for (size_t i = 1; i < word.size(); ++i)
    if (word[i] >= 'A' && word[i] <= 'Z') word[i] = static_cast<char>(word[i] - 'A' + 'a');
  return word;
}

// Replace-all from the start, resuming after each inserted text; with `collapse`, the first
// "__" of the whole text becomes "_" after every replacement.
inline void replace_all(std::string& text, const std::string& from, const std::string& to,
                        bool collapse) {
  // An empty pattern would match at every position without advancing, so it is refused.
  if (from.empty()) return;
  size_t at = 0;
  while ((at = text.find(from, at)) != std::string::npos) {
    text.replace(at, from.size(), to);
    // Resuming after the inserted text keeps a replacement that contains the pattern from being
    // matched again.
    at += to.size();
    if (collapse) {
      const size_t twice = text.find("__");
      if (twice != std::string::npos) {
        text.erase(twice, 1);
        // The erased underscore may lie before the resume point, and shifting back keeps `at` on
        // the first unread character. Example: in "x__y Ab_", replacing "Ab_" by "Cd_" leaves at
        // 8; the collapse gives "x_y Cd_" and at becomes 7, the new end.
        if (twice < at) --at;
      }
    }
  }
}

inline std::string english_c_program(std::string text) {
  // Static, so the file is read once per process.
  static const auto pairs = keyword_pairs();
  for (const auto& [fr, en] : pairs)
    replace_all(text, capitalised(fr) + "_", capitalised(en) + "_", true);
  replace_all(text, "Aff_struct", "Ass_struct", true);
  replace_all(text, "/**       C o n v e r s i o n   Ormel vers C (Standard)        **/",
              "/**       T r a n s l a t i o n   Ormel to C (Standard)        **/", true);
  for (const auto& [fr, en] :
       std::vector<std::pair<std::string, std::string>>{{"Un double existe", "A double exists"},
                                                        {"File d'attente vide", "Queue is empty"},
                                                        {"Pile vide", "Stack is empty"}})
    replace_all(text, fr, en, true);
  static const std::vector<std::pair<std::string, std::string>> descriptions = {
      {"FICHIER", "FILE"},
      {"STRUCTURE", "STRUCTURE"},
      {"LISTE DE", "LIST Of"},
      {"LISTES DE", "LISTS OF"},
      {"FILE DE", "QUEUE OF"},
      {"FILES DE", "QUEUES OF"},
      {"PILE DE", "STACK OF"},
      {"PILES DE", "STACKS OF"},
      {"LISTE BIDIRECTIONNELLE DE", "BIDIRECTIONAL LIST OF"},
      {"LISTES BIDIRECTIONNELLES DE", "BIDIRECTIONAL LISTS OF"},
      {"ARBRE BINAIRE DE", "BINARY SERACH TREE OF"},
      {"ARBRES BINAIRES DE", "BINARY SERACH TREES OF"},
      {"ARBRE M-AIRE DE", "M-ARY SEARCH TREE OF"},
      {"ARBRES M-AIRES DE", "M-ARY SEARCH TREES OF"},
      {"TABLEAU DE", "ARRAY OF"},
      {"TABLEAUX DE", "ARRAYS OF"},
      {"ENTIERS", "INTEGERS"},
      {"CHAINES DE CARACTERES", "STRINGS"},
      {"CARACTERES", "CHARARCTERS"},
      {"BOOLEENS", "BOOLEANS"},
      {"STRUCTURES", "STRUCTURES"},
      {"TABLEAUX", "ARRAYS"}};
  const std::string opener = "/** Implementation **\\:";
  // Each search restarts from the beginning of the text. The loop ends only because the block's
  // opener is renamed below, so the same marker is not found again.
  for (size_t start = text.find(opener); start != std::string::npos; start = text.find(opener)) {
    // The opener is 23 characters long, so the search for '*' starts right after it. The block
    // ends 3 characters past that star, or at the end of the text when there is none.
    const size_t star = text.find('*', start + 23);
    const size_t end = star == std::string::npos ? text.size() : std::min(text.size(), star + 3);
    std::string block = text.substr(start, end - start);
    // Only the first match of each row is replaced within a block, and the rows run in order. So
    // "CHAINES DE CARACTERES" is rewritten before "CARACTERES" could match inside it.
    for (const auto& [fr, en] : descriptions)
      if (const size_t at = block.find(fr); at != std::string::npos)
        block.replace(at, fr.size(), en);
    block.replace(0, opener.size(), "/** -Implementation- **\\:");
    text.replace(start, end - start, block);
  }
  replace_all(text, "->Champ", "->Field", false);
  // Needs its own row, since "Champ" with a capital C does not match the lower-case "champ" of
  // "Typechamp".
  replace_all(text, "Typechamp", "Typefield", false);
  replace_all(text, ".Champ", ".Field", false);
  replace_all(text, "Champ", "Field", false);
  return text;
}

}  // namespace translate_test
