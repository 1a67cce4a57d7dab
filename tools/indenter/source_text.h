#pragma once
// An algorithm as the indenter sees it: the compiler's own tokens with their exact spelling,
// the comments between them, and what follows a "$" that ends the text early.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "executer/compiler/token.h"

namespace ormel::indent {

struct Comment {
  std::string text;  // "{...}" or "/*...*/" byte for byte; its inner line ends as CR LF
  bool starts_line;  // only blanks before it on its line
  bool operator==(const Comment&) const = default;
};

struct SourceToken {
  Tok code = Tok::End;
  std::string text;      // exact spelling; a string constant's inner line ends as CR LF
  bool keyword = false;  // a word of the keyword table, whose letter case is free
  std::vector<Comment> comments_before;
};

struct SourceText {
  // The last token is the end of the text (code End, empty text).
  std::vector<SourceToken> tokens;
  // From an explicit "$" to the end of the file, verbatim; empty when the file just ends.
  std::string tail;
};

// Nothing when the scanner refuses the text (any lexical error) or when something between
// two tokens is neither a blank nor a comment.
std::optional<SourceText> read_source_text(std::string_view source);

// Same tokens (keywords compared without regard to letter case), same comment texts in the
// same order, same tail: blanks, line breaks and keyword case aside, the same algorithm.
bool same_text(const SourceText& a, const SourceText& b);

}  // namespace ormel::indent
