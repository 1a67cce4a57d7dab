#pragma once
// The three output files of a run, in the directory of the algorithm: Resultats.vqd (what
// ECRIRE writes), donnees.vqd (what LIRE accepted), simulation.vqd (the trace, simulation only;
// a plain execution leaves an old one untouched). Lines end with CR LF.

#include <string>
#include <string_view>

#include "common/text_file.h"

namespace ormel {

inline constexpr std::string_view kResultsFile = "Resultats.vqd";
inline constexpr std::string_view kDataFile = "donnees.vqd";
inline constexpr std::string_view kTraceFile = "simulation.vqd";

// A trace line's field: the line number right-aligned in 3 characters (wider numbers whole).
std::string line_field(int line);

class OutputFiles {
 public:
  OutputFiles() = default;
  // Creates Resultats.vqd and donnees.vqd anew, and simulation.vqd when simulating.
  void open(const std::string& output_dir, bool simulate);

  tesmir::TextFileWriter& results() { return results_; }
  tesmir::TextFileWriter& data() { return data_; }
  bool has_trace() const { return trace_.is_open(); }

  // Line field, text, CR LF; nothing when simulation.vqd is not open.
  void trace_line(int line, std::string_view text);

  void close_results() { results_.close(); }
  void close_data() { data_.close(); }
  void close_trace() { trace_.close(); }

 private:
  tesmir::TextFileWriter results_;
  tesmir::TextFileWriter data_;
  tesmir::TextFileWriter trace_;
};

}  // namespace ormel
