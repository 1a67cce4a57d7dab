// The trace writer gathers whole lines in its own buffer; near the size limit it must stop
// exactly where writing the line piece by piece (field, text, line end) stops.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "executer/interpreter/output_files.h"
#include "tests/support/files.h"

namespace ormel {
namespace {

namespace fs = std::filesystem;

TEST(TraceWriter, LineFieldsAreRightAlignedInThreeColumns) {
  for (const int line : {0, 7, 42, 999, 1000, 65535, 2147483647, -1, -42, -2147483647 - 1}) {
    char expected[16];
    std::snprintf(expected, sizeof expected, "%3d", line);
    EXPECT_EQ(line_field(line), expected) << line;
  }
}

// The trace as piece-by-piece writing leaves it: a piece that does not fit in the limit less
// 128 bytes ends the line in progress and writes the stop line instead.
std::string piecewise(const std::vector<std::pair<int, std::string>>& lines, std::size_t limit) {
  const std::string stop = "*** Trace interrompue : taille maximale atteinte (256 Mo) ***";
  const std::size_t room = limit > 128 ? limit - 128 : 0;
  std::string out;
  std::size_t size = 0;
  bool mid_line = false;
  for (const auto& [line, text] : lines)
    for (const std::string& piece : {line_field(line), text, std::string("\r\n")}) {
      if (size + piece.size() > room) {
        if (mid_line) out += "\r\n";
        return out + line_field(line) + stop + "\r\n";
      }
      out += piece;
      size += piece.size();
      if (!piece.empty()) mid_line = piece.back() != '\n';
    }
  return out;
}

TEST(TraceWriter, StopsAtTheLimitAsPieceByPieceWritingDoes) {
  const fs::path dir = fs::path(::testing::TempDir()) / "trace_writer";
  fs::create_directories(dir);
  std::vector<std::pair<int, std::string>> lines;
  for (int i = 0; i < 40; ++i) lines.emplace_back(i * 37, std::string(i % 7 * 5, 'x'));
  for (std::size_t limit = 128; limit < 1200; limit += 1) {
    {
      OutputFiles files;
      files.open(dir.string() + "/", true, tesmir::Language::French, limit);
      for (const auto& [line, text] : lines) {
        if (line % 2)
          files.trace_line(line, text);
        else
          files.trace_line(line, text.substr(0, text.size() / 2), text.substr(text.size() / 2));
      }
      files.close_trace();
    }
    ASSERT_EQ(testing_support::slurp(dir / std::string(kTraceFile)), piecewise(lines, limit))
        << "limit " << limit;
  }
}

TEST(TraceWriter, ALongTraceIsWrittenWhole) {
  const fs::path dir = fs::path(::testing::TempDir()) / "trace_writer_long";
  fs::create_directories(dir);
  std::string expected;
  {
    OutputFiles files;
    files.open(dir.string() + "/", true, tesmir::Language::English);
    for (int i = 0; i < 50000; ++i) {
      const std::string text = " line " + std::to_string(i);
      files.trace_line(i % 1500, text);
      expected += line_field(i % 1500) + text + "\r\n";
    }
    // No close_trace: leaving the writer writes out what it still holds.
  }
  EXPECT_EQ(testing_support::slurp(dir / std::string(kTraceFile)), expected);
}

}  // namespace
}  // namespace ormel
