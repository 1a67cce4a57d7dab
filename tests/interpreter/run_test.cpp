// Runs of hand-built programs: the ends the compiler never leads to, and the frontend's part.
#include "executer/interpreter/run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/fake_frontend.h"
#include "tests/support/files.h"

namespace ormel {
namespace {

namespace fs = std::filesystem;
using ormel::testing_support::slurp;
using tesmir::Language;
using testing_support::FakeFrontend;

// A program built by hand, module by module.
class Builder {
 public:
  // Module 1 is created up front, so each test starts with a module that quads and objects can be
  // added to without calling module() first.
  Builder() { module(1); }

  // Modules are numbered from 1: the list grows with empty modules until it holds n, so module(3)
  // on a fresh builder also creates module 2. A name is set only when one is given, so later
  // lookups keep an earlier name.
  Module& module(int n, std::string name = "") {
    while (static_cast<int>(p_.modules.size()) < n) p_.modules.emplace_back();
    if (!name.empty()) p_.module(n).name = std::move(name);
    return p_.module(n);
  }
  // A variable (or temporary) of a type at a cell; returns its object index.
  int var(int m, std::string_view type, int cell, std::string_view name = "", char kind = 'L') {
    ModuleTables& t = module(m).tables;
    // The record holds the kind, the 1-based start of the type text in the module's pool, its
    // length, and the cell. For example, after "E" the pool has size 1, so a following "S" starts
    // at 2 with length 1.
    t.objects.push_back({kind, static_cast<std::int32_t>(t.pool.size() + 1),
                         static_cast<std::int32_t>(type.size()), cell});
    t.pool += type;
    // The index is 1-based: it is the table size after the push, so the first object is 1.
    const int index = static_cast<int>(t.objects.size());
    // Only named objects enter the identifier tables; temporaries (kind 'X') are given no name in
    // these tests.
    if (!name.empty()) {
      t.ident_names.emplace_back(name);
      t.ident_objects.push_back(index);
    }
    // The zone must reach the highest cell used. A variable at cell 7 makes it at least 8, and a
    // later variable at cell 3 leaves it at 8.
    module(m).zone_length = std::max(module(m).zone_length, cell + 1);
    return index;
  }
  int number(int m, std::string text, std::string_view type = "E") {
    // The constant's rank is its 1-based place in the program-wide numeric table, which is shared
    // by every module; the third field records the module.
    p_.numeric_constants.push_back({std::move(text), 0, m});
    return constant(m, type, static_cast<int>(p_.numeric_constants.size()));
  }
  int string(int m, std::string text) {
    p_.string_constants.push_back({std::move(text), 0, m});
    return constant(m, "S", static_cast<int>(p_.string_constants.size()));
  }
  // A list's index is 1-based, like the object indexes.
  int list(int m, std::vector<ParamNode> nodes) {
    module(m).tables.lists.push_back(std::move(nodes));
    return static_cast<int>(module(m).tables.lists.size());
  }
  void quad(int m, int line, std::string_view op, int o1 = 0, int o2 = 0, int o3 = 0,
            std::uint8_t f1 = 1, std::uint8_t f2 = 1, std::uint8_t f3 = 1) {
    // The quad starts as OpCode::Unknown with its spelling taken from the text. Its flags default
    // to 1 unless a test gives others.
    Quad q{line, OpCode::Unknown, {}, o1, o2, o3, f1, f2, f3};
    q.set_spelling(op);
    module(m).tables.quads.push_back(std::move(q));
  }
  Program& program() { return p_; }

