/*
 * Turns the collected identifier list into rows of a renaming grid, checks names the user types,
 * finds Arabic identifiers that collapse to one Latin name, and applies the chosen names to the
 * French text. The rows made by renaming_rows() are the input of the other two functions.
 * rename_identifiers() works piece by piece with a Latin TextScanner, so only whole words outside
 * protected text are renamed.
 */
#include "editor/conversion/arabic_renaming.h"

#include <map>

#include "common/transliteration.h"
#include "editor/conversion/text_scanner.h"

namespace tesmir::conversion {

std::vector<Renaming> renaming_rows(std::string_view collected) {
  std::vector<Renaming> rows;
  size_t start = 0;
  // Lines are split at '\n', with a trailing '\r' dropped. Lines that are empty or start with '-',
  // such as module names marked with "---", give no row.
  while (start < collected.size()) {
    size_t end = collected.find('\n', start);
    if (end == std::string_view::npos) end = collected.size();
    std::string_view line = collected.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty() || line.front() == '-') continue;
    bool repeated = false;
    // A linear search through the rows built so far, so that each Arabic identifier gives one row,
    // at its first appearance.
    for (const Renaming& r : rows) repeated = repeated || r.arabic == line;
    if (repeated) continue;
    const std::string latin = to_latin(fold_arabic_spelling(line));
    rows.push_back({std::string(line), latin, latin});
  }
  return rows;
}

// Works byte by byte, so any non-ASCII character makes the name invalid. Example: "x_1" is valid,
// while "" and "a-b" are not.
bool valid_chosen_name(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    const bool ok =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::vector<std::vector<std::string>> shared_latin_names(const std::vector<Renaming>& rows) {
  std::vector<std::vector<std::string>> groups;
  std::map<std::string, size_t> group_of;  // Latin name -> index in `groups`, or npos
  std::map<std::string, std::string> first;
  // The first row with a Latin name is only remembered. A group is opened by the second row with
  // that name and grows with each later one. Example: rows whose Latin names are x, y, x, x give
  // the one group {row 1, row 3, row 4} by Arabic name.
  for (const Renaming& r : rows) {
    auto seen = first.find(r.latin);
    if (seen == first.end()) {
      first[r.latin] = r.arabic;
      continue;
    }
    auto g = group_of.find(r.latin);
    if (g == group_of.end()) {
      group_of[r.latin] = groups.size();
      groups.push_back({seen->second, r.arabic});
    } else {
      groups[g->second].push_back(r.arabic);
    }
  }
  return groups;
}

std::string rename_identifiers(std::string_view french_text, const std::vector<Renaming>& rows) {
  std::map<std::string, std::string, std::less<>> names;
  // Of identifiers sharing a Latin name, the first row decides (the window warns about it).
  for (const Renaming& r : rows) names.emplace(r.latin, r.chosen);
  TextScanner scanner(Script::Latin);
  std::vector<TextPiece> pieces;
  std::string out;
  size_t start = 0;
  // The loop uses <= so that text ending in '\n' still yields its final empty line. The break then
  // keeps it from getting an extra '\n'.
  while (start <= french_text.size()) {
    size_t end = french_text.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = french_text.size();
    std::string_view line = french_text.substr(start, end - start);
    const bool cr = !line.empty() && line.back() == '\r';
    if (cr) line.remove_suffix(1);
    pieces.clear();
    scanner.scan(line, pieces);
    for (const TextPiece& p : pieces) {
      // The map's std::less<> comparator lets find() take the string_view piece without building a
      // string.
      auto found = p.separator || p.in_protected_text ? names.end() : names.find(p.text);
      out += found != names.end() ? std::string_view(found->second) : p.text;
    }
    // The '\r' stripped before scanning is put back, so CR LF and LF lines keep their ends.
    if (cr) out += '\r';
    if (last) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace tesmir::conversion
