/*
 * Drives execute and the compile-and-run pipeline on real files in a temporary folder named after
 * the process. It covers missing sources, compile errors reported through the frontend and
 * f_erreur.txt, output names planted as symbolic links, and bounded reads of endless source lines
 * and oversized data lines. RecordingFrontend turns each frontend call into a string, so whole
 * call sequences can be compared. The fixture recreates the folder before each test and removes it
 * afterwards.
 */
#include "executer/shell/orchestration.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "common/text_file.h"
#include "executer/compiler/compile_error.h"
#include "executer/compiler/compiler.h"
#include "executer/compiler/scanner.h"
#include "executer/compiler/source_file.h"
#include "executer/interpreter/run.h"
#include "executer/shell/console_frontend.h"

namespace ormel {
namespace {

namespace fs = std::filesystem;

// Records what the executer shows, answering every message with OK.
struct RecordingFrontend : tesmir::Frontend {
  // One entry per frontend call, kept in call order.
  std::vector<std::string> events;
  void set_caption(std::string_view c) override { events.push_back("caption " + std::string(c)); }
  void set_background(std::uint32_t c) override { events.push_back("colour " + std::to_string(c)); }
  void clear_screen() override { events.push_back("clear"); }
  void add_screen_line(std::string_view l) override { events.push_back("line " + std::string(l)); }
  // Keeps only the line count and the last line of the listing, which holds the diagnostic.
  void show_listing(std::span<const std::string> lines) override {
    events.push_back("listing " + std::to_string(lines.size()) + " " + lines.back());
  }
  // The message kind is recorded as its integer value, and every message is answered with Ok.
  tesmir::Answer message(std::string_view text, tesmir::MessageKind kind, int buttons,
                         int picture) override {
    events.push_back("message " + std::to_string(static_cast<int>(kind)) + " " +
                     std::to_string(buttons) + " " + std::to_string(picture) + " " +
                     std::string(text));
    return tesmir::Answer::Ok;
  }
  // Every read is given an empty entry; end of input is never reported.
  std::optional<std::string> read_entry(std::string_view) override { return std::string(); }
  bool stop_requested() override { return false; }
};

class Orchestration : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps the folders of separate test processes apart. remove_all first clears
    // anything left over under the same name.
    dir_ = fs::temp_directory_path() / ("orchestration-" + std::to_string(getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Binary mode keeps the "\r\n" endings exactly as each case gives them.
  std::string write_source(const std::string& text) {
    std::ofstream(dir_ / "F_A_X", std::ios::binary) << text;
    return (dir_ / "F_A_X").string();
  }
  fs::path dir_;
};

// Both a nonexistent path and an empty path end with exit code 1, and nothing is created in the
// folder.
TEST_F(Orchestration, MissingSourceEndsWithExitCodeOneAndWritesNothing) {
  RecordingFrontend frontend;
  CommandLine line;
  line.source_path = (dir_ / "missing").string();
  EXPECT_EQ(execute(line, frontend), 1);
  EXPECT_TRUE(fs::is_empty(dir_));
  line.source_path.clear();
  EXPECT_EQ(execute(line, frontend), 1);
}

// The '?' on the third source line is the lexical case. The undeclared X on the second line is the
// semantic case, which adds a caption change before the listing. f_erreur.txt holds "2" and the
// line number, then the message text.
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
  // A fresh frontend for each case keeps the event lists apart.
  for (const Case& c : cases) {
    RecordingFrontend frontend;
    CommandLine line;
    line.source_path = write_source(c.source);
    line.simulate = true;
    line.language = tesmir::Language::English;
    // A failed compilation is reported, yet execute still returns 0.
    EXPECT_EQ(execute(line, frontend), 0);
    EXPECT_EQ(frontend.events, c.events);
    EXPECT_EQ(tesmir::read_file((dir_ / "f_erreur.txt").string()), c.outcome);
  }
}

// A planted link under an output name is replaced by a regular file: the run's writes never
// reach the file it points to.
TEST_F(Orchestration, OutputNamesThatAreLinksBecomeRegularFiles) {
  // Every planted link points at this file, and its content must still read "keep me" after the
  // run.
  const fs::path victim = dir_ / "victim.txt";
  fs::create_directories(dir_ / "run");
  const char* const names[] = {"Fcompil.vqd",    "Resultats.vqd", "donnees.vqd",
                               "simulation.vqd", "f_erreur.txt",  "$$$2.Tmp"};
  // The links are made before the target exists and start resolving once it is written on the next
  // line.
  for (const char* name : names) fs::create_symlink(victim, dir_ / "run" / name);
  std::ofstream(victim, std::ios::binary) << "keep me";
  // The main program writes 'x' and then calls P, which writes 'y'. Resultats.vqd must therefore
  // hold both lines in that order.
  std::ofstream(dir_ / "run" / "F_A_X", std::ios::binary)
      << "SOIT P UNE ACTION;\r\nDEBUT\r\n  ECRIRE('x');\r\n  APPEL P\r\nFIN\r\n"
         "ACTION P\r\nDEBUT\r\n  ECRIRE('y')\r\nFIN\r\n";
  RecordingFrontend frontend;
  CommandLine line;
  line.source_path = (dir_ / "run" / "F_A_X").string();
  line.simulate = true;
  EXPECT_EQ(execute(line, frontend), 0);
  EXPECT_EQ(tesmir::read_file(victim.string()), "keep me");
  // "$$$2.Tmp" is left out of this loop; it is checked separately below.
  for (const char* name :
       {"Fcompil.vqd", "Resultats.vqd", "donnees.vqd", "simulation.vqd", "f_erreur.txt"})
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / "run" / name))) << name;
  EXPECT_EQ(tesmir::read_file((dir_ / "run" / "Resultats.vqd").string()), "x \r\ny \r\n");
  EXPECT_EQ(tesmir::read_file((dir_ / "run" / "f_erreur.txt").string()), "1 0\r\nPas d'erreur");
  // The dump was written as a regular file, then removed after the normal end.
  EXPECT_FALSE(fs::exists(fs::symlink_status(dir_ / "run" / "$$$2.Tmp")));
}

