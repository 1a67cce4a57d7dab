#pragma once
// The three output files of a run, in the directory of the algorithm: Resultats.vqd (what
// ECRIRE writes), donnees.vqd (what LIRE accepted), simulation.vqd (the trace, simulation only;
// a plain execution leaves an old one untouched). Lines end with CR LF.

#include <cstdint>
#include <string>
#include <string_view>

#include "common/language.h"
#include "common/text_file.h"

namespace ormel {

inline constexpr std::string_view kResultsFile = "Resultats.vqd";
inline constexpr std::string_view kDataFile = "donnees.vqd";
inline constexpr std::string_view kTraceFile = "simulation.vqd";

// Largest simulation.vqd a run writes; the last line then says that the trace stops there.
inline constexpr std::uint64_t kTraceSizeLimit = 256ull << 20;

// A trace line's field: the line number right-aligned in 3 characters (wider numbers whole).
std::string line_field(int line);
// The same written into `out` (at least 12 bytes); returns its length.
std::size_t put_line_field(char* out, int line);

class OutputFiles {
 public:
  OutputFiles() = default;
  OutputFiles(const OutputFiles&) = delete;
  OutputFiles& operator=(const OutputFiles&) = delete;
  // Writes out what the trace still holds (errors are lost here: close_trace reports them).
  ~OutputFiles();
  // Creates Resultats.vqd and donnees.vqd anew, and simulation.vqd when simulating. The trace
  // stops, with one line in `language` saying so, before it would grow past `trace_limit`.
  void open(const std::string& output_dir, bool simulate, tesmir::Language language,
            std::uint64_t trace_limit = kTraceSizeLimit);

  tesmir::TextFileWriter& results() { return results_; }
  tesmir::TextFileWriter& data() { return data_; }

  // Line field, text, CR LF; nothing when simulation.vqd is not open. A line left open by
  // trace_begin is ended first, so that every line starts with its field.
  void trace_line(int line, std::string_view text) { trace_line(line, text, {}); }
  // The same for a text in two pieces (a heading and a name), without joining them first.
  void trace_line(int line, std::string_view head, std::string_view tail);
  // A line written piece by piece, as its values are placed: what was placed before a failure
  // stays in the file.
  void trace_begin(int line, std::string_view text);
  void trace_more(std::string_view text);
  void trace_end();

  void close_results() { results_.close(); }
  void close_data() { data_.close(); }
  // Ends a line left open, then closes simulation.vqd.
  void close_trace();

 private:
  void put(int line, std::string_view text);
  void write_pending();

  // The trace is gathered here and written in large pieces: most lines are short.
  static constexpr std::size_t kPendingBytes = 1 << 16;
  std::string pending_;

  tesmir::TextFileWriter results_;
  tesmir::TextFileWriter data_;
  tesmir::TextFileWriter trace_;
  tesmir::Language language_ = tesmir::Language::French;
  std::uint64_t trace_limit_ = kTraceSizeLimit;
  std::uint64_t trace_size_ = 0;
  std::uint64_t trace_room_ = 0;  // trace_limit_ less the room kept for the stop line
  bool trace_full_ = false;       // the stop line is written: nothing more goes to the trace
  bool line_open_ = false;        // trace_begin's line, waiting for more pieces
  bool mid_line_ = false;         // the last byte written is not a line end
  int open_line_ = 0;             // line field of the open line
};

}  // namespace ormel
