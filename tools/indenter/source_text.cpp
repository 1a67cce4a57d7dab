#include "tools/indenter/source_text.h"

#include "common/text_file.h"
#include "executer/compiler/compile_error.h"
#include "executer/compiler/listing.h"
#include "executer/compiler/scanner.h"
#include "executer/compiler/verdict.h"

namespace ormel::indent {

namespace {

// A place in the source as the scanner counts: 1-based physical line and column.
struct Place {
  int line = 1;
  int column = 1;
};

class Reader {
 public:
  explicit Reader(std::string_view source) : source_(source) { split(); }

  std::optional<SourceText> read();

 private:
  void split();
  std::string_view line(int n) const {
    return n >= 1 && n <= static_cast<int>(lines_.size()) ? lines_[n - 1] : std::string_view();
  }
  // Bytes from one place up to (not including) another; line ends become CR LF.
  std::string slice(Place from, Place to) const;
  // Splits what lies between two tokens into comments; false on anything else.
  bool read_gap(Place from, Place to, bool after_token, std::vector<Comment>& comments) const;
  // Finds the end of a comment that closes with `close`, from `from` on; the place after it.
  std::optional<Place> comment_end(Place from, std::string_view close, Place limit) const;

  std::string_view source_;
  std::vector<std::string_view> lines_;
  std::vector<size_t> offsets_;
};

// The scanner's own division into lines: CR LF, LF and a lone CR end a line.
void Reader::split() {
  size_t start = 0;
  for (size_t i = 0; i < source_.size(); ++i) {
    if (source_[i] == '\r' || source_[i] == '\n') {
      lines_.push_back(source_.substr(start, i - start));
      offsets_.push_back(start);
      if (source_[i] == '\r' && i + 1 < source_.size() && source_[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < source_.size()) {
    lines_.push_back(source_.substr(start));
    offsets_.push_back(start);
  }
}

std::string Reader::slice(Place from, Place to) const {
  std::string text;
  for (int n = from.line; n <= to.line; ++n) {
    const std::string_view l = line(n);
    const size_t begin = n == from.line ? static_cast<size_t>(from.column - 1) : 0;
    const size_t end = n == to.line ? static_cast<size_t>(to.column - 1) : l.size();
    if (n != from.line) text += "\r\n";
    if (begin < l.size()) text += l.substr(begin, std::min(end, l.size()) - begin);
  }
  return text;
}

std::optional<Place> Reader::comment_end(Place from, std::string_view close, Place limit) const {
  // The scanner reads a line at a time with a blank after it, so a closing pair never
  // straddles a line end.
  for (Place p = from; p.line <= limit.line; p = Place{p.line + 1, 1}) {
    const std::string_view l = line(p.line);
    if (static_cast<size_t>(p.column - 1) > l.size()) continue;
    const size_t found = l.find(close, p.column - 1);
    if (found != std::string_view::npos)
      return Place{p.line, static_cast<int>(found + close.size()) + 1};
  }
  return std::nullopt;
}

bool Reader::read_gap(Place from, Place to, bool after_token,
                      std::vector<Comment>& comments) const {
  bool line_has_item = after_token;
  Place p = from;
  while (p.line < to.line || (p.line == to.line && p.column < to.column)) {
    const std::string_view l = line(p.line);
    const size_t i = static_cast<size_t>(p.column - 1);
    if (i >= l.size()) {  // the blank the scanner adds at each line end
      p = Place{p.line + 1, 1};
      line_has_item = false;
      continue;
    }
    const char c = l[i];
    if (c == ' ' || c == '\t') {
      ++p.column;
    } else if (c == '\xC2' && i + 1 < l.size() && l[i + 1] == '\xA0') {
      p.column += 2;
    } else if (c == '{' || (c == '/' && i + 1 < l.size() && l[i + 1] == '*')) {
      const bool brace = c == '{';
      const Place inside{p.line, p.column + (brace ? 1 : 2)};
      const auto end = comment_end(inside, brace ? "}" : "*/", to);
      if (!end) return false;
      comments.push_back(Comment{slice(p, *end), !line_has_item});
      p = *end;
      line_has_item = true;
    } else {
      return false;
    }
  }
  return true;
}

std::optional<SourceText> Reader::read() {
  const ScratchFolder scratch;
  Listing listing(scratch.path());
  Scanner scanner(source_, listing);
  SourceText text;
  Place end_of_previous{1, 1};
  bool after_token = false;
  try {
    for (;;) {
      scanner.next_token();
      const Place start{scanner.token_line(), scanner.token_column()};
      SourceToken token;
      token.code = scanner.token();
      if (!read_gap(end_of_previous, start, after_token, token.comments_before))
        return std::nullopt;
      if (token.code == Tok::End) {
        // An explicit "$" keeps everything after it; the sentinel after the last line is not
        // in the file.
        const std::string_view l = line(start.line);
        const size_t i = static_cast<size_t>(start.column - 1);
        if (i < l.size() && l[i] == '$') text.tail = source_.substr(offsets_[start.line - 1] + i);
        text.tokens.push_back(std::move(token));
        return text;
      }
      end_of_previous = Place{scanner.physical_line(), scanner.column()};
      token.text = slice(start, end_of_previous);
      const unsigned char first = token.text.empty() ? 0 : token.text[0];
      const bool word =
          first == '_' || (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
      token.keyword = word && token.code != Tok::Ident;
      text.tokens.push_back(std::move(token));
      after_token = true;
    }
  } catch (const CompileError&) {
    return std::nullopt;
  }
}

std::string upper(std::string_view word) {
  std::string text(word);
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

}  // namespace

std::optional<SourceText> read_source_text(std::string_view source) {
  return Reader(source).read();
}

bool same_text(const SourceText& a, const SourceText& b) {
  if (a.tokens.size() != b.tokens.size() || a.tail != b.tail) return false;
  for (size_t i = 0; i < a.tokens.size(); ++i) {
    const SourceToken& x = a.tokens[i];
    const SourceToken& y = b.tokens[i];
    if (x.code != y.code || x.keyword != y.keyword) return false;
    if (x.keyword ? upper(x.text) != upper(y.text) : x.text != y.text) return false;
    if (x.comments_before.size() != y.comments_before.size()) return false;
    for (size_t k = 0; k < x.comments_before.size(); ++k)
      if (x.comments_before[k].text != y.comments_before[k].text) return false;
  }
  return true;
}

}  // namespace ormel::indent
