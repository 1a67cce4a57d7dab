#include "tools/qv_vers_c/compile_verdict.h"

#include "common/outcome_file.h"
#include "executer/compiler/diagnostics.h"

namespace ormel {

void write_compile_verdict(const CompileError& error, Listing& listing,
                           const std::string& output_dir, tesmir::Language language) {
  const std::string text = error_text(error.kind, error.number, language);
  listing.add_error(error.column, std::string(listing_prefix(error.kind, language)) + text);
  listing.close();
  // The listing's six header lines and two error lines are not source lines.
  tesmir::write_outcome(output_dir, tesmir::OutcomeCode::CompileError, listing.line_count() - 8,
                        text);
}

}  // namespace ormel
