#pragma once
// Names in the target program. The user's names are written in lower case (Ormel names are
// case-insensitive), so that the editor's English rewriting, which only matches capitalised or
// upper-case words, never touches them; a name that is reserved in the target, that is already
// taken in its scope, or that holds "__" (which the rewriting collapses) is changed. Generated
// names begin with a capital letter.

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ormel::translate {

// One scope of target names: the reserved words are taken from the start.
class NameScope {
 public:
  explicit NameScope(std::span<const std::string_view> reserved);
  explicit NameScope(std::span<const std::string> reserved);
  // The target name of an upper-case Ormel name, made unique in this scope and remembered.
  std::string add(std::string_view ormel_name);
  bool taken(const std::string& name) const { return taken_.count(name) != 0; }

 private:
  std::set<std::string> taken_;
};

// Reserved words, standard library names and macros of C99 that a user name must avoid.
std::span<const std::string_view> c_reserved_names();

// The pieces a string literal of the user is written in, so that no text that the English
// rewriting looks for (capitalised keyword + "_", table texts, "Champ", "__") lies inside one
// piece. Joined, the pieces give the text back.
std::vector<std::string> literal_pieces(std::string_view text);

// The pieces of `text` cut after the first byte of every occurrence of a pattern.
std::vector<std::string> split_at_patterns(std::string_view text,
                                           std::span<const std::string> patterns);

}  // namespace ormel::translate
