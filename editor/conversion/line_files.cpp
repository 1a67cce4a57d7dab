/*
 * Runs a per-line callback over a file or an in-memory text and collects what it appends into
 * output lines that end in CR LF. transform_lines opens a LineReader on the input before it opens
 * a WholeFileWriter on the output. It turns every IoError into a ConversionFileError that names
 * the failing file, and it commits the writer only after all lines are written. transform_text
 * does the same over split_lines of a string. Both drop a byte order mark from the first line
 * only, and both clear out_lines before each call.
 */
#include "editor/conversion/line_files.h"

#include <optional>

#include "common/line_reader.h"
#include "common/text_file.h"
#include "common/whole_file_writer.h"
#include "editor/conversion/conversion_file_error.h"

namespace tesmir::conversion {

namespace {

// The UTF-8 encoding of U+FEFF, three bytes.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view without_mark(std::string_view line) {
  return line.starts_with(kByteOrderMark) ? line.substr(kByteOrderMark.size()) : line;
}

}  // namespace

void transform_lines(const std::string& input, const std::string& output,
                     const std::function<void(std::string_view line,
                                              std::vector<std::string>& out_lines)>& transform) {
  // The optional lets the reader be built inside the try block and still stay in scope after it;
  // the writer below uses the same pattern.
  std::optional<LineReader> reader;
  try {
    reader.emplace(input);
  } catch (const IoError& e) {
    throw ConversionFileError(FileRole::Input, input, e.what());
  }
  // The writer is opened only after the reader succeeded, so an unreadable input never reaches the
  // output path.
  std::optional<WholeFileWriter> writer;
  try {
    writer.emplace(output);
  } catch (const IoError& e) {
    throw ConversionFileError(FileRole::Output, output, e.what());
  }
  std::string line;
  std::vector<std::string> out_lines;
  for (bool first = true;; first = false) {
    try {
      if (!reader->next(line)) break;
    } catch (const IoError& e) {
      throw ConversionFileError(FileRole::Input, input, e.what());
    }
    out_lines.clear();
    // The view borrows `line`, so it is valid only until the next read replaces it.
    transform(first ? without_mark(line) : std::string_view(line), out_lines);
    try {
      for (const std::string& out : out_lines) writer->write_line(out);
    } catch (const IoError& e) {
      throw ConversionFileError(FileRole::Output, output, e.what());
    }
  }
  try {
    // This point is reached only after every line was written, because any throw above skips the
    // commit.
    writer->commit();
  } catch (const IoError& e) {
    throw ConversionFileError(FileRole::Output, output, e.what());
  }
}

std::string transform_text(
    std::string_view text,
    const std::function<void(std::string_view line, std::vector<std::string>& out_lines)>&
        transform) {
  std::string result;
  std::vector<std::string> out_lines;
  bool first = true;
  for (const std::string& line : split_lines(text)) {
    out_lines.clear();
    transform(first ? without_mark(line) : std::string_view(line), out_lines);
    first = false;
    // A callback that appends nothing drops its line, and one that appends two strings yields two
    // lines.
    for (const std::string& out : out_lines) result.append(out).append("\r\n");
  }
  return result;
}

}  // namespace tesmir::conversion
