#pragma once
// Programs compiled from translated sources, kept by the bytes of the compile command and of the
// source. The suite runs once per build and both builds translate the same programs, so the
// second run takes what the first compiled. The folder is $TESMIR_PROGRAM_CACHE (./test.sh sets
// it and empties it first); without it every program is compiled.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ormel::testing_support {

// Where the program compiled by `command` from `source` is kept, if a cache folder is set.
inline std::optional<std::filesystem::path> program_cache_entry(
    const std::vector<std::string>& command, std::string_view source) {
  const char* folder = std::getenv("TESMIR_PROGRAM_CACHE");
  if (folder == nullptr || *folder == '\0') return std::nullopt;
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a, each part closed by a zero byte
  const auto mix = [&](std::string_view bytes) {
    for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    hash *= 1099511628211ull;
  };
  for (const std::string& part : command) mix(part);
  mix(source);
  char name[40];
  std::snprintf(name, sizeof name, "%016llx-%zu", static_cast<unsigned long long>(hash),
                source.size());
  return std::filesystem::path(folder) / name;
}

// Copies the kept program to `program`; false when there is none.
inline bool take_kept_program(const std::optional<std::filesystem::path>& entry,
                              const std::filesystem::path& program) {
  std::error_code failed;
  if (!entry || !std::filesystem::is_regular_file(*entry, failed)) return false;
  std::filesystem::copy_file(*entry, program,
                             std::filesystem::copy_options::overwrite_existing, failed);
  return !failed;
}

// Keeps a program just compiled; written beside its place and renamed, so that a test running
// at the same time never takes half of it.
inline void keep_program(const std::optional<std::filesystem::path>& entry,
                         const std::filesystem::path& program) {
  if (!entry) return;
  std::error_code failed;
  std::filesystem::create_directories(entry->parent_path(), failed);
  const std::filesystem::path part = entry->string() + ".part-" + std::to_string(getpid());
  std::filesystem::copy_file(program, part, std::filesystem::copy_options::overwrite_existing,
                             failed);
  if (!failed) std::filesystem::rename(part, *entry, failed);
  if (failed) std::filesystem::remove(part, failed);
}

}  // namespace ormel::testing_support
