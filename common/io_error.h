#pragma once

#include <stdexcept>
#include <string>

namespace tesmir {

// A file of the system could not be opened, read or written; the program ends with exit code 1.
class IoError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tesmir
