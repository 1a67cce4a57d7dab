/*
 * Tests TraceReplay, which replays a recorded simulation trace step by step and writes each step's
 * text into a step file. Each trace line starts with a three-character line field. Every test
 * builds a replay over a golden trace or a hand-written one and calls open() before stepping. It
 * then checks the source line, the end flag and the step file after next_step, leave_loop,
 * leave_action and stop. line_field and without_line_field are also checked on their own. The
 * fixture gives each test a scratch folder named after the test, so step files never mix between
 * tests.
 */
#include "editor/conversion/trace_replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/io_error.h"
#include "tests/support/child_process.h"

namespace tesmir::conversion {
namespace {

namespace fs = std::filesystem;
using ormel::testing_support::ScratchFolder;
using ormel::testing_support::slurp;
using ormel::testing_support::spit;

// The border line of a variable box as the expected step files show it: 25 spaces, then the frame,
// ending in CRLF like every trace line.
const std::string kBox = std::string(25, ' ') + "+------------+\r\n";

// Builds the three lines of one variable box. The name is right-aligned to 20 columns, followed by
// five spaces and a bar; the value is right-aligned in 12 columns and closed by a bar. For
// example, box("K", "0") gives 19 spaces, K, "     |", 11 spaces, 0 and "|" between two kBox
// lines. Names must fit in 20 characters and values in 12 for the padding counts.
std::string box(std::string_view name, std::string_view value) {
  std::string line(20 - name.size(), ' ');
  line += name;
  line += "     |";
  line += std::string(12 - value.size(), ' ');
  line += value;
  line += "|\r\n";
  return kBox + line + kBox;
}

class Replay : public testing::Test {
 protected:
  // Reads the case's expected/simulation.vqd from the golden tree and writes steps to this test's
  // Sim.vqd. Nothing happens until open() is called.
  TraceReplay golden(const std::string& case_name, Language language) {
    return TraceReplay(
        std::string(TESMIR_GOLDEN_DIR) + "/" + case_name + "/expected/simulation.vqd", step_path(),
        language);
  }
  std::string step_path() const { return folder_ / "Sim.vqd"; }
  std::string step_file() const { return slurp(step_path()); }
  // Named after the running test, so each test gets its own folder and its own step file.
  ScratchFolder folder_{testing::UnitTest::GetInstance()->current_test_info()->name()};
};

TEST_F(Replay, StepsLoopExitsAndActionExitInEnglish) {
  TraceReplay replay = golden("interpreter/loops_limit2_en", Language::English);
  // Writing "stale" first shows that open() empties an existing step file rather than leaving its
  // old text.
  spit(step_path(), "stale");
  replay.open();
  EXPECT_EQ(step_file(), "");
  // After open(), step_line already names the first step's line (7), although nothing has been
  // shown yet.
  EXPECT_EQ(replay.step_line(), 7);

  ReplayOutcome o = replay.next_step();
  EXPECT_EQ(o.source_line, 7);
  EXPECT_TRUE(o.step_file_written);
  EXPECT_FALSE(o.end_reached);
  EXPECT_EQ(step_file(), box("K", "0"));

  o = replay.next_step();  // one statement, five lines
  EXPECT_EQ(o.source_line, 8);
  EXPECT_EQ(step_file(), " +++ \"FOR\" loop\r\n --- Iteration --- \r\n" + box("I", "1"));
  EXPECT_EQ(replay.next_step().source_line, 9);
  EXPECT_EQ(replay.next_step().source_line, 10);
  // The step file holds only the latest step: each call replaces its contents rather than
  // appending to them.
  EXPECT_EQ(step_file(), " +++ \"WHILE\" loop \r\n --- Iteration --- \r\n");

  // Inside the WHILE of the FOR: leaving the loop stops at the inner loop's exit.
  o = replay.leave_loop();
  EXPECT_EQ(o.source_line, 14);
  EXPECT_FALSE(o.end_reached);
  // Everything passed on the way to the exit lands in one write: the boxes of J and K, then the
  // exit marker of the inner loop.
  EXPECT_EQ(step_file(), box("J", "1") + box("K", "1") + " +++ Exit loop \"WHILE\" \r\n");
  EXPECT_EQ(replay.step_line(), 14);

  // The action called on line 15 returns on line 28; the run goes on with the FOR on line 8.
  o = replay.leave_action();
  EXPECT_EQ(o.source_line, 8);
  const std::string shown = step_file();
  // The passage through the procedure is long, so only its opening (the If condition and the call)
  // and its closing (last box and end marker) are checked.
  EXPECT_TRUE(shown.starts_with(" +++ \"If\" Condition \r\n >>> Running procedure P\r\n")) << shown;
  EXPECT_TRUE(shown.ends_with(box("N", "3") + " <<< End procedure P\r\n")) << shown;
  EXPECT_EQ(replay.next_step().source_line, 8);
  EXPECT_EQ(step_file(), " --- Iteration --- \r\n" + box("I", "2"));
}

TEST_F(Replay, ClosingLineIsNeverShown) {
  TraceReplay replay = golden("interpreter/loops_limit2_en", Language::English);
  replay.open();
  ReplayOutcome o;
  int steps = 0;
  // Steps until the end, capped at 1000 so a replay that never ends fails instead of hanging.
  do {
    o = replay.next_step();
    ++steps;
    EXPECT_EQ(step_file().find("End simulation"), std::string::npos);
  } while (!o.end_reached && steps < 1000);
  EXPECT_TRUE(o.end_reached);
  EXPECT_EQ(o.source_line, 17);
  const std::string kLastStep =
      "Writing a scalar I : \r\n4  \r\nWriting a scalar J : \r\n3  \r\n"
      "Writing a scalar K : \r\n16  \r\n";
  EXPECT_EQ(step_file(), kLastStep);
  // At the end every command only repeats the end message.
  for (ReplayOutcome again : {replay.next_step(), replay.leave_loop(), replay.leave_action()}) {
    EXPECT_TRUE(again.end_reached);
    EXPECT_FALSE(again.source_line);
    EXPECT_FALSE(again.step_file_written);
  }
  EXPECT_EQ(step_file(), kLastStep);
}

TEST_F(Replay, ActionExitInFrenchAndRestart) {
  TraceReplay replay = golden("interpreter/calls_fr", Language::French);
  replay.open();
  replay.next_step();
  replay.next_step();
  ReplayOutcome o = replay.next_step();  // the call on line 13
  EXPECT_EQ(o.source_line, 13);
  EXPECT_EQ(step_file(), " >>> Exécution du module ECHANGER\r\n");
  o = replay.leave_action();
  EXPECT_EQ(o.source_line, 14);
  EXPECT_EQ(step_file(),
            box("T", "1") + box("A", "2") + box("B", "1") + " <<< Fin module ECHANGER\r\n");
  replay.open();  // restart
  EXPECT_EQ(step_file(), "");
  EXPECT_EQ(replay.next_step().source_line, 11);
  EXPECT_EQ(step_file(), box("X", "1"));
}

TEST_F(Replay, StopThenStep) {
  TraceReplay replay = golden("interpreter/calls_fr", Language::French);
  replay.open();
  replay.next_step();
  const std::string before = step_file();
  // stop() jumps to the end. A following next_step reports the end without touching the step file.
  replay.stop();
  EXPECT_TRUE(replay.at_end());
  const ReplayOutcome o = replay.next_step();
  EXPECT_TRUE(o.end_reached);
  EXPECT_FALSE(o.source_line);
  EXPECT_EQ(step_file(), before);
  replay.open();  // restart after stop replays from the start
  EXPECT_EQ(replay.next_step().source_line, 11);
}

// The line field is exactly three characters. So "1000x" reads as field 100 with rest "0x", and
// 1000x, 1000y and 1001z all share field 100 and form one step. "999 a" is its own step with rest
// " a". The closing "  0" line follows the field-100 step, so that step already reports the end.
TEST_F(Replay, LineFieldsOfFourDigitsGroupByTheirFirstThree) {
  spit(folder_ / "simulation.vqd",
       "999 a\r\n1000x\r\n1000y\r\n1001z\r\n  0 ...... End simulation with success .....\r\n");
  TraceReplay replay(folder_ / "simulation.vqd", step_path(), Language::French);
  replay.open();
  EXPECT_EQ(replay.next_step().source_line, 999);
  EXPECT_EQ(step_file(), " a\r\n");
  const ReplayOutcome o = replay.next_step();
  EXPECT_EQ(o.source_line, 100);
  EXPECT_TRUE(o.end_reached);
  EXPECT_EQ(step_file(), "0x\r\n0y\r\n1z\r\n");
}

// Cases: "  7 x" gives 7 and " x". " 1a b" gives 0, because " 1a" is not a number, with rest " b".
// "-12 x" gives 0, so a sign is not accepted. Inputs shorter than three characters give 0 and an
// empty rest. The four-letter Arabic word keeps only its last letter, so the field counts
// characters, not bytes.
TEST_F(Replay, LineFields) {
  const struct {
    std::string_view line;
    int field;
    std::string_view rest;
  } cases[] = {
      {"  7 x", 7, " x"}, {" 12y", 12, "y"},      {"123", 123, ""},
      {"1000", 100, "0"}, {"abc", 0, ""},         {" 1a b", 0, " b"},
      {"", 0, ""},        {"  ", 0, ""},          {"-12 x", 0, " x"},
      {"ابتث", 0, "ث"},   {"\xFF\xFE 7", 0, "7"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TraceReplay::line_field(c.line), c.field) << c.line;
    EXPECT_EQ(TraceReplay::without_line_field(c.line), c.rest) << c.line;
  }
}

TEST_F(Replay, GarbledAndShortTraces) {
  // A non-numeric field counts as 0; a trace cut in the middle of a step ends there.
  spit(folder_ / "simulation.vqd", "xx a\r\n  5 b\r\n  5 c");
  TraceReplay replay(folder_ / "simulation.vqd", step_path(), Language::French);
  replay.open();
  EXPECT_EQ(replay.next_step().source_line, 0);
  EXPECT_EQ(step_file(), "a\r\n");
  const ReplayOutcome o = replay.next_step();
  EXPECT_EQ(o.source_line, 5);
  EXPECT_TRUE(o.end_reached);
  EXPECT_EQ(step_file(), " b\r\n");

  spit(folder_ / "empty.vqd", "");
  TraceReplay empty(folder_ / "empty.vqd", step_path(), Language::French);
  // Opening this replay empties the same Sim.vqd the previous replay wrote, so the empty result
  // below shows this replay wrote nothing.
  empty.open();
  const ReplayOutcome nothing = empty.next_step();
  EXPECT_TRUE(nothing.end_reached);
  EXPECT_FALSE(nothing.source_line);  // line 0 is never selected
  EXPECT_EQ(step_file(), "");

  spit(folder_ / "closing_only.vqd", "  0 ...... Fin simulation avec succés .....\r\n");
  TraceReplay closing(folder_ / "closing_only.vqd", step_path(), Language::French);
  closing.open();
  // A trace holding only the closing line gives leave_loop no source line and leaves the replay at
  // its end.
  EXPECT_FALSE(closing.leave_loop().source_line);
  EXPECT_TRUE(closing.at_end());

  // A leave command that finds no exit shows everything up to the end.
  spit(folder_ / "no_exit.vqd", "  1 a\r\n  2 b\r\n  0 end\r\n");
  TraceReplay no_exit(folder_ / "no_exit.vqd", step_path(), Language::English);
  no_exit.open();
  const ReplayOutcome left = no_exit.leave_loop();
  EXPECT_TRUE(left.end_reached);
  EXPECT_EQ(left.source_line, 1);
  EXPECT_EQ(step_file(), " a\r\n b\r\n");
}

// When open() throws IoError, later commands still just report the end, and no step file is
// created.
TEST_F(Replay, MissingTrace) {
  TraceReplay replay(folder_ / "missing.vqd", step_path(), Language::Arabic);
  EXPECT_THROW(replay.open(), IoError);
  EXPECT_TRUE(replay.next_step().end_reached);
  EXPECT_TRUE(replay.leave_action().end_reached);
  EXPECT_FALSE(fs::exists(step_path()));
}

}  // namespace
}  // namespace tesmir::conversion
