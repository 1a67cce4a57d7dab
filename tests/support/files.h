#pragma once
// Whole files read for comparisons: exact bytes, "" when the file is missing.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace ormel::testing_support {

inline std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace ormel::testing_support
