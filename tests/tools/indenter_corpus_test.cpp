// The indenter's invariants on every algorithm of the corpora that compiles: the result
// compiles to the same quadruples apart from their lines, holds the same scanner tokens and the
// same comments at the same kind of place, keeps every line short enough for the scanner, has
// keywords in the case asked for, and indenting it again changes nothing.
#include <gtest/gtest.h>

#include "executer/compiler/listing.h"
#include "executer/compiler/quad_listing.h"
#include "executer/compiler/scanner.h"
#include "tool_process.h"
#include "tools/indenter/indenter.h"

namespace tools_test {
namespace {

using ormel::Tok;
using ormel::indent::LayoutOptions;

// The scanner's own view: token codes and texts (words upper-cased, numbers without zeros).
std::vector<std::pair<Tok, std::string>> scanner_tokens(std::string_view source) {
  const ormel::ScratchFolder scratch;
  ormel::Listing listing(scratch.path());
  ormel::Scanner scanner(source, listing);
  std::vector<std::pair<Tok, std::string>> tokens;
  do {
    scanner.next_token();
    tokens.emplace_back(scanner.token(), scanner.text());
  } while (scanner.token() != Tok::End);
  return tokens;
}

// The quadruples of every module without their line column.
std::string quads_apart_from_lines(const ormel::Program& program) {
  std::istringstream in(ormel::format_quads(program));
  std::string out;
  for (std::string line; std::getline(in, line);)
    out += (line.rfind("module", 0) == 0 ? line : line.substr(0, 3) + line.substr(8)) + "\n";
  return out;
}

std::vector<std::string> keyword_spellings(const ormel::indent::SourceText& text) {
  std::vector<std::string> words;
  for (const auto& t : text.tokens)
    if (t.keyword) words.push_back(t.text);
  return words;
}

struct Options {
  const char* name;
  LayoutOptions layout;
};

constexpr Options kOptions[] = {
    {"step3_upper", {3, true}}, {"step0_lower", {0, false}}, {"step12_upper", {12, true}}};

class Invariants : public testing::TestWithParam<CorpusCase> {};

TEST_P(Invariants, HoldForEveryLayout) {
  const std::string source = slurp(GetParam().algorithm);
  const auto before = ormel::check_compile(source, tesmir::Language::French);
  if (!before.program) {
    // Nothing to lay out: the compilation's own verdict, and no text.
    const auto outcome = ormel::indent::indent_algorithm(source, {}, tesmir::Language::French);
    EXPECT_FALSE(outcome.text);
    EXPECT_EQ(outcome.verdict, before.verdict);
    return;
  }
  const auto text_before = ormel::indent::read_source_text(source);
  ASSERT_TRUE(text_before);

  for (const Options& options : kOptions) {
    SCOPED_TRACE(options.name);
    const auto outcome =
        ormel::indent::indent_algorithm(source, options.layout, tesmir::Language::French);
    ASSERT_TRUE(outcome.text) << outcome.verdict.message;
    EXPECT_EQ(outcome.verdict, ormel::success_verdict());
    const std::string& text = *outcome.text;

    const auto after = ormel::check_compile(text, tesmir::Language::French);
    ASSERT_TRUE(after.program) << after.verdict.message << " line " << after.verdict.line << "\n"
                               << text;
    EXPECT_EQ(quads_apart_from_lines(*after.program), quads_apart_from_lines(*before.program));
    EXPECT_EQ(scanner_tokens(text), scanner_tokens(source));

    const auto text_after = ormel::indent::read_source_text(text);
    ASSERT_TRUE(text_after);
    ASSERT_EQ(text_after->tokens.size(), text_before->tokens.size());
    for (size_t i = 0; i < text_before->tokens.size(); ++i)
      EXPECT_EQ(text_after->tokens[i].comments_before, text_before->tokens[i].comments_before)
          << "comments before token " << i;
    EXPECT_EQ(text_after->tail, text_before->tail);
    for (const std::string& word : keyword_spellings(*text_after))
      for (char c : word)
        EXPECT_TRUE(options.layout.upper_keywords ? !(c >= 'a' && c <= 'z')
                                                  : !(c >= 'A' && c <= 'Z'))
            << word;

    const std::string laid_out = text.substr(0, text.size() - text_after->tail.size());
    std::istringstream lines(laid_out);
    for (std::string line; std::getline(lines, line);)
      EXPECT_LE(line.size(), ormel::indent::kMaxLayoutLine + 1u) << line;  // + its CR

    const auto again =
        ormel::indent::indent_algorithm(text, options.layout, tesmir::Language::French);
    ASSERT_TRUE(again.text);
    EXPECT_EQ(*again.text, text) << "indenting twice differs";
  }
}

INSTANTIATE_TEST_SUITE_P(Corpus, Invariants, testing::ValuesIn(corpus(true, true)),
                         [](const testing::TestParamInfo<CorpusCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace tools_test
