#include "executer/interpreter/output_files.h"

#include <cstdio>

namespace ormel {

namespace {

constexpr tesmir::Text3 kTraceStopped{
    "*** Trace interrompue : taille maximale atteinte (256 Mo) ***",
    "*** Trace stopped: maximum size reached (256 MB) ***",
    "*** توقف التتبع: تم بلوغ الحجم الأقصى (256 ميغابايت) ***"};

// Room kept for ending an open line and writing the stop line.
constexpr std::uint64_t kStopRoom = 128;

}  // namespace

std::string line_field(int line) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%3d", line);
  return buffer;
}

void OutputFiles::open(const std::string& output_dir, bool simulate, tesmir::Language language,
                       std::uint64_t trace_limit) {
  using tesmir::LinkPolicy;
  results_ = tesmir::TextFileWriter(output_dir + std::string(kResultsFile), LinkPolicy::Replace);
  data_ = tesmir::TextFileWriter(output_dir + std::string(kDataFile), LinkPolicy::Replace);
  if (simulate)
    trace_ = tesmir::TextFileWriter(output_dir + std::string(kTraceFile), LinkPolicy::Replace);
  language_ = language;
  trace_limit_ = trace_limit;
  trace_size_ = 0;
  trace_full_ = false;
  line_open_ = false;
  mid_line_ = false;
}

// Every byte of the trace passes here, so that the file never grows past its limit.
void OutputFiles::put(int line, std::string_view text) {
  if (trace_full_ || !trace_.is_open()) return;
  const std::uint64_t room = trace_limit_ > kStopRoom ? trace_limit_ - kStopRoom : 0;
  if (trace_size_ + text.size() > room) {
    trace_full_ = true;
    if (mid_line_) trace_.end_line();
    line_open_ = false;
    trace_.write(line_field(line));
    trace_.write_line(kTraceStopped[language_]);
    return;
  }
  trace_.write(text);
  trace_size_ += text.size();
  if (!text.empty()) mid_line_ = text.back() != '\n';
}

void OutputFiles::trace_line(int line, std::string_view text) {
  trace_end();
  put(line, line_field(line));
  put(line, text);
  put(line, "\r\n");
}

void OutputFiles::trace_begin(int line, std::string_view text) {
  trace_end();
  put(line, line_field(line));
  put(line, text);
  line_open_ = !trace_full_ && trace_.is_open();
  open_line_ = line;
}

void OutputFiles::trace_more(std::string_view text) {
  if (line_open_) put(open_line_, text);
}

void OutputFiles::trace_end() {
  if (!line_open_) return;
  line_open_ = false;
  put(open_line_, "\r\n");
}

void OutputFiles::close_trace() {
  trace_end();
  trace_.close();
}

}  // namespace ormel
