#pragma once
// Compiles and runs one algorithm in a fresh folder with the fake frontend, and gives back the
// files the run left there.

#include <stdlib.h>

#include <filesystem>
#include <map>
#include <string>

#include "common/text_file.h"
#include "executer/compiler/compiler.h"
#include "executer/interpreter/run.h"
#include "tests/support/fake_frontend.h"

namespace ormel::testing_support {

struct RunFiles {
  std::map<std::string, std::string> files;  // by name: the bytes left in the folder
  const std::string& operator[](const std::string& name) { return files[name]; }
};

inline RunFiles run_algorithm(const std::string& source, RunOptions options,
                              FakeFrontend& frontend) {
  namespace fs = std::filesystem;
  std::string pattern = (fs::temp_directory_path() / "ormel_runXXXXXX").string();
  const fs::path dir = mkdtemp(pattern.data());
  options.output_dir = dir.string() + "/";
  RunFiles result;
  {
    Compiler compiler(source, options.output_dir);
    Program program = compiler.compile();
    run(program, options, frontend);
  }
  for (const auto& entry : fs::directory_iterator(dir))
    result.files[entry.path().filename().string()] = tesmir::read_file(entry.path().string());
  fs::remove_all(dir);
  return result;
}

}  // namespace ormel::testing_support
