#include "executer/shell/compile_reporter.h"

#include "common/outcome_file.h"
#include "common/text_file.h"
#include "executer/compiler/diagnostics.h"

namespace ormel {

void report_compile_error(const CompileError& error, Listing& listing,
                          const std::string& output_dir, tesmir::Language language,
                          tesmir::Frontend& frontend) {
  const std::string text = error_text(error.kind, error.number, language);
  frontend.set_background(tesmir::kColourDarkRed);
  listing.add_error(error.column, std::string(listing_prefix(error.kind, language)) + text);
  listing.close();
  if (error.kind != ErrorKind::Lexical) frontend.set_caption(diagnostics_caption(language));

  const auto lines = tesmir::split_lines(tesmir::read_file(listing.path()));
  frontend.show_listing(lines);

  const int picture = is_capacity_error(error.kind, error.number) ? tesmir::kPictureOrangeError
                                                                  : tesmir::kPicturePlainError;
  frontend.message(std::string(window_heading(error.kind, language)) + "\r" + text,
                   tesmir::MessageKind::Error, tesmir::buttons::kOk, picture);
  // The listing's six header lines and two error lines are not source lines.
  tesmir::write_outcome(output_dir, tesmir::OutcomeCode::CompileError, listing.line_count() - 8,
                        text);
}

}  // namespace ormel
