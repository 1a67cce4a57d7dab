#pragma once
// Compiles one algorithm written with the French keywords into a Program.

#include <memory>
#include <string>
#include <string_view>

#include "executer/compiler/listing.h"
#include "executer/compiler/program.h"
#include "executer/compiler/scanner.h"

namespace ormel {

class Compiler {
 public:
  // source: the whole algorithm file. Creates the listing in output_dir (tesmir::IoError).
  Compiler(std::string source, std::string output_dir);

  // Analyses the whole algorithm; throws CompileError at the first error, leaving the listing
  // open for the reporter. On success the listing is closed.
  Program compile();

  Listing& listing() { return listing_; }
  const Scanner& scanner() const { return scanner_; }
  const std::string& output_dir() const { return output_dir_; }

 private:
  std::string source_;
  std::string output_dir_;
  Listing listing_;
  Scanner scanner_;
};

}  // namespace ormel
