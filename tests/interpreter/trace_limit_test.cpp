// simulation.vqd never grows past its limit: the run writes one last line saying that the
// trace stops there, writes no more trace, and goes on to its end.
#include <gtest/gtest.h>

#include <string>

#include "executer/interpreter/output_files.h"
#include "tests/support/run_algorithm.h"

namespace ormel {
namespace {

// Pushing and popping redraws the whole stack at every step: the trace grows much faster than
// the count of values.
constexpr char kStackSteps[] =
    "SOIT\n  P UNE PILE DE ENTIERS;\n  I, V DES ENTIERS;\nDEBUT\n  CREERPILE(P);\n"
    "  POUR I := 1, 300\n    EMPILER(P, I)\n  FPOUR;\n"
    "  POUR I := 1, 300\n    DEPILER(P, V)\n  FPOUR;\n  ECRIRE(V)\nFIN\n";

TEST(TraceLimit, TheTraceStopsWithOneLineAndTheRunGoesOn) {
  struct Case {
    tesmir::Language language;
    const char* stop_line;
  };
  const Case cases[] = {
      {tesmir::Language::French, "*** Trace interrompue : taille maximale atteinte (256 Mo) ***"},
      {tesmir::Language::English, "*** Trace stopped: maximum size reached (256 MB) ***"},
      {tesmir::Language::Arabic, "*** توقف التتبع: تم بلوغ الحجم الأقصى (256 ميغابايت) ***"},
  };
  constexpr std::uint64_t kLimit = 200 * 1024;
  for (const Case& c : cases) {
    RunOptions options;
    options.simulate = true;
    options.unlimited = true;
    options.language = c.language;
    options.trace_limit = kLimit;
    testing_support::FakeFrontend frontend;
    auto files = testing_support::run_algorithm(kStackSteps, options, frontend);
    const std::string& trace = files["simulation.vqd"];
    EXPECT_LE(trace.size(), kLimit);
    EXPECT_GT(trace.size(), kLimit - 2048);
    // The last line: a line field, then the stop text; every line before it is whole.
    const std::size_t last = trace.rfind("\r\n", trace.size() - 3);
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(trace.substr(last + 2 + 3), std::string(c.stop_line) + "\r\n");
    EXPECT_EQ(trace.find('\n', 0) != std::string::npos, true);
    for (std::size_t at = trace.find('\n'); at != std::string::npos; at = trace.find('\n', at + 1))
      EXPECT_EQ(trace[at - 1], '\r');
    // The run itself went to its normal end.
    EXPECT_TRUE(files["f_erreur.txt"].starts_with("1 0\r\n"));
    EXPECT_EQ(files["Resultats.vqd"], "1  \r\n");
  }
}

TEST(TraceLimit, AnOpenLineIsEndedBeforeTheStopLine) {
  OutputFiles out;
  std::string pattern = (std::filesystem::temp_directory_path() / "ormel_traceXXXXXX").string();
  const std::string dir = std::string(mkdtemp(pattern.data())) + "/";
  out.open(dir, true, tesmir::Language::English, 300);
  out.trace_begin(7, "Stack created : P = ");
  for (int i = 0; i < 100; ++i) out.trace_more(" --> 12345");
  out.trace_line(8, "never written");
  out.close_trace();
  out.close_results();
  out.close_data();
  const std::string trace = tesmir::read_file(dir + "simulation.vqd");
  std::filesystem::remove_all(dir);
  EXPECT_LE(trace.size(), 300u);
  EXPECT_TRUE(trace.starts_with("  7Stack created : P =  --> 12345"));
  EXPECT_TRUE(
      trace.ends_with(" --> 12345\r\n  7*** Trace stopped: maximum size reached (256 MB) ***\r\n"))
      << trace;
}

}  // namespace
}  // namespace ormel
