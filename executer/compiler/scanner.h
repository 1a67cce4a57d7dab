#pragma once
// The scanner of Ormel's French keywords: one pass, one character of lookahead. Bytes are
// characters (UTF-8 is read byte by byte); "$" stands for the end of the file.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "executer/compiler/error_numbers.h"
#include "executer/compiler/token.h"

namespace ormel {

class Listing;

inline constexpr int kLineBufferSize = 125;
inline constexpr int kMaxLineLength =
    120;  // a buffer longer than this is LexicalError::LineTooLong
inline constexpr int kMaxIdentifierLength = 30;
inline constexpr int kMaxNumberDigits = 10;
inline constexpr int kMaxStringLength = 255;

// What a byte can start: the scanner dispatches on it.
enum class CharClass : std::uint8_t {
  Digit,
  Letter,          // letters and "_"
  Delimiter,       // a token of one character
  SlashOrBrace,    // "/" (or a comment) and "{" (a comment)
  Less,            // "<", "<=", "<>"
  GreaterOrSharp,  // ">", ">=", "#", "#="
  Colon,           // ":", ":="
  Quote,
  Caret,  // "^", "^="
  Other,  // blank, "$" and anything invalid
};

class Scanner {
 public:
  // source: the whole file; every line read is echoed to the listing.
  Scanner(std::string_view source, Listing& listing);

  // Reads the next token; throws CompileError (lexical) on a lexical error.
  void next_token();
  // The current token must be `expected`, else syntax error `error`; then reads the next token.
  void accept(Tok expected, SyntaxError error);

  Tok token() const { return token_; }
  const std::string& text() const { return text_; }
  const std::string& previous_text() const { return previous_text_; }

  int token_column() const { return token_column_; }
  // Physical line on which the current token began (a string constant may end on a later one).
  int token_line() const { return token_line_; }
  int column() const { return column_; }
  int physical_line() const { return physical_lines_; }
  int logical_line() const { return logical_lines_; }
  // True when the current character is the end-of-file sentinel.
  bool at_sentinel() const { return current_ == '$'; }
  // A statement that starts on the sentinel turns the current token into the end of file.
  void force_end() {
    token_ = Tok::End;
    text_.assign(1, '$');
  }

  [[noreturn]] void lexical_error(LexicalError number) const;
  [[noreturn]] void syntax_error(SyntaxError number) const;
  [[noreturn]] void semantic_error(SemanticError number) const;

 private:
  void read_line();
  void next_char();
  void scan_number();
  void scan_word();
  void scan_string();
  void skip_brace_comment();
  void skip_block_comment();

  std::vector<std::string_view> lines_;
  size_t next_line_ = 0;
  Listing& listing_;

  std::string buffer_;
  int line_length_ = 0;
  int column_ = 0;
  unsigned char current_ = ' ';
  CharClass class_ = CharClass::Other;
  int physical_lines_ = 0;
  int logical_lines_ = 0;

  Tok token_ = Tok::End;
  std::string text_;
  std::string previous_text_;
  int token_column_ = 0;
  int token_line_ = 0;
};

}  // namespace ormel
