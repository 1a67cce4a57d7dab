#include "executer/compiler/scanner.h"

#include <array>

#include "executer/compiler/compile_error.h"
#include "executer/compiler/keywords.h"
#include "executer/compiler/listing.h"

namespace ormel {

namespace {

// Class of every byte: 1 digit, 2 letter or "_", 3 one-character delimiter, 4 "/" "{",
// 5 "<", 6 ">" "#", 7 ":", 8 quote, 9 "^", 10 anything else (blank and "$" included).
constexpr std::array<std::uint8_t, 256> kClasses = [] {
  std::array<std::uint8_t, 256> c{};
  c.fill(10);
  for (int ch = '0'; ch <= '9'; ++ch) c[ch] = 1;
  for (int ch = 'A'; ch <= 'Z'; ++ch) c[ch] = c[ch - 'A' + 'a'] = 2;
  c['_'] = 2;
  for (unsigned char ch : std::string_view("*!&+-=()[],;.")) c[ch] = 3;
  c['/'] = c['{'] = 4;
  c['<'] = 5;
  c['>'] = c['#'] = 6;
  c[':'] = 7;
  c['\''] = 8;
  c['^'] = 9;
  return c;
}();

Tok delimiter_code(char ch) {
  switch (ch) {
    case '*':
    case '&':
      return Tok::MulOp;
    case '!':
    case '+':
    case '-':
      return Tok::AddOp;
    case '=':
      return Tok::RelOp;
    case '(':
      return Tok::LParen;
    case ')':
      return Tok::RParen;
    case '[':
      return Tok::LBracket;
    case ']':
      return Tok::RBracket;
    case ',':
      return Tok::Comma;
    case ';':
      return Tok::Semicolon;
    default:
      return Tok::Dot;
  }
}

char upper(unsigned char ch) {
  return (ch >= 'a' && ch <= 'z') ? char(ch - 'a' + 'A') : char(ch);
}

std::vector<std::string_view> split(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      lines.push_back(text.substr(start, i - start));
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      start = i + 1;
    }
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

Scanner::Scanner(std::string_view source, Listing& listing)
    : lines_(split(source)), listing_(listing) {
  buffer_.reserve(kLineBufferSize);
}

void Scanner::lexical_error(int number) const {
  throw CompileError{ErrorKind::Lexical, number, column_};
}
void Scanner::syntax_error(int number) const {
  throw CompileError{ErrorKind::Syntax, number, token_column_};
}
void Scanner::semantic_error(int number) const {
  throw CompileError{ErrorKind::Semantic, number, token_column_};
}

void Scanner::read_line() {
  ++physical_lines_;
  // Reading at the end of the file gives an empty line, as a text file does.
  std::string_view line = next_line_ < lines_.size() ? lines_[next_line_++] : std::string_view();
  if (line.size() > kLineBufferSize) line = line.substr(0, kLineBufferSize);
  listing_.add_source_line(physical_lines_, line);

  buffer_.assign(line);
  // A tab and a no-break space (UTF-8 C2 A0) read as blanks. Other C2 and A0 bytes belong to
  // characters such as "à" (C3 A0) or "°" (C2 B0) and stay, so string constants keep them.
  for (size_t i = 0; i < buffer_.size(); ++i) {
    if (buffer_[i] == '\t') {
      buffer_[i] = ' ';
    } else if (buffer_[i] == '\xC2' && i + 1 < buffer_.size() && buffer_[i + 1] == '\xA0') {
      buffer_[i] = buffer_[i + 1] = ' ';
      ++i;
    }
  }
  buffer_ += next_line_ >= lines_.size() ? " $" : " ";
  if (buffer_.size() > kLineBufferSize) buffer_.resize(kLineBufferSize);

  current_ = ' ';
  if (!buffer_.empty()) {
    ++logical_lines_;
    column_ = 1;
    current_ = static_cast<unsigned char>(buffer_[0]);
  }
  line_length_ = static_cast<int>(buffer_.size());
  if (line_length_ > kMaxLineLength) {
    class_ = kClasses[current_];
    lexical_error(7);
  }
}

void Scanner::next_char() {
  ++column_;
  if (column_ > line_length_) {
    read_line();
  } else {
    current_ = static_cast<unsigned char>(buffer_[column_ - 1]);
  }
  class_ = kClasses[current_];
}

void Scanner::accept(Tok expected, int error) {
  if (token_ != expected) syntax_error(error);
  next_token();
}

void Scanner::next_token() {
  previous_text_ = std::move(text_);
  text_.clear();
  for (;;) {
    while (current_ == ' ') next_char();
    token_column_ = column_;
    token_line_ = physical_lines_;
    switch (class_) {
      case 1:
        scan_number();
        return;
      case 2:
        scan_word();
        return;
      case 3:
        text_ = char(current_);
        token_ = delimiter_code(char(current_));
        next_char();
        return;
      case 4:
        if (current_ == '{') {
          skip_brace_comment();
          continue;
        }
        next_char();
        if (current_ == '*') {
          skip_block_comment();
          continue;
        }
        text_ = "/";
        token_ = Tok::MulOp;
        return;
      case 5:
        text_ = "<";
        token_ = Tok::RelOp;
        next_char();
        if (current_ == '=' || current_ == '>') {
          text_ += char(current_);
          next_char();
        }
        return;
      case 6:
        text_ = char(current_);
        token_ = Tok::RelOp;
        next_char();
        if (current_ == '=') {
          text_ += '=';
          next_char();
        }
        return;
      case 7:
        next_char();
        if (current_ == '=') {
          text_ = ":=";
          token_ = Tok::Assign;
          next_char();
        } else {
          text_ = ":";
          token_ = Tok::Colon;
        }
        return;
      case 8:
        scan_string();
        return;
      case 9:
        next_char();
        if (current_ == '=') {
          text_ = "^=";
          token_ = Tok::RelOp;
          next_char();
        } else {
          text_ = "^";
          token_ = Tok::Not;
        }
        return;
      default:
        if (current_ == '$') {
          text_ = "$";
          token_ = Tok::End;
          return;
        }
        lexical_error(3);
    }
  }
}

void Scanner::scan_number() {
  int digits = 0;
  while (class_ == 1) {
    if (digits < kMaxNumberDigits) text_ += char(current_);
    ++digits;
    next_char();
  }
  if (digits > kMaxNumberDigits) lexical_error(6);
  size_t zeros = 0;
  while (zeros + 1 < text_.size() && text_[zeros] == '0') ++zeros;
  text_.erase(0, zeros);
  // Ten digits may exceed what a 32-bit integer holds.
  if (text_.size() == 10 && text_ > "2147483647") lexical_error(6);
  token_ = Tok::Number;
}

void Scanner::scan_word() {
  const bool underscore = current_ == '_';
  int count = 0;
  while (class_ == 1 || class_ == 2) {
    if (count < kMaxIdentifierLength) text_ += upper(current_);
    ++count;
    next_char();
  }
  if (underscore) lexical_error(8);
  if (count > kMaxIdentifierLength) lexical_error(1);
  token_ = find_keyword(text_).value_or(Tok::Ident);
}

void Scanner::scan_string() {
  int count = 0;
  for (;;) {
    next_char();
    if (current_ == '$') lexical_error(5);
    if (current_ == '\'') {
      next_char();
      if (current_ == '$') lexical_error(5);
      if (current_ != '\'') break;
    }
    if (count < kMaxStringLength) text_ += char(current_);
    ++count;
  }
  if (count > kMaxStringLength) lexical_error(2);
  token_ = Tok::String;
}

void Scanner::skip_brace_comment() {
  while (current_ != '}') {
    next_char();
    if (current_ == '$') lexical_error(4);
  }
  next_char();
}

void Scanner::skip_block_comment() {
  // current is the "*" after "/"; a comment ends at the first "*/".
  next_char();
  for (;;) {
    if (current_ == '$') lexical_error(4);
    if (current_ == '*') {
      while (current_ == '*') next_char();
      if (current_ == '$') lexical_error(4);
      if (current_ == '/') break;
    } else {
      next_char();
    }
  }
  next_char();
}

}  // namespace ormel
