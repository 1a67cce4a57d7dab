#include "tools/indenter/layout.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace ormel::indent {

namespace {

// Indentation never takes more than this, so that deep nesting still leaves room for text.
constexpr int kMaxIndent = 60;

// Where a long line may be broken after a piece, best first.
enum class Break { Never, InParentheses, Operator, Anywhere };

struct Piece {
  std::string text;  // may hold line ends (a string constant or a comment over several lines)
  bool blank_before = true;
  Break after = Break::Anywhere;
};

bool is_one_of(Tok code, std::initializer_list<Tok> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

bool is_closer(Tok code) {
  return is_one_of(code, {Tok::FinTantque, Tok::Sinon, Tok::FinSi, Tok::Fin, Tok::FinPour});
}

bool ends_operand(Tok code) {
  return is_one_of(code, {Tok::Ident, Tok::Number, Tok::String, Tok::BoolConst, Tok::Nil,
                          Tok::RParen, Tok::RBracket});
}

// Words whose parenthesis follows without a blank: names, functions and operations.
bool takes_arguments(Tok code) {
  return is_one_of(code, {Tok::Ident, Tok::Func1, Tok::Func2, Tok::Element, Tok::FilsInfor,
                          Tok::FileFunc, Tok::Action1, Tok::Action2, Tok::Action3, Tok::AffElement,
                          Tok::Creation, Tok::SeqFile, Tok::Ouvrir, Tok::Lire, Tok::Ecrire,
                          Tok::Tableau, Tok::Arm, Tok::Structure, Tok::Fonction});
}

bool is_operator(Tok code) {
  return is_one_of(code, {Tok::MulOp, Tok::AddOp, Tok::RelOp, Tok::Assign});
}

std::string_view first_segment(std::string_view text) {
  return text.substr(0, std::min(text.find('\r'), text.size()));
}

std::string_view last_segment(std::string_view text) {
  const size_t end = text.rfind('\n');
  return end == std::string_view::npos ? text : text.substr(end + 1);
}

class Layout {
 public:
  Layout(const SourceText& text, const LayoutOptions& options) : text_(text), options_(options) {}

  std::optional<std::string> run() {
    if (!program()) return std::nullopt;
    return std::move(out_);
  }

 private:
  // Placement of the next token: at the start of a new line of the given depth, or after the
  // previous token. Comments on their own line before it take comment_depth.
  struct NewLine {
    int depth;
    int comment_depth;
  };

  const SourceToken& token() const { return text_.tokens[pos_]; }
  Tok tok() const { return token().code; }
  int indent(int depth) const { return std::min(depth * options_.step, kMaxIndent); }

  // Structure of the algorithm; false when the tokens do not follow it.
  bool program();
  bool module();
  bool declarations();
  bool statements(int depth);
  bool statement(int depth);
  bool expression();
  bool group();
  bool expect(Tok code, NewLine where);

  // Output.
  void put_on_new_line(NewLine where);
  void put_after();
  // True when a comment had a line of its own.
  bool put_comments(const std::vector<Comment>& comments, int own_line_depth);
  void add_token();
  void start_line(int depth, bool continued);
  void flush();
  void write_line(int indent, size_t from, size_t to);

  const SourceText& text_;
  const LayoutOptions options_;
  size_t pos_ = 0;
  std::string out_;

  // The line being built: its pieces, its depth, whether it continues a statement broken by
  // a comment, whether it opens a block, and the parentheses open in its statement.
  std::vector<Piece> pieces_;
  int depth_ = 0;
  bool continued_ = false;
  bool head_ = false;
  int parentheses_ = 0;
  bool previous_is_sign_ = false;
  bool previous_is_comment_ = false;
  Tok previous_ = Tok::End;
};

// ---- structure -------------------------------------------------------------------------

bool Layout::program() {
  if (tok() == Tok::Soit && !declarations()) return false;
  if (!expect(Tok::Debut, {0, 0})) return false;
  head_ = true;
  if (!statements(1) || !expect(Tok::Fin, {0, 1})) return false;
  while (tok() == Tok::Action || tok() == Tok::Fonction)
    if (!module()) return false;
  if (tok() != Tok::End) return false;
  put_comments(token().comments_before, 0);
  flush();
  out_ += text_.tail;
  return true;
}

bool Layout::module() {
  put_on_new_line({0, 0});
  while (tok() != Tok::Soit && tok() != Tok::Debut) {
    if (tok() == Tok::End) return false;
    put_after();
  }
  if (tok() == Tok::Soit && !declarations()) return false;
  if (!expect(Tok::Debut, {0, 0})) return false;
  head_ = true;
  return statements(1) && expect(Tok::Fin, {0, 1});
}

bool Layout::declarations() {
  while (tok() != Tok::Debut) {
    if (tok() == Tok::Soit) {
      put_on_new_line({0, 0});
      head_ = true;
      continue;
    }
    // One declaration, up to its ";".
    put_on_new_line({1, 1});
    for (;;) {
      if (tok() == Tok::End) return false;
      const bool last = tok() == Tok::Semicolon && parentheses_ == 0;
      put_after();
      if (last) break;
    }
  }
  return true;
}

bool Layout::statements(int depth) {
  if (!statement(depth)) return false;
  while (tok() == Tok::Semicolon) {
    // An empty statement after a block's opening gets a line of its own.
    if (head_ || pieces_.empty())
      put_on_new_line({depth, depth});
    else
      put_after();
    if (!statement(depth)) return false;
  }
  return true;
}

bool Layout::statement(int depth) {
  if (tok() == Tok::Semicolon || is_closer(tok())) return true;  // empty statement
  switch (tok()) {
    case Tok::End:
      return false;
    case Tok::Si:
      put_on_new_line({depth, depth});
      if (!expression()) return false;
      if (tok() == Tok::Colon) put_after();
      head_ = true;
      if (!statements(depth + 1)) return false;
      if (tok() == Tok::Sinon) {
        put_on_new_line({depth, depth + 1});
        head_ = true;
        if (!statements(depth + 1)) return false;
      }
      return expect(Tok::FinSi, {depth, depth + 1});
    case Tok::Tantque:
      put_on_new_line({depth, depth});
      if (!expression()) return false;
      if (tok() == Tok::Colon) put_after();
      head_ = true;
      return statements(depth + 1) && expect(Tok::FinTantque, {depth, depth + 1});
    case Tok::Pour:
      put_on_new_line({depth, depth});
      if (tok() != Tok::Ident) return false;
      put_after();
      if (tok() != Tok::Assign) return false;
      put_after();
      if (!expression() || tok() != Tok::Comma) return false;
      put_after();
      if (!expression()) return false;
      if (tok() == Tok::Comma) {
        put_after();
        if (!expression()) return false;
      }
      if (tok() == Tok::Colon) put_after();
      head_ = true;
      return statements(depth + 1) && expect(Tok::FinPour, {depth, depth + 1});
    default:
      // A simple statement runs to its ";" or to the keyword that closes its block.
      put_on_new_line({depth, depth});
      while (tok() != Tok::Semicolon && !is_closer(tok())) {
        if (tok() == Tok::End) return false;
        put_after();
      }
      return true;
  }
}

// The extent of an expression as the compiler reads it: operands joined by operators.
bool Layout::expression() {
  for (;;) {
    while (tok() == Tok::Not || tok() == Tok::AddOp) put_after();
    if (tok() == Tok::End || tok() == Tok::Semicolon || is_closer(tok())) return false;
    if (tok() == Tok::LParen) {
      if (!group()) return false;
    } else {
      put_after();
    }
    while (tok() == Tok::LParen || tok() == Tok::LBracket)
      if (!group()) return false;
    if (tok() != Tok::MulOp && tok() != Tok::AddOp && tok() != Tok::RelOp) return true;
    put_after();
  }
}

bool Layout::group() {
  int open = 0;
  do {
    if (tok() == Tok::End) return false;
    if (tok() == Tok::LParen || tok() == Tok::LBracket) ++open;
    if (tok() == Tok::RParen || tok() == Tok::RBracket) --open;
    put_after();
  } while (open > 0);
  return true;
}

bool Layout::expect(Tok code, NewLine where) {
  if (tok() != code) return false;
  put_on_new_line(where);
  return true;
}

// ---- output ----------------------------------------------------------------------------

void Layout::put_on_new_line(NewLine where) {
  put_comments(token().comments_before, where.comment_depth);
  start_line(where.depth, false);
  parentheses_ = 0;
  add_token();
}

void Layout::put_after() {
  const int depth = depth_;
  // A comment on its own line broke the statement: the rest goes on one step deeper.
  if (put_comments(token().comments_before, depth + 1)) start_line(depth, true);
  add_token();
}

bool Layout::put_comments(const std::vector<Comment>& comments, int own_line_depth) {
  bool own_line = false;
  for (const Comment& comment : comments) {
    if (comment.starts_line) {
      start_line(own_line_depth, false);
      pieces_.push_back(Piece{comment.text, false, Break::Anywhere});
      own_line = true;
    } else {
      // A trailing comment stays after what it follows.
      if (!pieces_.empty()) pieces_.back().after = Break::Never;
      pieces_.push_back(Piece{comment.text, true, Break::Anywhere});
    }
    previous_is_comment_ = true;
  }
  return own_line;
}

void Layout::add_token() {
  const SourceToken& t = token();
  Piece piece;
  piece.text = t.text;
  if (t.keyword)
    for (char& c : piece.text) {
      if (options_.upper_keywords && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      if (!options_.upper_keywords && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }

  const bool closing = is_one_of(t.code, {Tok::RParen, Tok::RBracket, Tok::Comma, Tok::Semicolon});
  const bool opening = t.code == Tok::LParen || t.code == Tok::LBracket;
  piece.blank_before = previous_is_comment_ ||
                       !(closing || previous_is_sign_ || previous_ == Tok::LParen ||
                         previous_ == Tok::LBracket || (opening && takes_arguments(previous_)));
  // A sign is written against its operand; a word operator keeps its blank.
  const bool sign =
      t.code == Tok::AddOp && (t.text == "+" || t.text == "-") && !ends_operand(previous_);
  if (opening) ++parentheses_;
  if (t.code == Tok::RParen || t.code == Tok::RBracket)
    parentheses_ = std::max(0, parentheses_ - 1);
  if ((t.code == Tok::Comma || is_operator(t.code)) && !sign)
    piece.after = parentheses_ > 0 ? Break::InParentheses : Break::Operator;
  pieces_.push_back(std::move(piece));
  previous_is_sign_ = sign;
  previous_is_comment_ = false;
  previous_ = t.code;
  ++pos_;
}

void Layout::start_line(int depth, bool continued) {
  flush();
  depth_ = depth;
  continued_ = continued;
  head_ = false;
}

// Writes the line being built, broken where it would be too long.
void Layout::flush() {
  const size_t n = pieces_.size();
  size_t from = 0;
  int line_indent = indent(continued_ ? depth_ + 1 : depth_);
  while (from < n) {
    // A piece too long for the indentation moves left.
    const int first = static_cast<int>(first_segment(pieces_[from].text).size());
    line_indent = std::max(0, std::min(line_indent, kMaxLayoutLine - first));
    int column = line_indent;
    std::array<size_t, 4> best{n, n, n, n};  // last break of each kind on this line
    size_t to = from;
    for (; to < n; ++to) {
      const Piece& p = pieces_[to];
      const int blank = to > from && p.blank_before ? 1 : 0;
      const int width = static_cast<int>(first_segment(p.text).size());
      if (to > from && column + blank + width > kMaxLayoutLine) break;
      if (p.text.find('\n') != std::string::npos) {
        // The piece ends on a line of its own: earlier breaks no longer shorten this one.
        column = static_cast<int>(last_segment(p.text).size());
        best.fill(n);
      } else {
        column += blank + width;
      }
      if (p.after != Break::Never && to + 1 < n) best[static_cast<int>(p.after)] = to;
    }
    if (to < n) {
      size_t cut = to - 1;
      for (int kind = 1; kind <= 3; ++kind)
        if (best[kind] != n) {
          cut = best[kind];
          break;
        }
      to = cut + 1;
    }
    write_line(line_indent, from, to);
    from = to;
    line_indent = indent(depth_ + 1);
  }
  pieces_.clear();
}

void Layout::write_line(int indent, size_t from, size_t to) {
  out_.append(static_cast<size_t>(indent), ' ');
  for (size_t i = from; i < to; ++i) {
    if (i > from && pieces_[i].blank_before) out_ += ' ';
    out_ += pieces_[i].text;
  }
  out_ += "\r\n";
}

}  // namespace

std::optional<std::string> lay_out(const SourceText& text, const LayoutOptions& options) {
  if (text.tokens.empty()) return std::nullopt;
  return Layout(text, options).run();
}

}  // namespace ormel::indent
