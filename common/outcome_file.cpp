#include "common/outcome_file.h"

#include "common/text_file.h"

namespace tesmir {

void write_outcome(const std::string& output_dir, OutcomeCode code, int line,
                   std::string_view message) {
  // Replace removes a link planted at this name instead of writing through it.
  TextFileWriter out(output_dir + std::string(kOutcomeFileName), LinkPolicy::Replace);
  out.write_line(std::to_string(static_cast<int>(code)) + " " + std::to_string(line));
  out.write(message);
  out.close();
}

}  // namespace tesmir
