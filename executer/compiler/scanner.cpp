/*
 * Turns source text into tokens, one character of lookahead at a time. The constructor splits the
 * source into lines. read_line loads one line into buffer_, echoes it to the listing, turns tabs
 * and no-break spaces into blanks, and appends a blank (or " $" after the last line). next_char
 * steps through the buffer and refills it at the end. next_token skips blanks and comments, then
 * dispatches on the class of the current byte to a routine that fills text_ and token_. Errors are
 * thrown as CompileError: lexical ones carry column_, syntax and semantic ones token_column_.
 */
#include "executer/compiler/scanner.h"

#include <array>

#include "executer/compiler/compile_error.h"
#include "executer/compiler/keywords.h"
#include "executer/compiler/listing.h"

namespace ormel {

namespace {

// Class of every byte.
constexpr std::array<CharClass, 256> kClasses = [] {
  std::array<CharClass, 256> c{};
  // Every byte not set below stays Other: the blank, "$" and all bytes above 127. A UTF-8 byte
  // outside a string or comment therefore raises InvalidCharacter.
  c.fill(CharClass::Other);
  for (int ch = '0'; ch <= '9'; ++ch) c[ch] = CharClass::Digit;
  // Lower-case letters share the class of upper-case ones; scan_word upper-cases them.
  for (int ch = 'A'; ch <= 'Z'; ++ch) c[ch] = c[ch - 'A' + 'a'] = CharClass::Letter;
  c['_'] = CharClass::Letter;
  for (unsigned char ch : std::string_view("*!&+-=()[],;.")) c[ch] = CharClass::Delimiter;
  c['/'] = c['{'] = CharClass::SlashOrBrace;
  c['<'] = CharClass::Less;
  c['>'] = c['#'] = CharClass::GreaterOrSharp;
  c[':'] = CharClass::Colon;
  c['\''] = CharClass::Quote;
  c['^'] = CharClass::Caret;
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
    // "." is the only Delimiter byte not listed above, so the default case is Dot.
    default:
      return Tok::Dot;
  }
}

char upper(unsigned char ch) {
  return (ch >= 'a' && ch <= 'z') ? char(ch - 'a' + 'A') : char(ch);
}

// "\r\n" counts as one break, and a lone "\r" or "\n" as one each. A terminator at the very end
// adds no empty line, but an unterminated last line is kept: "a\r\nb\n" and "a\r\nb" both give
// "a", "b", while "a\n\nb" gives "a", "", "b".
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

// A lexical error points at the character where scanning failed; syntax and semantic errors point
// at the start of the current token.
void Scanner::lexical_error(LexicalError number) const {
  throw CompileError{ErrorKind::Lexical, static_cast<int>(number), column_};
}
void Scanner::syntax_error(SyntaxError number) const {
  throw CompileError{ErrorKind::Syntax, static_cast<int>(number), token_column_};
}
void Scanner::semantic_error(SemanticError number) const {
  throw CompileError{ErrorKind::Semantic, static_cast<int>(number), token_column_};
}

void Scanner::read_line() {
  ++physical_lines_;
  // Reading at the end of the file gives an empty line, as a text file does.
  std::string_view line = next_line_ < lines_.size() ? lines_[next_line_++] : std::string_view();
  // Bytes past the buffer size are dropped even from the listing echo. Such a line still fails
  // below: 125 bytes plus the appended blank is cut back to 125, which exceeds kMaxLineLength.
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
  // The appended blank ends any number, word or operator at the end of a line. After the last line
  // the " $" makes the sentinel appear, and every later read yields an empty line ending in " $"
  // again.
  buffer_ += next_line_ >= lines_.size() ? " $" : " ";
  if (buffer_.size() > kLineBufferSize) buffer_.resize(kLineBufferSize);

  current_ = ' ';
  if (!buffer_.empty()) {
    ++logical_lines_;
    column_ = 1;
    current_ = static_cast<unsigned char>(buffer_[0]);
  }
  line_length_ = static_cast<int>(buffer_.size());
  // class_ is set here because the throw skips the assignment that next_char would otherwise make.
  if (line_length_ > kMaxLineLength) {
    class_ = kClasses[current_];
    lexical_error(LexicalError::LineTooLong);
  }
}

void Scanner::next_char() {
  ++column_;
  // column_ is 1-based; moving past the last character loads the next line, which also sets
  // current_ and column_.
  if (column_ > line_length_) {
    read_line();
  } else {
    current_ = static_cast<unsigned char>(buffer_[column_ - 1]);
  }
  class_ = kClasses[current_];
}

void Scanner::accept(Tok expected, SyntaxError error) {
  if (token_ != expected) syntax_error(error);
  next_token();
}

void Scanner::next_token() {
  // The text of the token just consumed stays readable through previous_text, so a parser can
  // accept an identifier and then take its name.
  previous_text_ = std::move(text_);
  text_.clear();
  for (;;) {
    while (current_ == ' ') next_char();
    // The position is recorded after blanks and comments are skipped, so it names the token's
    // first character.
    token_column_ = column_;
    token_line_ = physical_lines_;
    switch (class_) {
      case CharClass::Digit:
        scan_number();
        return;
      case CharClass::Letter:
        scan_word();
        return;
      case CharClass::Delimiter:
        text_ = char(current_);
        token_ = delimiter_code(char(current_));
        next_char();
        return;
      case CharClass::SlashOrBrace:
        if (current_ == '{') {
          skip_brace_comment();
          // After a comment the loop starts over, skipping blanks again before the next token.
          continue;
        }
        // The "/" is consumed here; when no "*" follows, it is the division operator and current_
        // already points past it.
        next_char();
        if (current_ == '*') {
          skip_block_comment();
          continue;
        }
        text_ = "/";
        token_ = Tok::MulOp;
        return;
      case CharClass::Less:
        text_ = "<";
        token_ = Tok::RelOp;
        next_char();
        // "<", "<=" and "<>" are all RelOp; for "<>" the text is "<>".
        if (current_ == '=' || current_ == '>') {
          text_ += char(current_);
          next_char();
        }
        return;
      case CharClass::GreaterOrSharp:
        text_ = char(current_);
        token_ = Tok::RelOp;
        next_char();
        if (current_ == '=') {
          text_ += '=';
          next_char();
        }
        return;
      case CharClass::Colon:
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
      case CharClass::Quote:
        scan_string();
        return;
      case CharClass::Caret:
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
        // The sentinel is not consumed, so every later call returns End again.
        if (current_ == '$') {
          text_ = "$";
          token_ = Tok::End;
          return;
        }
        lexical_error(LexicalError::InvalidCharacter);
    }
  }
}

void Scanner::scan_number() {
  int digits = 0;
  while (class_ == CharClass::Digit) {
    // Digits beyond the limit are counted but not stored, so an 11-digit run is an error even when
    // it starts with zeros, as "00000000001" does.
    if (digits < kMaxNumberDigits) text_ += char(current_);
    ++digits;
    next_char();
  }
  if (digits > kMaxNumberDigits) lexical_error(LexicalError::BadNumber);
  size_t zeros = 0;
  while (zeros + 1 < text_.size() && text_[zeros] == '0') ++zeros;
  text_.erase(0, zeros);
  // Ten digits may exceed what a 32-bit integer holds.
  if (text_.size() == 10 && text_ > "2147483647") lexical_error(LexicalError::BadNumber);
  token_ = Tok::Number;
}

void Scanner::scan_word() {
  const bool underscore = current_ == '_';
  int count = 0;
  while (class_ == CharClass::Digit || class_ == CharClass::Letter) {
    if (count < kMaxIdentifierLength) text_ += upper(current_);
    ++count;
    next_char();
  }
  // The whole word is consumed first, so this error's column is the one after the word.
  if (underscore) lexical_error(LexicalError::LeadingUnderscore);
  if (count > kMaxIdentifierLength) lexical_error(LexicalError::IdentifierTooLong);
  // Keywords are matched on the upper-cased, truncated text; any other word is an identifier.
  token_ = find_keyword(text_).value_or(Tok::Ident);
}

// The quotes are left out of the text, and two quotes in a row stand for one: 'l''a' gives l'a. A
// string may run over line ends, and the blank appended to each line becomes part of its text.
// Meeting "$" anywhere inside it raises EndOfFileInString.
void Scanner::scan_string() {
  int count = 0;
  for (;;) {
    next_char();
    if (current_ == '$') lexical_error(LexicalError::EndOfFileInString);
    if (current_ == '\'') {
      next_char();
      if (current_ == '$') lexical_error(LexicalError::EndOfFileInString);
      if (current_ != '\'') break;
    }
    if (count < kMaxStringLength) text_ += char(current_);
    ++count;
  }
  if (count > kMaxStringLength) lexical_error(LexicalError::StringTooLong);
  token_ = Tok::String;
}

void Scanner::skip_brace_comment() {
  // The comment ends at the first "}", with no nesting. Reaching the sentinel before that raises
  // EndOfFileInComment.
  while (current_ != '}') {
    next_char();
    if (current_ == '$') lexical_error(LexicalError::EndOfFileInComment);
  }
  next_char();
}

void Scanner::skip_block_comment() {
  // current is the "*" after "/"; a comment ends at the first "*/".
  next_char();
  for (;;) {
    if (current_ == '$') lexical_error(LexicalError::EndOfFileInComment);
    if (current_ == '*') {
      while (current_ == '*') next_char();
      if (current_ == '$') lexical_error(LexicalError::EndOfFileInComment);
      if (current_ == '/') break;
    } else {
      next_char();
    }
  }
  next_char();
}

}  // namespace ormel
