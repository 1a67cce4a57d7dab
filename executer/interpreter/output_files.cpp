#include "executer/interpreter/output_files.h"

#include <cstdio>

namespace ormel {

std::string line_field(int line) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%3d", line);
  return buffer;
}

void OutputFiles::open(const std::string& output_dir, bool simulate) {
  results_ = tesmir::TextFileWriter(output_dir + std::string(kResultsFile));
  data_ = tesmir::TextFileWriter(output_dir + std::string(kDataFile));
  if (simulate) trace_ = tesmir::TextFileWriter(output_dir + std::string(kTraceFile));
}

void OutputFiles::trace_line(int line, std::string_view text) {
  if (!trace_.is_open()) return;
  trace_.write(line_field(line));
  trace_.write(text);
  trace_.end_line();
}

}  // namespace ormel
