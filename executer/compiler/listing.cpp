/*
 * Writes the compilation listing into the output directory. The constructor writes the header, and
 * afterwards each call adds either one numbered source line or an error marker with its message.
 * It keeps separate counts of all lines and of source lines.
 */
#include "executer/compiler/listing.h"

#include <algorithm>

namespace ormel {

Listing::Listing(const std::string& output_dir)
    : out_(output_dir + std::string(kListingFileName), tesmir::LinkPolicy::Replace) {
  out_.write_line("         C  O  M  P  I  L  A  T  E  U  R     Ormel ");
  out_.write_line("");
  out_.write_line("");
  out_.write_line("Ligne          S O U R C E");
  out_.write_line("");
  out_.write_line("");
  // The six header lines above.
  lines_ = 6;
}

void Listing::add_source_line(int physical_line, std::string_view text) {
  std::string number = std::to_string(physical_line);
  if (number.size() < 3) number.insert(0, 3 - number.size(), '0');
  number.resize(3);
  out_.write(number);
  out_.write("  ");
  out_.write_line(text);
  ++lines_;
  ++source_lines_;
}

void Listing::add_error(int column, std::string_view message_line) {
  // Five blanks, then the marker right-aligned in a field of column - 1 (at least 1).
  std::string marker(5 + std::max(column - 1, 1), ' ');
  marker += '\x18';
  out_.write_line(marker);
  out_.write_line(message_line);
  lines_ += 2;
}

}  // namespace ormel
