/*
 * Writes the results, data and trace files of a run and formats the trace's line-number field.
 * Trace text goes through put or trace_line into pending_, which is written to the trace writer
 * once it reaches kPendingBytes, and again at close_trace or destruction. trace_size_ counts the
 * trace bytes accepted. Once a piece would pass trace_room_, one stop line in the run's language
 * is queued and trace_full_ drops everything after it. open must come first: it writes out what an
 * earlier run left pending, then resets the counters and flags.
 */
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

std::size_t put_line_field(char* out, int line) {
  // Negative numbers use snprintf's %3d, which also right-aligns to 3 characters; 12 bytes fit
  // -2147483648 and its terminator.
  if (line < 0) return static_cast<std::size_t>(std::snprintf(out, 12, "%3d", line));
  char digits[10];
  std::size_t n = 0;
  auto v = static_cast<unsigned>(line);
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v != 0);
  std::size_t k = 0;
  for (; k + n < 3; ++k) out[k] = ' ';
  while (n > 0) out[k++] = digits[--n];
  return k;
}

std::string line_field(int line) {
  char buffer[12];
  return std::string(buffer, put_line_field(buffer, line));
}

OutputFiles::~OutputFiles() {
  try {
    write_pending();
  } catch (...) {
  }
}

void OutputFiles::write_pending() {
  if (pending_.empty() || !trace_.is_open()) return;
  std::string out;
  out.swap(pending_);  // a failed write must not leave the bytes to be written again
  trace_.write(out);
  out.clear();
  // The emptied string goes back into pending_ with its capacity kept, so the next lines reuse its
  // storage.
  pending_.swap(out);
}

void OutputFiles::open(const std::string& output_dir, bool simulate, tesmir::Language language,
                       std::uint64_t trace_limit) {
  using tesmir::LinkPolicy;
  write_pending();
  results_ = tesmir::TextFileWriter(output_dir + std::string(kResultsFile), LinkPolicy::Replace);
  data_ = tesmir::TextFileWriter(output_dir + std::string(kDataFile), LinkPolicy::Replace);
  if (simulate)
    trace_ = tesmir::TextFileWriter(output_dir + std::string(kTraceFile), LinkPolicy::Replace);
  language_ = language;
  trace_limit_ = trace_limit;
  // With the default 256 MiB limit, 268435328 bytes of trace fit before the stop line. A limit of
  // 128 or less stops at the first non-empty piece.
  trace_room_ = trace_limit > kStopRoom ? trace_limit - kStopRoom : 0;
  trace_size_ = 0;
  pending_.clear();
  if (simulate) pending_.reserve(kPendingBytes + 4096);
  trace_full_ = false;
  line_open_ = false;
  mid_line_ = false;
}

// Every byte of the trace passes here, so that the file never grows past its limit.
void OutputFiles::put(int line, std::string_view text) {
  if (trace_full_ || !trace_.is_open()) return;
  // The stop line's own bytes are not added to trace_size_; they use the room that kStopRoom
  // keeps.
  if (trace_size_ + text.size() > trace_room_) {
    trace_full_ = true;
    // An unfinished line is ended first, so that the stop line starts with its own field.
    if (mid_line_) pending_ += "\r\n";
    // Closes trace_begin's line: trace_more and trace_end then write nothing.
    line_open_ = false;
    pending_ += line_field(line);
    pending_ += kTraceStopped[language_];
    pending_ += "\r\n";
    return;
  }
  pending_ += text;
  trace_size_ += text.size();
  if (!text.empty()) mid_line_ = text.back() != '\n';
  if (pending_.size() >= kPendingBytes) write_pending();
}

void OutputFiles::trace_line(int line, std::string_view head, std::string_view tail) {
  trace_end();
  if (trace_full_ || !trace_.is_open()) return;
  char field[12];
  const std::size_t n = put_line_field(field, line);
  const std::uint64_t size = n + head.size() + tail.size() + 2;
  if (trace_size_ + size > trace_room_) {  // near the limit: piece by piece, as it stops
    // Going through put makes the limit check fall on the exact piece that does not fit, so the
    // pieces that still fit come before the stop line.
    put(line, std::string_view(field, n));
    put(line, std::string(head) + std::string(tail));
    put(line, "\r\n");
    return;
  }
  pending_.append(field, n).append(head).append(tail).append("\r\n", 2);
  trace_size_ += size;
  mid_line_ = false;
  if (pending_.size() >= kPendingBytes) write_pending();
}

void OutputFiles::trace_begin(int line, std::string_view text) {
  trace_end();
  put(line, line_field(line));
  put(line, text);
  // A line stays open only if its field and text reached pending_; after the stop line nothing
  // waits for more pieces.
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
  write_pending();
  trace_.close();
}

}  // namespace ormel
