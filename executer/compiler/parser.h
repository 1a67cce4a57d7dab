#pragma once
// Recursive-descent compiler of one algorithm: program structure and module bodies
// (program_parser.cpp), declarations (declarations.cpp), expressions (expressions.cpp),
// statements (statements.cpp) and machine operations (machine_ops.cpp).

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "executer/compiler/program.h"
#include "executer/compiler/scanner.h"
#include "executer/compiler/tables.h"

namespace ormel {

// Deeper nesting of statements and expressions is refused (SemanticError::NestingTooDeep).
inline constexpr int kMaxNesting = 256;

class Parser {
 public:
  Parser(Scanner& scanner, Program& program, std::string output_dir);

  // The whole algorithm, from its first token (already read) to the end of the file.
  void program();

 private:
  friend class NestingGuard;

  // Tokens and errors.
  Tok tok() const { return scanner_.token(); }
  const std::string& text() const { return scanner_.text(); }
  void next() { scanner_.next_token(); }
  void accept(Tok expected, SyntaxError error) { scanner_.accept(expected, error); }
  // Accepts an identifier and returns its text.
  std::string accept_name(SyntaxError error);
  [[noreturn]] void syntax(SyntaxError number) const { scanner_.syntax_error(number); }
  [[noreturn]] void semantic(SemanticError number) const { scanner_.semantic_error(number); }

  // Quadruples carry the statement line; those of multiplicative operators and of loop ends
  // carry the line being read.
  int emit(OpCode op, int o1, int o2, int o3, int f1 = 1, int f2 = 1, int f3 = 1) {
    return tables_.emit(line_, op, o1, o2, o3, f1, f2, f3);
  }
  int emit_now(OpCode op, int o1, int o2, int o3, int f1 = 1, int f2 = 1, int f3 = 1) {
    return tables_.emit(scanner_.logical_line(), op, o1, o2, o3, f1, f2, f3);
  }

  // Type string and kind of an operand (a copy: the pool may grow).
  std::string type(Operand operand) const { return std::string(tables_.type_of(operand)); }
  char kind(Operand operand) const { return tables_.kind_of(operand); }
  Operand temporary(char kind, std::string_view type) {
    return Operand{tables_.new_temporary(kind, type), 1};
  }
  // Declared name (SemanticError::UndeclaredIdentifier when unknown).
  Operand name_operand(std::string_view name) const;
  // Integer value of a numeric constant object of the current module.
  long long constant_value(Operand operand) const;
  // A constant argument of a call is copied into a temporary first.
  Operand copy_constant(Operand argument);
  // Announced module of that name (2 and following), 0 when none.
  int find_module(std::string_view name) const;

  // program_parser.cpp
  void module_body();

  // declarations.cpp
  struct Declared {
    int object;
    int declaration_quad;  // the "Df" of a file, else 0
  };
  void declaration_section();
  void declaration();
  std::vector<std::string> identifier_list();
  std::string parse_type();
  std::string file_type();
  std::string machine_type();
  std::string constructor();
  std::string structure(bool simple_fields);
  std::string structure_field(bool simple_only);
  std::string vector_field();
  std::vector<Declared> declare(const std::vector<std::string>& names, const std::string& type);
  void file_part(const std::vector<Declared>& files, const std::string& type);
  void announce(const std::vector<std::string>& names, bool function, const std::string& result);

  // expressions.cpp
  Operand expression();
  Operand simple_expression();
  Operand term();
  Operand factor();
  Operand binary(Operand a, std::string op, Operand b, int line);
  Operand function_call(const std::string& name);
  Operand standard_function();
  Operand access_argument();
  Operand machine_function(const std::string& name);
  // "[" already accepted: index expressions up to "]" as a new parameter list; returns the list
  // and the number of indexes. With integer_indexes a non-integer index is
  // SemanticError::NonIntegerIndex.
  std::pair<int, int> index_list(bool integer_indexes);

  // statements.cpp
  void statement_list();
  void statement();
  void assignment();
  void if_statement();
  void while_statement();
  void for_statement();
  void read_statement();
  void write_statement();
  void call_statement();

  // machine_ops.cpp
  void one_parameter_action();
  void two_parameter_action();
  void three_parameter_action();
  void aff_element();
  void sequential_file_action();
  void open_file();
  void creation();

  Scanner& scanner_;
  Program& program_;
  Tables tables_;
  int line_ = 0;          // line of the statement being compiled
  int nesting_ = 0;       // depth of statements and factors being analysed
  bool pointer_ = false;  // the type being declared began with POINTEUR
  // Formal parameters of the module being compiled, and whether it is a function.
  std::vector<std::string> formals_;
  bool in_function_ = false;
};

// Counts one level of nesting for its lifetime.
class NestingGuard {
 public:
  explicit NestingGuard(Parser& parser) : parser_(parser) {
    if (++parser_.nesting_ > kMaxNesting) parser_.semantic(SemanticError::NestingTooDeep);
  }
  ~NestingGuard() { --parser_.nesting_; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;

 private:
  Parser& parser_;
};

}  // namespace ormel
