/*
 * Checks the conversion of algorithm files to editor text and back: CRLF, lone CR and LF line
 * ends, dropping the byte order mark, and reading bytes that are not valid UTF-8 through a legacy
 * code page, with a flag in the result.
 */
#include "editor/shell/algorithm_text.h"

#include <gtest/gtest.h>

namespace tesmir::editor {
namespace {

TEST(AlgorithmText, LinesRoundTripWithCrLf) {
  struct Case {
    std::string file, text;
  };
  // decode_algorithm turns each CRLF into LF and drops the last line's terminator, and
  // encode_algorithm ends every line with CRLF. A file of only CRLF decodes to empty text, which
  // encodes back to nothing, so it and the empty file skip the round trip.
  const Case cases[] = {
      {"", ""},
      {"SOIT\r\nDEBUT\r\nFIN\r\n", "SOIT\nDEBUT\nFIN"},
      {"a\r\n\r\n", "a\n"},  // an empty last line stays
      {"\r\n", ""},
      {"\xC3\xA9t\xC3\xA9\r\n", "\xC3\xA9t\xC3\xA9"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decode_algorithm(c.file).text, c.text) << c.file;
    if (!c.file.empty() && c.file != "\r\n") {
      EXPECT_EQ(encode_algorithm(c.text), c.file);
    }
  }
  EXPECT_EQ(encode_algorithm(""), "");
  // The text "\n" is two empty lines, and each is ended with CRLF.
  EXPECT_EQ(encode_algorithm("\n"), "\r\n\r\n");
}

TEST(AlgorithmText, ReadsLfLoneCrAndDropsTheByteOrderMark) {
  const DecodedText decoded = decode_algorithm("\xEF\xBB\xBFun\ndeux\rtrois");
  EXPECT_EQ(decoded.text, "un\ndeux\ntrois");
  EXPECT_FALSE(decoded.was_windows_1252);
}

TEST(AlgorithmText, TextThatIsNotUtf8IsReadAsWindows1252) {
  // "Données" and a euro sign, bytes of code page 1252.
  const DecodedText decoded = decode_algorithm(
      "Donn\xE9"
      "es \x80 \x92\r\n");
  EXPECT_TRUE(decoded.was_windows_1252);
  EXPECT_EQ(decoded.text,
            "Donn\xC3\xA9"
            "es \xE2\x82\xAC \xE2\x80\x99");
}

TEST(AlgorithmText, TheArabicWindowReadsOlderFilesAsWindows1256) {
  // "اكتب" then "é" and the Persian peh of the code page; UTF-8 stays UTF-8.
  const DecodedText old =
      decode_algorithm("\xC7\xDF\xCA\xC8\r\n\xE9\x81", LegacyCodePage::Windows1256);
  EXPECT_EQ(old.text, "اكتب\né\xD9\xBE");
  EXPECT_TRUE(old.was_windows_1256);
  EXPECT_FALSE(old.was_windows_1252);
  // Windows1256 only changes the fallback: text with a UTF-8 byte order mark is still read as
  // UTF-8 and leaves the flag unset.
  const DecodedText utf8 = decode_algorithm("\xEF\xBB\xBFاكتب", LegacyCodePage::Windows1256);
  EXPECT_EQ(utf8.text, "اكتب");
  EXPECT_FALSE(utf8.was_windows_1256);
}

TEST(AlgorithmText, Utf8Validation) {
  EXPECT_TRUE(is_valid_utf8("abc \xC3\xA9 \xD8\xB3 \xE2\x82\xAC \xF0\x9F\x98\x80"));
  for (const char* bad : {"\xC3", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF5\x80\x80\x80",
                          "\xE9t\xE9", "\x80"})
    EXPECT_FALSE(is_valid_utf8(bad)) << bad;
}

}  // namespace
}  // namespace tesmir::editor
