// Any bytes as an algorithm, compiled and, when it compiles, run to its end: the run must end
// in a defined outcome (success, run-time error, read failure, interruption), never a crash.
//
// Input: the algorithm, then optionally a line starting with "@@" that holds the executer's
// parameters 2 to 5 ("V V 2 An": simulate, unlimited trace, loop limit, language), then one
// data entry per line. A data line holding only ESC (0x1B) is a data window closed without an
// entry; once the lines are used up every entry is the empty text.
//
// Endless loops end through the stop request after a short time; the memory budget is small.
// The target works in its own scratch directory (it becomes the current one: give libFuzzer
// absolute paths). Ormel files may name any absolute path: run it as an unprivileged user.
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "common/frontend.h"
#include "common/io_error.h"
#include "common/outcome_file.h"
#include "executer/compiler/compile_error.h"
#include "executer/compiler/compiler.h"
#include "executer/interpreter/run.h"

namespace {

namespace fs = std::filesystem;

constexpr auto kRunTime = std::chrono::milliseconds(150);
constexpr std::uint64_t kMemoryBudget = 48ull << 20;

class ScriptedFrontend : public tesmir::Frontend {
 public:
  explicit ScriptedFrontend(std::deque<std::string> entries)
      : entries_(std::move(entries)), start_(std::chrono::steady_clock::now()) {}

  void set_caption(std::string_view) override {}
  void set_background(std::uint32_t) override {}
  void clear_screen() override {}
  void add_screen_line(std::string_view) override {}
  void show_listing(std::span<const std::string>) override {}
  tesmir::Answer message(std::string_view, tesmir::MessageKind, int button_bits, int) override {
    return (button_bits & tesmir::buttons::kOk) || button_bits == 0 ? tesmir::Answer::Ok
                                                                    : tesmir::Answer::Yes;
  }
  std::optional<std::string> read_entry(std::string_view) override {
    if (entries_.empty()) return std::string();
    std::string entry = std::move(entries_.front());
    entries_.pop_front();
    if (entry == "\x1b") return std::nullopt;
    return entry;
  }
  bool stop_requested() override { return std::chrono::steady_clock::now() - start_ > kRunTime; }

 private:
  std::deque<std::string> entries_;
  std::chrono::steady_clock::time_point start_;
};

ormel::RunOptions parse_options(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::string simulate, unlimited, limit = "2", language;
  in >> simulate >> unlimited >> limit >> language;
  ormel::RunOptions options;
  options.simulate = simulate == "V";
  options.unlimited = unlimited == "V";
  options.limit = limit;
  options.language = language == "An"   ? tesmir::Language::English
                     : language == "Ar" ? tesmir::Language::Arabic
                                        : tesmir::Language::French;
  options.memory_budget = kMemoryBudget;
  return options;
}

const std::string& scratch_dir() {
  static const std::string dir = [] {
    const fs::path d = fs::temp_directory_path() / ("run-fuzz-" + std::to_string(getpid()));
    fs::create_directories(d);
    // Ormel files named without a folder land here too and are cleared with the rest.
    fs::current_path(d);
    return d.string() + "/";
  }();
  return dir;
}

void clear_dir(const std::string& dir) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) fs::remove_all(entry.path(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::string_view source = input, options_line;
  std::deque<std::string> entries;
  if (const std::size_t at = input.find("\n@@"); at != std::string_view::npos) {
    source = input.substr(0, at + 1);
    std::string_view rest = input.substr(at + 3);
    const std::size_t eol = rest.find('\n');
    options_line = rest.substr(0, eol);
    rest = eol == std::string_view::npos ? std::string_view() : rest.substr(eol + 1);
    while (!rest.empty()) {
      const std::size_t end = rest.find('\n');
      std::string_view entry = rest.substr(0, end);
      if (!entry.empty() && entry.back() == '\r') entry.remove_suffix(1);
      entries.emplace_back(entry);
      rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
  }

  const std::string& dir = scratch_dir();
  clear_dir(dir);
  ormel::RunOptions options = parse_options(options_line);
  options.output_dir = dir;
  // RUN_FUZZ_VERBOSE=1 tells why an input did not run and how its run ended.
  static const bool verbose = std::getenv("RUN_FUZZ_VERBOSE") != nullptr;
  ormel::Program program;
  {
    ormel::Compiler compiler{std::string(source), dir};
    try {
      program = compiler.compile();
    } catch (const ormel::CompileError& error) {
      if (verbose)
        std::fprintf(stderr, "compile error kind %d number %d line %d\n",
                     static_cast<int>(error.kind), error.number,
                     compiler.scanner().physical_line());
      return 0;
    }
  }
  ScriptedFrontend frontend(std::move(entries));
  try {
    ormel::run(program, options, frontend);
  } catch (const tesmir::IoError&) {
    // Only the run's own output files raise it; the scratch directory is always writable.
    __builtin_trap();
  }
  // Every end of a run leaves its outcome: code 1 (success) or 4 (error, read, interruption).
  std::ifstream outcome(dir + std::string(tesmir::kOutcomeFileName), std::ios::binary);
  std::string first_line;
  std::getline(outcome, first_line);
  if (verbose) std::fprintf(stderr, "outcome %s\n", first_line.c_str());
  if (first_line.empty() || (first_line[0] != '1' && first_line[0] != '4')) __builtin_trap();
  return 0;
}
