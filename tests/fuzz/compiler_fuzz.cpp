// Any bytes as an algorithm: the compiler must end in success or a numbered error, and every
// module it produces must survive a trip through its dump file.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "executer/compiler/compile_error.h"
#include "executer/compiler/compiler.h"
#include "executer/compiler/dump.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  static const std::string dir = [] {
    auto d = std::filesystem::temp_directory_path() / ("compiler-fuzz-" + std::to_string(getpid()));
    std::filesystem::create_directories(d);
    return d.string() + "/";
  }();
  try {
    ormel::Compiler compiler(std::string(reinterpret_cast<const char*>(data), size), dir);
    const ormel::Program program = compiler.compile();
    for (int m = 1; m <= program.module_count(); ++m) {
      const ormel::Module& module = program.module(m);
      if (!module.defined && m > 1) __builtin_trap();
      const ormel::ModuleDump dump = ormel::parse_dump(ormel::format_dump(module));
      if (!(dump.tables == module.tables) || dump.zone_length != module.zone_length)
        __builtin_trap();
    }
  } catch (const ormel::CompileError& error) {
    const int last = error.kind == ormel::ErrorKind::Lexical  ? 8
                     : error.kind == ormel::ErrorKind::Syntax ? 21
                                                              : 52;
    if (error.number < 0 || error.number > last) __builtin_trap();
  }
  return 0;
}
