#pragma once
// The corpus both translators are checked against: every algorithm of the golden corpus and of
// tests/translate/cases, in the three interface languages, with what the checks share.

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/translate/process_runner.h"

namespace translate_test {

inline const fs::path kTestData(TESMIR_TEST_DATA);

struct Case {
  std::string name;  // relative name, e.g. "golden/machines/list_fr"
  fs::path dir;
  std::string language;
};

inline void PrintTo(const Case& c, std::ostream* out) {
  *out << c.name << " " << c.language;
}

inline std::vector<Case> all_cases() {
  std::vector<Case> cases;
  for (const auto& [label, root] :
       {std::pair<std::string, fs::path>{"golden", kTestData / "golden"},
        {"cases", kTestData / "translate" / "cases"}}) {
    if (!fs::exists(root)) continue;
    std::vector<fs::path> dirs;
    for (const auto& entry : fs::recursive_directory_iterator(root))
      if (entry.is_regular_file() && entry.path().filename() == "algo.alg")
        dirs.push_back(entry.path().parent_path());
    std::sort(dirs.begin(), dirs.end());
    for (const fs::path& d : dirs)
      for (const char* language : {"Fr", "An", "Ar"})
        cases.push_back({label + "/" + fs::relative(d, root).string(), d, language});
  }
  return cases;
}

// "case construct" lines of a list in tests/translate: what a translator refuses for now.
inline std::map<std::string, std::string> refused_table(const char* list) {
  std::map<std::string, std::string> table;
  std::istringstream in(slurp(kTestData / "translate" / list));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    const size_t blank = line.find(' ');
    table[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
  }
  return table;
}

inline void prepare(const Case& c, const fs::path& work) {
  fs::create_directories(work);
  fs::copy_file(c.dir / "algo.alg", work / "F_A_X", fs::copy_options::overwrite_existing);
  if (fs::exists(c.dir / "files"))
    fs::copy(c.dir / "files", work,
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

inline std::string first_line(const std::string& text) {
  return text.substr(0, text.find('\r'));
}

// The executer's messages that the translated program does not reproduce: the value that was
// never given (outside the contract), a type mismatch, memory and interruption.
inline bool message_outside_contract(const std::string& message) {
  for (const char* part : {"( Abscence", "( Absence", "غياب", "concordance", "mismatch", "توافق",
                           "mémoire", "memory space", "ذاكرة", "interrompue", "interrupted"})
    if (message.find(part) != std::string::npos) return true;
  return false;
}

// Files in a folder before a translated program runs there, but those the algorithm is given.
inline std::set<std::string> files_before_run(const Case& c, const fs::path& work) {
  std::set<std::string> before;
  for (const auto& entry : fs::directory_iterator(work))
    if (!fs::exists(c.dir / "files" / entry.path().filename()))
      before.insert(entry.path().filename().string());
  return before;
}

// Data files the program wrote in `work` that differ from the executer's in `run_dir`, byte for
// byte (a file the executer did not write differs), with the reason for each.
inline std::vector<std::string> data_file_differences(const fs::path& work, const fs::path& run_dir,
                                                      const std::set<std::string>& before) {
  std::vector<std::string> differences;
  for (const auto& entry : fs::directory_iterator(work)) {
    const std::string name = entry.path().filename().string();
    if (before.count(name) != 0 || !entry.is_regular_file()) continue;
    if (!fs::exists(run_dir / name))
      differences.push_back(name + ": the executer wrote no such file");
    else if (slurp(entry.path()) != slurp(run_dir / name))
      differences.push_back(name + ": other bytes than the executer's");
  }
  return differences;
}

}  // namespace translate_test
