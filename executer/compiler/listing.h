#pragma once
// Fcompil.vqd: six header lines, one line per source line read, then on an error the marker
// line and the message line.

#include <string>
#include <string_view>

#include "common/text_file.h"

namespace ormel {

inline constexpr std::string_view kListingFileName = "Fcompil.vqd";

class Listing {
 public:
  // Creates the listing anew with its header; throws tesmir::IoError.
  explicit Listing(const std::string& output_dir);

  // "007  text": the physical line number in three characters, zero-padded, cut to three digits.
  void add_source_line(int physical_line, std::string_view text);
  // The marker (byte 24 under the error column) and the message line.
  void add_error(int column, std::string_view message_line);
  void close() { out_.close(); }

  const std::string& path() const { return out_.path(); }
  int line_count() const { return lines_; }
  // Source lines echoed so far: the line of a compilation error.
  int source_line_count() const { return source_lines_; }

 private:
  tesmir::TextFileWriter out_;
  int lines_ = 0;
  int source_lines_ = 0;
};

}  // namespace ormel
