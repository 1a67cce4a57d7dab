/*
 * Exercises the scanner by pulling tokens until the end token, recording each token with its text,
 * or the number and column of the lexical error that stopped it, along with the listing file the
 * scanner echoes source lines into. The checks cover the sorted keyword table, every token class,
 * lexical errors with their columns, the line and string length limits, and the numbered listing.
 * Each scan runs in its own temporary directory, which is read back and removed once the listing
 * is closed.
 */
#include "executer/compiler/scanner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/text_file.h"
#include "executer/compiler/compile_error.h"
#include "executer/compiler/keywords.h"
#include "executer/compiler/listing.h"

namespace ormel {
namespace {

namespace fs = std::filesystem;

// Scans a whole source; records tokens, or the lexical error that stopped the scan.
struct Scan {
  std::vector<std::pair<Tok, std::string>> tokens;
  int error = 0;
  int error_column = 0;
  int lines_read = 0;
  std::string listing;
};

Scan scan(const std::string& source) {
  // The directory name carries the process id, so test processes running at the same time don't
  // share one listing file.
  const fs::path dir = fs::temp_directory_path() / ("scanner-test-" + std::to_string(getpid()));
  fs::create_directories(dir);
  Scan result;
  {
    Listing listing(dir.string() + "/");
    Scanner scanner(source, listing);
    try {
      // On success, the do-while keeps the End token as the last entry; on an error, the tokens
      // read before it remain.
      do {
        scanner.next_token();
        result.tokens.emplace_back(scanner.token(), scanner.text());
      } while (scanner.token() != Tok::End);
    } catch (const CompileError& e) {
      EXPECT_EQ(e.kind, ErrorKind::Lexical);
      result.error = e.number;
      result.error_column = e.column;
    }
    // This is read after a throw too, so it gives the lines consumed up to the error.
    result.lines_read = scanner.physical_line();
    listing.close();
  }
  result.listing = tesmir::read_file(dir.string() + "/Fcompil.vqd");
  fs::remove_all(dir);
  return result;
}

// The table holds 133 words in strictly increasing byte order, each at most 15 bytes, and every
// word finds its own code. A longer word or the empty string is not found.
TEST(KeywordTable, HoldsTheKeywordsSortedByBytes) {
  auto table = keyword_table();
  ASSERT_EQ(table.size(), 133u);
  for (size_t i = 1; i < table.size(); ++i) EXPECT_LT(table[i - 1].word, table[i].word);
  for (const Keyword& k : table) {
    EXPECT_LE(k.word.size(), 15u);
    EXPECT_EQ(find_keyword(k.word), k.code);
  }
  EXPECT_FALSE(find_keyword("DEBUTX").has_value());
  EXPECT_FALSE(find_keyword("").has_value());
}

struct TokenCase {
  const char* source;
  std::vector<std::pair<Tok, std::string>> tokens;  // before the end token
};

TEST(Scanner, TokensOfEveryClass) {
  using enum Tok;
  // Keywords and identifiers come back upper-cased. Leading zeros are dropped, and "12ab" splits
  // into a number and an identifier. A doubled quote inside a string becomes one quote, and both
  // comment forms vanish. Text after $ on a line is skipped. Plural and feminine spellings keep
  // their text but share a token class. 2147483647 is still accepted as a number.
  const std::vector<TokenCase> cases = {
      {"Debut debut DEBUT", {{Debut, "DEBUT"}, {Debut, "DEBUT"}, {Debut, "DEBUT"}}},
      {"Total TOTAL x_1", {{Ident, "TOTAL"}, {Ident, "TOTAL"}, {Ident, "X_1"}}},
      {"0000000007 0 007 12ab",
       {{Number, "7"}, {Number, "0"}, {Number, "7"}, {Number, "12"}, {Ident, "AB"}}},
      {"'L''ami' 'x' ''", {{String, "L'ami"}, {String, "x"}, {String, ""}}},
      {"<> <= >= #= ^= < > # = ^ NON",
       {{RelOp, "<>"},
        {RelOp, "<="},
        {RelOp, ">="},
        {RelOp, "#="},
        {RelOp, "^="},
        {RelOp, "<"},
        {RelOp, ">"},
        {RelOp, "#"},
        {RelOp, "="},
        {Not, "^"},
        {Not, "NON"}}},
      {"* / & ET + - ! OU",
       {{MulOp, "*"},
        {MulOp, "/"},
        {MulOp, "&"},
        {MulOp, "ET"},
        {AddOp, "+"},
        {AddOp, "-"},
        {AddOp, "!"},
        {AddOp, "OU"}}},
      {"( ) [ ] , ; . : :=",
       {{LParen, "("},
        {RParen, ")"},
        {LBracket, "["},
        {RBracket, "]"},
        {Comma, ","},
        {Semicolon, ";"},
        {Dot, "."},
        {Colon, ":"},
        {Assign, ":="}}},
      {"a{comment}b/*x**y*/c/**/d", {{Ident, "A"}, {Ident, "B"}, {Ident, "C"}, {Ident, "D"}}},
      {"a\tb\xC2\xA0"
       "c",
       {{Ident, "A"}, {Ident, "B"}, {Ident, "C"}}},
      // Only the no-break space is a blank: other characters keep their bytes in strings.
      {"'voil\xC3\xA0 20\xC2\xB0 \xC2\xB5'", {{String, "voil\xC3\xA0 20\xC2\xB0 \xC2\xB5"}}},
      {"x := 1 $ this is never read \x01", {{Ident, "X"}, {Assign, ":="}, {Number, "1"}}},
      {"SOIT x UNE LISTE DE ENTIERS",
       {{Soit, "SOIT"},
        {Ident, "X"},
        {Un, "UNE"},
        {MachineType, "LISTE"},
        {De, "DE"},
        {SimpleType, "ENTIERS"}}},
      {"2147483647", {{Number, "2147483647"}}},
      {"a\r\nb\nc\rd", {{Ident, "A"}, {Ident, "B"}, {Ident, "C"}, {Ident, "D"}}},
      {"", {}},
  };
  for (const TokenCase& c : cases) {
    Scan s = scan(c.source);
    EXPECT_EQ(s.error, 0) << c.source;
    ASSERT_FALSE(s.tokens.empty());
    EXPECT_EQ(s.tokens.back().first, End) << c.source;
    s.tokens.pop_back();
    EXPECT_EQ(s.tokens, c.tokens) << c.source;
  }
}

struct ErrorCase {
  std::string source;
  int error;
  int column;
};

TEST(Scanner, LexicalErrors) {
  const std::string id30(30, 'A');
  // Columns point one past the offending text. In "x " plus 31 letters, the identifier ends at
  // column 33, so error 1 reports 34. The string case spans 100 + 1 + 100 + 1 + 54 = 256
  // characters, one more than the 255 accepted in the next test. 2147483648 is one past the
  // largest int.
  const std::vector<ErrorCase> cases = {
      {"x " + id30 + "B", 1, 34},
      {"_A", 8, 3},
      {"_" + id30 + "B", 8, 33},
      {"'" + std::string(100, 'x') + "\n" + std::string(100, 'x') + "\n" + std::string(54, 'x') +
           "'",
       2, 56},
      {"a \xC3\xA9", 3, 3},
      {"a ~", 3, 3},
      {std::string("a \0", 3), 3, 3},
      {"{ never closed", 4, 16},
      {"a /* $ */", 4, 6},
      {"'never closed", 5, 15},
      {"'abc'$", 5, 6},
      {"12345678901", 6, 12},
      {"2147483648", 6, 11},
      {std::string(120, ' ') + "\nx", 7, 1},
      {"x\n" + std::string(119, ' '), 7, 1},
  };
  for (const ErrorCase& c : cases) {
    Scan s = scan(c.source);
    EXPECT_EQ(s.error, c.error) << c.source;
    EXPECT_EQ(s.error_column, c.column) << c.source;
  }
}

TEST(Scanner, LineLengthLimits) {
  // 119 letters fit on one line, so it is the word's length that raises error 1. A line followed
  // by a line end may hold 119 characters but not 120, while a last line with no line end may hold
  // 118 but not 119.
  EXPECT_EQ(scan(std::string(119, 'a') + "\nx").error, 1);  // a long word, not a long line
  EXPECT_EQ(scan(std::string(120, ' ') + "\nx").error, 7);
  EXPECT_EQ(scan(std::string(119, ' ') + "\nx").error, 0);
  // Lines spanned by a string of exactly 255 characters (each line end reads as one blank).
  EXPECT_EQ(scan("'" + std::string(100, 'x') + "\n" + std::string(100, 'x') + "\n" +
                 std::string(53, 'x') + "'")
                .error,
            0);
  EXPECT_EQ(scan("x\n" + std::string(118, ' ')).error, 0);
  EXPECT_EQ(scan("x\n" + std::string(119, ' ')).error, 7);
  // A very long line is cut to the buffer and reported too long, never read whole.
  Scan s = scan(std::string(10'000'000, ' '));
  EXPECT_EQ(s.error, 7);
  EXPECT_LT(s.listing.size(), 300u);
}

// The listing has a fixed header, then each line as a three-digit number, two blanks and the raw
// text, tabs kept, ending in CRLF. Four lines are counted, though the third is empty and the last
// has no line end.
TEST(Scanner, ListingEchoesEveryLineAsRead) {
  Scan s = scan("DEBUT\r\n\tX\r\n\r\nFIN");
  EXPECT_EQ(s.error, 0);
  EXPECT_EQ(s.lines_read, 4);
  const std::string header =
      "         C  O  M  P  I  L  A  T  E  U  R     Ormel \r\n\r\n\r\n"
      "Ligne          S O U R C E\r\n\r\n\r\n";
  EXPECT_EQ(s.listing, header + "001  DEBUT\r\n002  \tX\r\n003  \r\n004  FIN\r\n");
}

TEST(Scanner, ListingNumbersKeepThreeDigits) {
  std::string source;
  for (int i = 0; i < 1000; ++i) source += "\n";
  source += "x";
  Scan s = scan(source);
  EXPECT_NE(s.listing.find("\r\n999  \r\n100  \r\n100  x\r\n"), std::string::npos);
}

TEST(Scanner, EndTokenRepeatsAndEmptyFileReadsOneLine) {
  // An empty source still counts as one line and yields only the End token.
  Scan s = scan("");
  EXPECT_EQ(s.lines_read, 1);
  EXPECT_EQ(s.tokens.size(), 1u);
}

}  // namespace
}  // namespace ormel
