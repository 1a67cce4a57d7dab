// Dump files: exact bytes, the moments they are written, and reading them back.
#include "executer/compiler/dump.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/text_file.h"
#include "tests/support/compile_helper.h"

namespace ormel {
namespace {

namespace fs = std::filesystem;
using testing_support::compile_in;
using testing_support::TempDir;

// The main module declares G and action P and calls P(G). P declares X, adds 1 to it into G and
// writes G with a string, so the compile yields two modules, with Proc, +E, Aff, Ecrire and Ret
// quads for P.
const char* const kSource =
    "SOIT G UN ENTIER; P UNE ACTION;\n"
    "DEBUT APPEL P(G) FIN\n"
    "ACTION P(X)\n"
    "SOIT X UN ENTIER;\n"
    "DEBUT\n"
    "G := X + 1;\n"
    "ECRIRE(G, 'ok')\n"
    "FIN\n";

// Compares module 2's dump byte for byte. Each section starts with its count and a heading, and
// every line ends in CRLF. Each quad takes two lines: its spelling, then its three operands, each
// followed by a V or F flag, and last the source line.
TEST(Dump, GoldenBytesOfAnAction) {
  TempDir dir;
  const auto outcome = compile_in(dir.dir(), kSource);
  ASSERT_FALSE(outcome.error);
  const std::string expected =
      "5  Longueur Zone De Donn\xE2\x80\x9A"
      "es \r\n"
      "4  Pteurtabob\r\n"
      "L 1  1   3\r\n"
      "C 1  1   1\r\n"
      "X 1  1   4\r\n"
      "C 2  1   2\r\n"
      "ES\r\n"
      "5  Pteurquad\r\n"
      "Proc\r\n"
      "1 V         1 V         2 V    2\r\n"
      "+E\r\n"
      "1 V         2 V         3 V    6\r\n"
      "Aff\r\n"
      "1 F         0 V         3 V    6\r\n"
      "Ecrire\r\n"
      "2 V         2 V         0 V    7\r\n"
      "Ret\r\n"
      "0 V         0 V         0 V    7\r\n"
      "1  Toptabidf\r\n"
      "X\r\n"
      "1\r\n"
      "2  Pteurtabcomp\r\n"
      "1 V \r\n"
      "1 F 4 V \r\n";
  EXPECT_EQ(tesmir::read_file(dump_path(dir.dir(), 2)), expected);
  // When actions follow it, the main module gets no dump file; only the main-only source in the
  // next test writes file 1.
  EXPECT_FALSE(fs::exists(dump_path(dir.dir(), 1)));
}

// The text stops inside Q's body, so each block below decides whether Q ends cleanly or with an
// error.
TEST(Dump, WrittenWhenTheSharedTablesChangeHandsAndAtTheEnd) {
  const std::string three_modules =
      "SOIT P, Q DES ACTIONS;\nDEBUT FIN\nACTION P DEBUT FIN\nACTION Q DEBUT ";
  {
    TempDir dir;
    ASSERT_FALSE(compile_in(dir.dir(), three_modules + "FIN\n").error);
    EXPECT_FALSE(fs::exists(dump_path(dir.dir(), 1)));
    EXPECT_TRUE(fs::exists(dump_path(dir.dir(), 2)));
    EXPECT_TRUE(fs::exists(dump_path(dir.dir(), 3)));
  }
  {
    // An error in Q's body: P was dumped when Q began, Q never is.
    TempDir dir;
    // A stray number before FIN makes Q fail. P's file 2 already exists by then, but file 3 never
    // appears.
    ASSERT_TRUE(compile_in(dir.dir(), three_modules + "5 FIN\n").error);
    EXPECT_TRUE(fs::exists(dump_path(dir.dir(), 2)));
    EXPECT_FALSE(fs::exists(dump_path(dir.dir(), 3)));
  }
  {
    // Only a main algorithm: its own dump.
    TempDir dir;
    ASSERT_FALSE(compile_in(dir.dir(), "DEBUT FIN\n").error);
    EXPECT_TRUE(fs::exists(dump_path(dir.dir(), 1)));
    // With nothing declared, the first number is 3 and every other count is zero. The object
    // section leaves one empty line before the quad heading.
    EXPECT_EQ(tesmir::read_file(dump_path(dir.dir(), 1)),
              "3  Longueur Zone De Donn\xE2\x80\x9A"
              "es \r\n0  Pteurtabob\r\n\r\n0  Pteurquad\r\n0  Toptabidf\r\n0  Pteurtabcomp\r\n");
  }
}

TEST(Dump, RoundTripsEveryModule) {
  // Long type strings push type starts past two digits.
  std::string fields = "ENTIER";
  // Adds 110 fields after ENTIER: CHAINE on a new line at every twelfth (9 of them) and CAR
  // otherwise. This makes the type strings long enough that the second object's type starts past
  // 99, which the assertion below checks.
  for (int i = 0; i < 110; ++i) fields += i % 12 == 11 ? ",\nCHAINE" : ", CAR";
  const std::string source =
      "SOIT S UNE STRUCTURE(" + fields +
      ");\nL UNE LISTE DE ENTIER; T UN TABLEAU(2, 3) DE LISTE; F UNE FONCTION(ENTIER);\n"
      "DEBUT L := NIL; AFF_ELEMENT(T[1, 2], L); S := S FIN\n"
      "FONCTION F(A, B) : ENTIER SOIT A, B DES ENTIERS;\n"
      "DEBUT SI A > B : F := F(B, A) SINON F := A * B FSI; L := SUIVANT(L) FIN\n";
  TempDir dir;
  const auto outcome = compile_in(dir.dir(), source);
  ASSERT_FALSE(outcome.error) << outcome.error->number;
  ASSERT_GT(outcome.program->module(1).tables.object(2).type_start, 99);
  // Formatting and then parsing must give back both the zone length and the whole tables, for the
  // main module and for function F.
  for (int m = 1; m <= 2; ++m) {
    const Module& module = outcome.program->module(m);
    const ModuleDump dump = parse_dump(format_dump(module));
    EXPECT_EQ(dump.zone_length, module.zone_length);
    EXPECT_EQ(dump.tables, module.tables) << "module " << m;
  }
  // The file written during compilation must parse to the same tables as module 2 held in memory.
  const ModuleDump from_file = read_dump(dir.dir(), 2);
  EXPECT_EQ(from_file.tables, outcome.program->module(2).tables);
}

TEST(Dump, ListLineAndGlobalFlagsParse) {
  const ModuleDump dump = parse_dump(
      "7  Longueur Zone De Donn\xE2\x80\x9A"
      "es \r\n0  Pteurtabob\r\n\r\n1  Pteurquad\r\nAff\r\n4 F         0 V         7 V   12\r\n"
      "0  Toptabidf\r\n1  Pteurtabcomp\r\n4 V 7 F \r\n");
  EXPECT_EQ(dump.zone_length, 7);
  ASSERT_EQ(dump.tables.quads.size(), 1u);
  EXPECT_EQ(dump.tables.quad(1).f1, 0);
  EXPECT_EQ(dump.tables.quad(1).o3, 7);
  EXPECT_EQ(dump.tables.quad(1).line, 12);
  // In operand flags and in list entries, V reads as 1 and F as 0, so "4 V 7 F" gives the pairs
  // {4, 1} and {7, 0}.
  EXPECT_EQ(dump.tables.list(1), (ParamList{{4, 1}, {7, 0}}));
}

TEST(Dump, ShortOrMalformedDumpsAreRefused) {
  // Each of these throws DumpFormatError rather than yielding a partial dump: a count larger than
  // the rows that follow it, a first line that is not a number, and a count of 999 with nothing
  // after it.
  EXPECT_THROW(parse_dump("3  Longueur\r\n2  Pteurtabob\r\nL 1  1   3\r\n"), DumpFormatError);
  EXPECT_THROW(parse_dump("x\r\n"), DumpFormatError);
  EXPECT_THROW(parse_dump("3\r\n999  Pteurtabob\r\n"), DumpFormatError);
}

}  // namespace
}  // namespace ormel
