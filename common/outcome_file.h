#pragma once
// f_erreur.txt: line 1 "code line" ended by CR LF, line 2 the message without a line end.

#include <string>
#include <string_view>

namespace tesmir {

enum class OutcomeCode { NoError = 1, CompileError = 2, RunError = 4 };

inline constexpr std::string_view kOutcomeFileName = "f_erreur.txt";

// Writes the outcome file anew in output_dir ("" is the current directory).
void write_outcome(const std::string& output_dir, OutcomeCode code, int line,
                   std::string_view message);

}  // namespace tesmir
