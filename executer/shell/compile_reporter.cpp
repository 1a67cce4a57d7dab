/*
 * Turns a compilation error into its verdict and reports it everywhere at once: the error line is
 * added to the listing, which is closed and read back from its file onto the execution screen over
 * a dark red background. A message window with the heading and the verdict's text follows, and the
 * verdict is written to the output directory.
 */
#include "executer/shell/compile_reporter.h"

#include "common/text_file.h"
#include "executer/compiler/diagnostics.h"
#include "executer/compiler/verdict.h"

namespace ormel {

void report_compile_error(const CompileError& error, Listing& listing,
                          const std::string& output_dir, tesmir::Language language,
                          tesmir::Frontend& frontend) {
  const Verdict verdict = compile_error_verdict(error, listing, language);
  const std::string& text = verdict.message;
  frontend.set_background(tesmir::kColourDarkRed);
  listing.add_error(error.column, std::string(listing_prefix(error.kind, language)) + text);
  // Closed before its file is read back below, so the lines shown come from the finished listing.
  listing.close();
  // Lexical errors keep the caption set earlier; every other kind gets the diagnostics caption.
  if (error.kind != ErrorKind::Lexical) frontend.set_caption(diagnostics_caption(language));

  const auto lines = tesmir::split_lines(tesmir::read_file(listing.path()));
  frontend.show_listing(lines);

  // The error's kind and number decide whether it counts as a capacity error, which gets the
  // orange picture.
  const int picture = is_capacity_error(error.kind, error.number) ? tesmir::kPictureOrangeError
                                                                  : tesmir::kPicturePlainError;
  frontend.message(std::string(window_heading(error.kind, language)) + "\r" + text,
                   tesmir::MessageKind::Error, tesmir::buttons::kOk, picture);
  write_verdict(output_dir, verdict);
}

}  // namespace ormel
