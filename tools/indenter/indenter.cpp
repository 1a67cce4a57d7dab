/*
 * Indents an algorithm and then proves the result. It compiles the source, reads its tokens and
 * comments, and lays them out. It then compiles and reads the new text again. The new text is
 * accepted only when both the compiled program and the token text match the original. The
 * comparisons ignore the line stored in each quadruple, because the new layout moves statements
 * onto other lines.
 */
#include "tools/indenter/indenter.h"

#include "tools/indenter/source_text.h"

namespace ormel::indent {

namespace {

// Takes both modules by value, so line fields can be zeroed on the copies without touching the
// caller's programs.
bool same_module(Module a, Module b) {
  for (Quad& q : a.tables.quads) q.line = 0;
  for (Quad& q : b.tables.quads) q.line = 0;
  return a.name == b.name && a.defined == b.defined && a.is_function == b.is_function &&
         a.result_type == b.result_type && a.zone_length == b.zone_length && a.tables == b.tables;
}

// Order matters: the constants are compared index by index on text, object and module.
bool same_constants(const std::vector<Constant>& a, const std::vector<Constant>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i].text != b[i].text || a[i].object != b[i].object || a[i].module != b[i].module)
      return false;
  return true;
}

}  // namespace

Verdict indent_error_verdict(tesmir::Language language) {
  static constexpr tesmir::Text3 kText{"Erreur lors de l'indentation", "Error while indenting",
                                       "خطأ أثناء التنسيق"};
  return Verdict{tesmir::OutcomeCode::CompileError, 0, std::string(kText[language])};
}

bool same_program_apart_from_lines(const Program& a, const Program& b) {
  if (a.module_count() != b.module_count() || a.loaded_module != b.loaded_module) return false;
  // Modules are numbered from 1 to module_count().
  for (int m = 1; m <= a.module_count(); ++m)
    if (!same_module(a.module(m), b.module(m))) return false;
  return same_constants(a.numeric_constants, b.numeric_constants) &&
         same_constants(a.string_constants, b.string_constants);
}

IndentOutcome indent_algorithm(const std::string& source, const LayoutOptions& options,
                               tesmir::Language language) {
  const CheckedCompile before = check_compile(source, language);
  // A source that does not compile gets the compiler's own verdict, and no layout is tried.
  if (!before.program) return IndentOutcome{before.verdict, std::nullopt};

  const IndentOutcome failed{indent_error_verdict(language), std::nullopt};
  const auto tokens = read_source_text(source);
  if (!tokens) return failed;
  auto text = lay_out(*tokens, options);
  if (!text) return failed;

  // The self-check: never hand back a text that means anything else.
  const CheckedCompile after = check_compile(*text, language);
  if (!after.program || !same_program_apart_from_lines(*before.program, *after.program))
    return failed;
  const auto tokens_after = read_source_text(*text);
  // Equal programs can still differ in comments or in the tail after "$", so the token text is
  // compared as well.
  if (!tokens_after || !same_text(*tokens, *tokens_after)) return failed;
  return IndentOutcome{success_verdict(), std::move(text)};
}

}  // namespace ormel::indent
