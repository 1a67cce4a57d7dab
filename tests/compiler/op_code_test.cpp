// The table of operations: every code has its own spelling and reads back to itself.
#include "executer/compiler/op_code.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "executer/compiler/program.h"

namespace ormel {
namespace {

TEST(OpCodes, EveryCodeRoundTripsThroughItsSpelling) {
  std::set<std::string_view> seen;
  // The loop stops one short of kOpCodeCount; OpCode::Unknown is checked separately and must have
  // an empty spelling.
  for (int i = 0; i < kOpCodeCount - 1; ++i) {
    const auto code = static_cast<OpCode>(i);
    const std::string_view spelling = op_code_text(code);
    SCOPED_TRACE(std::string(spelling));
    EXPECT_FALSE(spelling.empty());
    // insert returns false for a spelling already seen, so two codes sharing one spelling fail
    // here.
    EXPECT_TRUE(seen.insert(spelling).second) << "spelling used twice";
    EXPECT_EQ(op_code_of(spelling), code);
  }
  EXPECT_EQ(op_code_text(OpCode::Unknown), "");
}

TEST(OpCodes, SpellingsAreExact) {
  EXPECT_EQ(op_code_of("Aff"), OpCode::Aff);
  EXPECT_EQ(op_code_of(":="), OpCode::Init);
  EXPECT_EQ(op_code_of("^="), OpCode::NotEq);
  EXPECT_EQ(op_code_of("CREER_ARM"), OpCode::CreerArm);
  // Lookup is exact: wrong case, a trailing blank, a prefix or the empty string all give Unknown.
  for (std::string_view unknown : {"", "aff", "AFF", "Aff ", "Bizarre", "CREER_"})
    EXPECT_EQ(op_code_of(unknown), OpCode::Unknown) << unknown;
}

TEST(OpCodes, QuadKeepsTheSpellingOfAnUnknownOp) {
  Quad q;
  // A known spelling sets op and reads back as given. An unknown spelling sets Unknown, yet
  // spelling() still returns the text that was set.
  q.set_spelling("Empiler");
  EXPECT_EQ(q.op, OpCode::Empiler);
  EXPECT_EQ(q.spelling(), "Empiler");
  q.set_spelling("Bizarre");
  EXPECT_EQ(q.op, OpCode::Unknown);
  EXPECT_EQ(q.spelling(), "Bizarre");
  // Setting "Fd" after an unknown spelling must leave a Quad equal to one set to "Fd" directly, so
  // the earlier text does not linger in the comparison.
  Quad known, same;
  known.set_spelling("Bizarre");
  known.set_spelling("Fd");
  same.set_spelling("Fd");
  EXPECT_EQ(known, same);
}

}  // namespace
}  // namespace ormel
