// Any bytes as an algorithm: the compiler must end in success or a numbered error.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "executer/compiler/compile_error.h"
#include "executer/compiler/compiler.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static const std::string dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("compiler-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    return d.string() + "/";
  }();
  try {
    ormel::Compiler compiler(std::string(reinterpret_cast<const char*>(data), size), dir);
    compiler.compile();
  } catch (const ormel::CompileError& error) {
    if (error.number < 0 || error.number > 60) __builtin_trap();
  }
  return 0;
}
