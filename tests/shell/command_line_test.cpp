/*
 * Checks how parse_command_line reads its five positional parameters and the options after them.
 * It also checks the caption screen_caption picks for each mode and language, and how
 * split_message cuts a message into three parts.
 */
#include "executer/shell/command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "executer/shell/message_text.h"
#include "executer/shell/orchestration.h"

namespace ormel {
namespace {

using tesmir::Language;

// Takes views, so each test can pass a braced list of literals.
CommandLine parse(std::vector<std::string_view> args) {
  return parse_command_line(args);
}

// The second parameter sets simulate and the third sets unlimited, each only when it is "V". "Ar"
// selects Arabic and "An" English. output_dir is the source path up to and including its last '/',
// or empty when it has none.
TEST(CommandLine, FivePositionalParameters) {
  CommandLine c = parse({"/root/Qv_Tmp/F_A_X", "V", "F", "1000", "Ar"});
  EXPECT_EQ(c.source_path, "/root/Qv_Tmp/F_A_X");
  EXPECT_EQ(c.output_dir(), "/root/Qv_Tmp/");
  EXPECT_TRUE(c.simulate);
  EXPECT_FALSE(c.unlimited);
  EXPECT_EQ(c.limit, "1000");
  EXPECT_EQ(c.language, Language::Arabic);
  EXPECT_FALSE(c.console);

  c = parse({"F_A_X", "F", "V", "2", "An", "--console", "--dump-quads"});
  EXPECT_EQ(c.output_dir(), "");
  EXPECT_FALSE(c.simulate);
  EXPECT_TRUE(c.unlimited);
  EXPECT_EQ(c.language, Language::English);
  EXPECT_TRUE(c.console);
  EXPECT_TRUE(c.dump_quads);
}

// Only an exact "V" counts, so "v" and "VV" leave both flags false. An empty list leaves every
// string parameter empty and falls back to French.
TEST(CommandLine, ComparisonsAreExactAndMissingParametersAreEmpty) {
  CommandLine c = parse({"a/b", "v", "VV", "", "fr"});
  EXPECT_FALSE(c.simulate);
  EXPECT_FALSE(c.unlimited);
  EXPECT_EQ(c.language, Language::French);  // unknown code reads as French

  c = parse({});
  EXPECT_EQ(c.source_path, "");
  EXPECT_FALSE(c.simulate);
  EXPECT_EQ(c.limit, "");
  EXPECT_EQ(c.language, Language::French);
}

TEST(ScreenCaption, ByModeAndLanguage) {
  EXPECT_EQ(screen_caption(false, Language::French), "Ecran d'exécution");
  EXPECT_EQ(screen_caption(false, Language::English), "Running screen");
  EXPECT_EQ(screen_caption(false, Language::Arabic), "شاشة التشغيل");
  EXPECT_EQ(screen_caption(true, Language::French), "Ecran de simulation");
  EXPECT_EQ(screen_caption(true, Language::English), "Simulation screen");
  EXPECT_EQ(screen_caption(true, Language::Arabic), "شاشة المحاكاة");
}

// The first '\r' ends the first part, and the first '$' after it ends the second. Any later '\r'
// or '$' stays in the text. With no '\r', the whole message is the first part, '$' included.
TEST(MessageText, SplitsOnFirstCarriageReturnThenDollar) {
  MessageLines m = split_message(
      "Erreur à la compilation : \r** Identificateur  erroné  dans $ une liste d'identificateurs");
  EXPECT_EQ(m.first, "Erreur à la compilation : ");
  EXPECT_EQ(m.second, "** Identificateur  erroné  dans ");
  EXPECT_EQ(m.third, " une liste d'identificateurs");

  m = split_message("no return $ here");
  EXPECT_EQ(m.first, "no return $ here");
  EXPECT_EQ(m.second, "");

  // Tracing "a\rb\rc $ d $ e": the first part is "a", the second "b\rc ", and the third " d $ e".
  m = split_message("a\rb\rc $ d $ e");
  EXPECT_EQ(m.second, "b\rc ");
  EXPECT_EQ(m.third, " d $ e");
}

}  // namespace
}  // namespace ormel
