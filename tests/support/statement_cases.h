#pragma once
// Tables of statements, each run in a program of the test's own, plain and simulated alike:
// what a run without error writes, or the run-time error and its line.

#include <gtest/gtest.h>

#include <string>

#include "executer/interpreter/run_error.h"
#include "executer/interpreter/runtime_errors.h"
#include "tests/support/fake_frontend.h"
#include "tests/support/run_algorithm.h"

namespace ormel::testing_support {

struct StatementCase {
  const char* name;
  const char* body;    // statements, one a line
  int error;           // 0, or the run-time error
  int line;            // of the error
  const char* result;  // Resultats.vqd of a run without error
};

inline void expect_plain_and_simulated(const StatementCase& c, const std::string& source) {
  for (const bool simulate : {false, true}) {
    SCOPED_TRACE(std::string(c.name) + (simulate ? " simulated" : " plain"));
    RunOptions options;
    options.simulate = simulate;
    FakeFrontend frontend;
    RunFiles files = run_algorithm(source, options, frontend);
    if (c.error == 0) {
      EXPECT_EQ(files["f_erreur.txt"], "1 0\r\nPas d'erreur");
      EXPECT_EQ(files["Resultats.vqd"], c.result);
    } else {
      EXPECT_EQ(files["f_erreur.txt"],
                "4 " + std::to_string(c.line) + "\r\n" +
                    std::string(run_error_text(c.error, tesmir::Language::French)));
    }
  }
}

}  // namespace ormel::testing_support
