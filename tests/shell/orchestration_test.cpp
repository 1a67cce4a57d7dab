#include "executer/shell/orchestration.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "common/text_file.h"

namespace ormel {
namespace {

namespace fs = std::filesystem;

// Records what the executer shows, answering every message with OK.
struct RecordingFrontend : tesmir::Frontend {
  std::vector<std::string> events;
  void set_caption(std::string_view c) override { events.push_back("caption " + std::string(c)); }
  void set_background(std::uint32_t c) override { events.push_back("colour " + std::to_string(c)); }
  void clear_screen() override { events.push_back("clear"); }
  void add_screen_line(std::string_view l) override { events.push_back("line " + std::string(l)); }
  void show_listing(std::span<const std::string> lines) override {
    events.push_back("listing " + std::to_string(lines.size()) + " " + lines.back());
  }
  tesmir::Answer message(std::string_view text, tesmir::MessageKind kind, int buttons,
                         int picture) override {
    events.push_back("message " + std::to_string(static_cast<int>(kind)) + " " +
                     std::to_string(buttons) + " " + std::to_string(picture) + " " +
                     std::string(text));
    return tesmir::Answer::Ok;
  }
  std::optional<std::string> read_entry(std::string_view) override { return std::string(); }
  bool stop_requested() override { return false; }
};

class Orchestration : public testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("orchestration-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string write_source(const std::string& text) {
    std::ofstream(dir_ / "F_A_X", std::ios::binary) << text;
    return (dir_ / "F_A_X").string();
  }
  fs::path dir_;
};

TEST_F(Orchestration, MissingSourceEndsWithExitCodeOneAndWritesNothing) {
  RecordingFrontend frontend;
  CommandLine line;
  line.source_path = (dir_ / "missing").string();
  EXPECT_EQ(execute(line, frontend), 1);
  EXPECT_TRUE(fs::is_empty(dir_));
  line.source_path.clear();
  EXPECT_EQ(execute(line, frontend), 1);
}

TEST_F(Orchestration, CompileErrorsAreReportedInOrder) {
  struct Case {
    std::string source;
    std::vector<std::string> events;
    std::string outcome;
  };
  const std::vector<Case> cases = {
      {"SOIT X UN ENTIER;\r\nDEBUT\r\n  X := 1 ?\r\nFIN\r\n",
       {"clear", "caption Simulation screen", "colour 64",
        "listing 11  >>> Lexical error : Invalid character",
        "message 1 4 2 Lexical error  : \rInvalid character"},
       "2 3\r\nInvalid character"},
      // Syntax and semantic errors also change the caption.
      {"DEBUT\r\n  X := 1\r\nFIN\r\n",
       {"clear", "caption Simulation screen", "colour 64", "caption Compilation diagnostics",
        "listing 10  >>> Semantic error :*** Undeclared identifier ",
        "message 1 4 2 Semantic error : \r*** Undeclared identifier "},
       "2 2\r\n*** Undeclared identifier "},
  };
  for (const Case& c : cases) {
    RecordingFrontend frontend;
    CommandLine line;
    line.source_path = write_source(c.source);
    line.simulate = true;
    line.language = tesmir::Language::English;
    EXPECT_EQ(execute(line, frontend), 0);
    EXPECT_EQ(frontend.events, c.events);
    EXPECT_EQ(tesmir::read_file((dir_ / "f_erreur.txt").string()), c.outcome);
  }
}

}  // namespace
}  // namespace ormel