// Memory stays bounded on any input: an endless source line is read only as far as the
// scanner looks (it is lexical error 7 there), and a data line longer than the memory budget
// allows is refused with run-time error 11 before it is read whole.
TEST_F(Orchestration, EndlessSourceLineIsLexicalError7) {
  // /dev/zero never ends, so the read returning at all shows it stops after kLineBufferSize bytes
  // of one unterminated line.
  const std::string zeros = read_source_file("/dev/zero");
  EXPECT_EQ(zeros, std::string(kLineBufferSize, '\0'));
  Compiler compiler(zeros, dir_.string() + "/");
  try {
    compiler.compile();
    ADD_FAILURE() << "compiled";
  } catch (const CompileError& error) {
    EXPECT_EQ(error.kind, ErrorKind::Lexical);
    EXPECT_EQ(error.number, 7);
  }
  // Only kLineBufferSize 'A' bytes come back, so the rest of the long line and the "DEBUT FIN"
  // line are never read.
  const std::string long_line = std::string(300, 'A') + "\nDEBUT FIN\n";
  std::ofstream(dir_ / "long", std::ios::binary) << long_line;
  EXPECT_EQ(read_source_file((dir_ / "long").string()), std::string(kLineBufferSize, 'A'));
  // A short file comes back byte for byte, trailing lone '\r' included.
  std::ofstream(dir_ / "short", std::ios::binary) << "DEBUT\r\nFIN\r";
  EXPECT_EQ(read_source_file((dir_ / "short").string()), "DEBUT\r\nFIN\r");
}

TEST_F(Orchestration, DataLineBeyondTheBudgetIsError11WithoutReadingItWhole) {
  // An 8 MiB entry, twice the 4 MiB memory budget set below.
  constexpr std::size_t kEntry = 8u << 20;
  const fs::path input = dir_ / "input";
  {
    std::ofstream in(input, std::ios::binary);
    in << "abc\n" << std::string(kEntry, 'x') << "\n";
  }
  // A raw descriptor is used so that its offset after the run shows how many bytes the run
  // consumed.
  const int fd = ::open(input.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  const int null = ::open("/dev/null", O_WRONLY);
  ConsoleFrontend frontend(fd, null, null);
  Compiler compiler("SOIT S UNE CHAINE;\nDEBUT\n  LIRE(S);\n  ECRIRE(S);\n  LIRE(S)\nFIN\n",
                    dir_.string() + "/");
  Program program = compiler.compile();
  RunOptions options;
  options.output_dir = dir_.string() + "/";
  options.memory_budget = 4u << 20;
  run(program, options, frontend);
  const off_t read_so_far = ::lseek(fd, 0, SEEK_CUR);
  ::close(fd);
  ::close(null);
  EXPECT_EQ(tesmir::read_file((dir_ / "f_erreur.txt").string()),
            "4 5\r\n**** Espace mémoire insuffisant !!!");
  // The data log holds the first entry and the second prompt, but none of the refused line.
  EXPECT_EQ(tesmir::read_file((dir_ / "donnees.vqd").string()),
            "Lecture du scalaire S : \r\nabc\r\nLecture du scalaire S : \r\n");
  // Fewer bytes consumed than the entry's length shows the line was refused before being read
  // whole.
  EXPECT_LT(read_so_far, static_cast<off_t>(kEntry));
}

}  // namespace
}  // namespace ormel
