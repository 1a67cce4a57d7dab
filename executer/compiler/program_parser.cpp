// Program structure: the main algorithm, then the bodies of its actions and functions.
#include "executer/compiler/parser.h"

namespace ormel {

Parser::Parser(Scanner& scanner, Program& program, std::string output_dir)
    : scanner_(scanner), program_(program), tables_(program, scanner, std::move(output_dir)) {}

// accept moves past the identifier, so its text is already the previous token's.
std::string Parser::accept_name(SyntaxError error) {
  accept(Tok::Ident, error);
  return scanner_.previous_text();
}

Operand Parser::name_operand(std::string_view name) const {
  const auto found = tables_.lookup(name);
  // semantic never returns, so the dereference below is reached only when the name was found.
  if (!found) semantic(SemanticError::UndeclaredIdentifier);
  return *found;
}

// The operand must be a numeric constant of the current module. Its address is a rank in the
// numeric list, and that entry's digits are folded left to right, so "407" gives 4, then 40, then
// 407.
long long Parser::constant_value(Operand operand) const {
  const ObjectEntry& entry = program_.module(tables_.current()).tables.object(operand.object);
  const std::string& digits = program_.numeric(entry.address).text;
  long long value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return value;
}

Operand Parser::copy_constant(Operand argument) {
  if (kind(argument) != 'C') return argument;
  // type returns a copy of the type string, so it stays valid if new_temporary grows the pool. The
  // Aff then fills the 'X' temporary from the constant.
  const Operand copy = temporary('X', type(argument));
  emit(OpCode::Aff, copy.object, 0, argument.object);
  return copy;
}

int Parser::find_module(std::string_view name) const {
  // Module 1, the main algorithm, has no name, so the search starts at 2.
  for (int m = 2; m <= program_.module_count(); ++m)
    if (program_.module(m).name == name) return m;
  return 0;
}

void Parser::program() {
  // Cells 1 and 2 hold the module's own links, so variables start at cell 3.
  tables_.set_next_cell(3);
  if (tok() == Tok::Soit) declaration_section();
  accept(Tok::Debut, SyntaxError::DeclarationError);
  statement_list();
  accept(Tok::Fin, SyntaxError::SemicolonOrEndExpected);
  program_.loaded_module = 1;
  program_.module(1).zone_length = tables_.next_cell();

  while (tok() == Tok::Action || tok() == Tok::Fonction) {
    module_body();
    program_.module(tables_.current()).zone_length = tables_.next_cell();
  }
  for (int m = 2; m <= program_.module_count(); ++m)
    if (!program_.module(m).defined) semantic(SemanticError::ModuleNotDefined);
  tables_.dump(tables_.current());
  if (tok() != Tok::End) syntax(SyntaxError::ActionOrFunctionExpected);
}

void Parser::module_body() {
  const bool function = tok() == Tok::Fonction;
  next();
  tables_.set_next_cell(3);
  const std::string name = accept_name(SyntaxError::IdentifierExpected);
  const int number = find_module(name);
  if (number == 0) semantic(SemanticError::ModuleNotAnnounced);
  Module& module = program_.module(number);
  if (module.defined) semantic(SemanticError::DoubleModuleDefinition);
  module.defined = true;
  tables_.start_module(number);
  formals_.clear();
  in_function_ = function;

  if (function) {
    // The result is assigned through the function's own name, in cell 3.
    const int result = tables_.insert_identifier(name);
    tables_.set_object(result, 'L', module.result_type, 3);
    tables_.new_list(Operand{result, 1});
  }
  // A function's parentheses are required; an action without them has no formals.
  if (function || tok() == Tok::LParen) {
    accept(Tok::LParen, SyntaxError::LParenExpected);
    formals_.push_back(accept_name(SyntaxError::WrongIdentifierInList));
    while (tok() == Tok::Comma) {
      next();
      formals_.push_back(accept_name(SyntaxError::WrongIdentifierInList));
    }
    accept(Tok::RParen, SyntaxError::RParenExpected);
  }
  // Each formal parameter's node holds its position until its declaration is met.
  const int count = static_cast<int>(formals_.size());
  for (int j = 1; j <= count; ++j) {
    // An action's list starts with its first formal. A function's list already starts with the
    // result, so every formal is appended.
    if (!function && j == 1)
      tables_.new_list(Operand{j, 1});
    else
      tables_.append(1, Operand{j, 1});
  }
  // A function of two formals reserves cells 3 to 5, with the result in 3, so the next free cell
  // is 6. An action of two formals reserves cells 3 and 4, so its next free cell is 5.
  tables_.set_next_cell(count + (function ? 4 : 3));
  // o1 counts the list entries, result included: 3 for a function of two formals.
  emit(OpCode::Proc, count + (function ? 1 : 0), 1, number);

  // A function body's type must be the announced one. An action body given for an announced
  // function compiles: its calls pass the result first, so they fail at run time (error 8).
  if (function) {
    accept(Tok::Colon, SyntaxError::ColonExpected);
    // pointer_ records whether parse_type met POINTEUR, so it must be cleared first.
    pointer_ = false;
    if (parse_type() != module.result_type) semantic(SemanticError::FunctionTypeMismatch);
  }
  if (tok() == Tok::Semicolon) next();
  if (tok() == Tok::Soit) declaration_section();
  for (const std::string& formal : formals_)
    if (!tables_.is_local_identifier(formal)) semantic(SemanticError::ParameterNotDefined);
  accept(Tok::Debut, SyntaxError::DeclarationError);
  statement_list();
  accept(Tok::Fin, SyntaxError::SemicolonOrEndExpected);
  emit(OpCode::Ret, 0, 0, 0);
}

Program compile_program(Scanner& scanner, const std::string& output_dir) {
  Program program;
  Parser parser(scanner, program, output_dir);
  parser.program();
  return program;
}

}  // namespace ormel