 private:
  // Constants are objects of kind 'C' whose last field holds the rank in a constant table instead
  // of a cell.
  int constant(int m, std::string_view type, int rank) {
    ModuleTables& t = module(m).tables;
    t.objects.push_back({'C', static_cast<std::int32_t>(t.pool.size() + 1),
                         static_cast<std::int32_t>(type.size()), rank});
    t.pool += type;
    return static_cast<int>(t.objects.size());
  }
  Program p_;
};

class RunTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep each test's directory apart. Removing it first stops
    // files left by an earlier run from passing the file checks.
    dir_ =
        fs::temp_directory_path() / ("tesmir-run-" + std::to_string(getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  void run_it(bool simulate = false, Language language = Language::French,
              std::uint64_t budget = 512ull << 20) {
    RunOptions o;
    o.simulate = simulate;
    o.language = language;
    // The output directory is given with a trailing slash.
    o.output_dir = dir_.string() + "/";
    o.memory_budget = budget;
    run(b.program(), o, frontend);
  }
  std::string file(const std::string& name) { return slurp(dir_ / name); }

  Builder b;
  FakeFrontend frontend;
  fs::path dir_;
};

TEST_F(RunTest, UnknownOperationEndsWithItsText) {
  const int x = b.var(1, "E", 3, "X");
  const int five = b.number(1, "5");
  const int l = b.list(1, {{x, 1}});
  b.quad(1, 2, "Aff", x, 0, five);
  b.quad(1, 3, "Ecrire", l, 1);
  b.quad(1, 4, "Bizarre");
  b.quad(1, 5, "Ecrire", l, 1);
  run_it(true, Language::English);
  EXPECT_EQ(file("f_erreur.txt"), "4 4\r\nUnknown operation :Bizarre");
  EXPECT_EQ(frontend.messages, std::vector<std::string>{"Unknown operation :Bizarre"});
  EXPECT_EQ(file("Resultats.vqd"), "5  \r\n");
  // The trace ends without a closing line.
  EXPECT_TRUE(file("simulation.vqd").ends_with("  35  \r\n"));
}

TEST_F(RunTest, CallOfAModuleThatDoesNotExistIsError7) {
  const int name = b.string(1, "NULLE");
  b.quad(1, 6, "Appel", name, 0, 0);
  run_it();
  EXPECT_EQ(file("f_erreur.txt"), "4 6\r\n**** Action inexistante !!!");
  EXPECT_EQ(file("Resultats.vqd"),
            "Erreur à l'éxécution : **** Action inexistante !!! ( Ligne 6 )\r\n");
  EXPECT_EQ(
      frontend.messages,
      std::vector<std::string>{"Erreur à l'éxécution : \r**** Action inexistante !!! ( Ligne 6 )"});
}

TEST_F(RunTest, StopRequestEndsLikeAnErrorWithoutMessageWindow) {
  // 1 X := 0; 2 loop: X := X + 1; Br 2
  const int x = b.var(1, "E", 3, "X");
  const int zero = b.number(1, "0");
  const int one = b.number(1, "1");
  b.quad(1, 3, "Aff", x, 0, zero);
  b.quad(1, 4, "+E", x, one, x);
  b.quad(1, 5, "Br", 2);
  frontend.stop_after = 1;  // the run looks once before its first step, then in the loop
  run_it(true, Language::Arabic);
  EXPECT_TRUE(frontend.messages.empty());
  EXPECT_EQ(file("f_erreur.txt"), "4 5\r\n* * * * تم إيقاف التشغيل !!!");
  EXPECT_EQ(file("Resultats.vqd"), "خطأ قيد التشغيل : * * * * تم إيقاف التشغيل !!! ( سطر 5 )\r\n");
  const std::string trace = file("simulation.vqd");
  EXPECT_NE(trace.find("  5 >>> خطأ قيد التشغيل ( سطر 5 ) : \r\n  5* * * * تم إيقاف التشغيل !!!\r\n"
                       "  5 ...... نهاية المحاكة مع الفشل .....\r\n"),
            std::string::npos);
}

TEST_F(RunTest, MemoryBudgetSpentIsError11AtTheCurrentLine) {
  const int s = b.var(1, "S", 3, "S");
  const int t = b.var(1, "S", 4, "", 'X');
  const int a = b.string(1, "abcdefgh");
  b.quad(1, 2, "Aff", s, 0, a);
  b.quad(1, 3, "+S", s, s, t);
  b.quad(1, 3, "Aff", s, 0, t);
  b.quad(1, 4, "Br", 2);
  run_it(false, Language::French, 1 << 20);
  EXPECT_EQ(file("f_erreur.txt"), "4 3\r\n**** Espace mémoire insuffisant !!!");
}

TEST_F(RunTest, DivisionOfTheSmallestIntegerByMinusOneWraps) {
  const int x = b.var(1, "E", 3, "X");
  const int y = b.var(1, "E", 4, "Y");
  const int q = b.var(1, "E", 5, "", 'X');
  const int r = b.var(1, "E", 6, "", 'X');
  const int big = b.number(1, "2147483648");  // wraps to the smallest integer
  const int minus_one = b.var(1, "E", 7, "", 'X');
  const int one = b.number(1, "1");
  const int l = b.list(1, {{q, 1}, {r, 1}});
  b.quad(1, 1, "Aff", x, 0, big);
  // -1 is built by negating the constant 1 into a temporary. Then 2147483648, which wraps to the
  // smallest integer, divided by -1 gives the smallest integer again and MOD gives 0, with no
  // error.
  b.quad(1, 1, "-U", one, 0, minus_one);
  b.quad(1, 1, "Aff", y, 0, minus_one);
  b.quad(1, 2, "/E", x, y, q);
  b.quad(1, 2, "MOD", x, y, r);
  b.quad(1, 2, "Ecrire", l, 2);
  run_it();
  EXPECT_EQ(file("Resultats.vqd"), "-2147483648  0  \r\n");
  EXPECT_EQ(file("f_erreur.txt"), "1 0\r\nPas d'erreur");
}

TEST_F(RunTest, NormalEndDeletesTheDumpsOfActionsOnly) {
  b.module(2, "P");
  b.quad(2, 9, "Proc", 0, 1, 2);
  b.quad(2, 9, "Ret");
  const int name = b.string(1, "P");
  b.quad(1, 2, "Appel", name, 0, 0);
  // Both dumps exist before the run. After a normal end, the file of module 2, an action, is gone,
  // while that of module 1 stays.
  for (const char* dump : {"$$$1.Tmp", "$$$2.Tmp"}) std::ofstream(dir_ / dump) << "x";
  run_it();
  EXPECT_TRUE(fs::exists(dir_ / "$$$1.Tmp"));
  EXPECT_FALSE(fs::exists(dir_ / "$$$2.Tmp"));
  EXPECT_EQ(frontend.messages, std::vector<std::string>{"Fin avec succès"});
}

TEST_F(RunTest, DatumRefusedWhenTheWindowIsClosed) {
  const int x = b.var(1, "S", 3, "X");
  const int l = b.list(1, {{x, 1}});
  b.quad(1, 8, "Lire", l, 1);
  run_it();  // no entry queued: the window was closed
  EXPECT_EQ(file("f_erreur.txt"), "4 8\r\nErreur dans une lecture");
  EXPECT_EQ(file("donnees.vqd"), "Lecture du scalaire X : \r\n");
}

// `S := S + x` appends to S's box in place only when that changes nothing else: not when the
// temporary is read again, not when S holds a constant's box.
TEST_F(RunTest, AppendInPlaceLeavesTemporariesAndConstantsTheirValues) {
  const int s = b.var(1, "S", 3, "S");
  const int t = b.var(1, "S", 4, "", 'X');
  const int u = b.var(1, "S", 5, "U");
  const int ab = b.string(1, "ab");
  const int name = b.string(1, "AJOUT");
  b.quad(1, 1, "Aff", s, 0, ab);
  b.quad(1, 2, "+S", s, ab, t);
  b.quad(1, 2, "Aff", s, 0, t);
  // Because U reads T again, appending in place to S would be wrong here. Both S and U must print
  // "abab".
  b.quad(1, 3, "Aff", u, 0, t);  // the temporary read a second time
  b.quad(1, 4, "Ecrire", b.list(1, {{s, 1}, {u, 1}}), 2);
  // A constant given straight to a formal parameter, which appends to it.
  b.module(2, "AJOUT");
  const int p = b.var(2, "S", 3, "P");
  const int pt = b.var(2, "S", 4, "", 'X');
  const int c = b.string(2, "c");
  b.quad(2, 9, "Proc", 1, b.list(2, {{p, 1}}), 2);
  b.quad(2, 10, "+S", p, c, pt);
  b.quad(2, 10, "Aff", p, 0, pt);
  b.quad(2, 11, "Ecrire", b.list(2, {{p, 1}}), 1);
  b.quad(2, 12, "Ret");
  const int args = b.list(1, {{ab, 1}});
  // The same constant is passed twice. The second call also prints "abc", not "abcc", and the last
  // Ecrire prints "ab", so the constant is never changed.
  b.quad(1, 5, "Appel", name, args, 1);
  b.quad(1, 6, "Appel", name, args, 1);
  b.quad(1, 7, "Ecrire", b.list(1, {{ab, 1}}), 1);
  for (const bool simulate : {false, true}) {
    SCOPED_TRACE(simulate);
    // The plain and the simulated runs must write the same files.
    run_it(simulate);
    EXPECT_EQ(file("f_erreur.txt"), "1 0\r\nPas d'erreur");
    EXPECT_EQ(file("Resultats.vqd"), "abab  abab  \r\nabc  \r\nabc  \r\nab \r\n");
  }
}

// An operation stores straight into the variable of the store after it only when that changes
// nothing else: not when the temporary is read again, not when a jump lands on the store.
TEST_F(RunTest, OperationAndStoreStayApartWhenTheTemporaryOrTheStoreIsReachedElsewhere) {
  const int x = b.var(1, "E", 3, "X");
  const int t = b.var(1, "E", 4, "", 'X');
  const int y = b.var(1, "E", 5, "Y");
  const int t2 = b.var(1, "E", 6, "", 'X');
  const int c = b.var(1, "B", 7, "", 'X');
  const int z = b.var(1, "E", 8, "Z");
  const int zero = b.number(1, "0");
  const int one = b.number(1, "1");
  const int two = b.number(1, "2");
  const int three = b.number(1, "3");
  const int seven = b.number(1, "7");
  b.quad(1, 1, "+E", two, three, t);
  b.quad(1, 1, "Aff", x, 0, t);
  b.quad(1, 2, "Aff", y, 0, t);  // the temporary read a second time
  b.quad(1, 3, "Ecrire", b.list(1, {{x, 1}, {y, 1}}), 2);
  // The quads are numbered 1 to 11, and the last one branches to 6 while X < 7. Trace: X=5 gives
  // Z=6, which is printed, then Z=0 and X=6. Since 6 < 7, the jump goes to quad 6, which must
  // store the kept T2 (6) again, so 6 is printed a second time. Then X=7 leads to quad 12, past
  // the end.
  b.quad(1, 4, "+E", x, one, t2);
  b.quad(1, 4, "Aff", z, 0, t2);  // quadruple 6: the jump below lands here
  b.quad(1, 5, "Ecrire", b.list(1, {{z, 1}}), 1);
  b.quad(1, 6, "Aff", z, 0, zero);
  b.quad(1, 7, "+E", x, one, x);
  b.quad(1, 8, "<", x, seven, c);
  b.quad(1, 8, "B", c, 6, 12);
  for (const bool simulate : {false, true}) {
    SCOPED_TRACE(simulate);
    run_it(simulate);
    EXPECT_EQ(file("f_erreur.txt"), "1 0\r\nPas d'erreur");
    EXPECT_EQ(file("Resultats.vqd"), "5  5  \r\n6  \r\n6  \r\n");
  }
}

TEST_F(RunTest, OperandsOutsideTheTablesNeverCrash) {
  // Object indexes and jump targets out of range, as a broken table would hold them.
  const int x = b.var(1, "E", 3, "X");
  b.quad(1, 1, "Aff", 250, 0, x);
  b.quad(1, 2, "+E", 0, -3, 999);
  b.quad(1, 3, "Br", 77);
  run_it();
  EXPECT_EQ(
      file("f_erreur.txt"),
      "4 1\r\n**** Expression non calculable $ ( Abscence d'initialisation de variables ) !!!");
}

}  // namespace
}  // namespace ormel
