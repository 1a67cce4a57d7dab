#pragma once

#include <string>

#include "common/io_error.h"

namespace tesmir::conversion {

enum class FileRole { Input, Output };

// A converter's input could not be read, or its output could not be written. Nothing was
// written then: an output file that existed before is left as it was.
class ConversionFileError : public IoError {
 public:
  ConversionFileError(FileRole role, std::string path, const std::string& what)
      : IoError(what), role_(role), path_(std::move(path)) {}
  FileRole role() const { return role_; }
  const std::string& path() const { return path_; }

 private:
  FileRole role_;
  std::string path_;
};

}  // namespace tesmir::conversion
