// Statements and the jump layout of SI, TANTQUE and POUR.
#include "executer/compiler/parser.h"
#include "executer/compiler/type_strings.h"

namespace ormel {

// Semicolons separate statements. An empty statement is allowed before a closing keyword or
// another ";", because statement() returns on those without consuming them.
void Parser::statement_list() {
  statement();
  while (tok() == Tok::Semicolon) {
    next();
    statement();
  }
}

void Parser::statement() {
  NestingGuard nesting(*this);
  line_ = scanner_.logical_line();
  // A statement that begins on the sentinel ends the program: the current token becomes End and
  // nothing is emitted.
  if (scanner_.at_sentinel()) {
    scanner_.force_end();
    return;
  }
  switch (tok()) {
    case Tok::FinTantque:
    case Tok::Sinon:
    case Tok::FinSi:
    case Tok::Fin:
    case Tok::FinPour:
    case Tok::Semicolon:
      // These tokens close an enclosing construct or separate statements, so they are left for the
      // caller to accept.
      return;  // empty statement
    case Tok::Tantque:
      return while_statement();
    case Tok::Si:
      return if_statement();
    case Tok::Pour:
      return for_statement();
    case Tok::Lire:
      return read_statement();
    case Tok::Ecrire:
      return write_statement();
    case Tok::Appel:
      return call_statement();
    case Tok::Action1:
      return one_parameter_action();
    case Tok::Action2:
      return two_parameter_action();
    case Tok::Action3:
      return three_parameter_action();
    case Tok::AffElement:
      return aff_element();
    case Tok::Creation:
      return creation();
    case Tok::SeqFile:
      return sequential_file_action();
    case Tok::Ouvrir:
      return open_file();
    default:
      // Any other token is tried as an assignment; one that is not an identifier fails there with
      // SyntaxError::Unexpected.
      return assignment();
  }
}

void Parser::assignment() {
  accept(Tok::Ident, SyntaxError::Unexpected);
  const Operand target = name_operand(scanner_.previous_text());
  accept(Tok::Assign, SyntaxError::AssignExpected);
  const Operand source = expression();
  const std::string target_type = type(target);
  // A nil source fits only targets whose type class is among "ADLM". Any other source must match
  // the target's type or pass same_or_text.
  const bool fits = tables_.is_nil(source) ? class_in(target_type, "ADLM")
                                           : same_or_text(target_type, type(source));
  if (!fits) semantic(SemanticError::IncompatibleAssignment);
  emit(OpCode::Aff, target.object, 0, source.object, target.flag, 1, source.flag);
}

void Parser::if_statement() {
  next();
  emit(OpCode::Si, 0, 0, 0);
  const Operand condition = expression();
  if (type(condition) != "B") semantic(SemanticError::NonBooleanExpression);
  // test is the index the next emit will return, so the branch can name its own successor as the
  // true target. The false target o3 is patched later.
  const int test = tables_.quad_count() + 1;
  emit(OpCode::B, condition.object, test + 1, 0, condition.flag);
  // The colon after the condition is optional.
  if (tok() == Tok::Colon) next();
  statement_list();
  int jump = 0;
  if (tok() == Tok::Sinon) {
    next();
    jump = emit(OpCode::Br, 0, 0, 0);
    // With SINON, a false condition jumps just past the Br. For example, with the B at 10, the
    // then-part at 11-14, the Br at 15 and the else-part at 16-18, B.o3 becomes 16 and Br.o1
    // becomes 19.
    tables_.quad(test).o3 = jump + 1;
    statement_list();
  }
  accept(Tok::FinSi, SyntaxError::SemicolonOrEndifExpected);
  // Patching after FINSI makes each target the first quadruple emitted after the whole statement.
  if (jump != 0)
    tables_.quad(jump).o1 = tables_.quad_count() + 1;
  else
    tables_.quad(test).o3 = tables_.quad_count() + 1;
}

void Parser::while_statement() {
  next();
  emit(OpCode::Tque, 0, 0, 0);
  // The back branch returns here, so the condition is re-evaluated on every iteration.
  const int start = tables_.quad_count() + 1;
  const Operand condition = expression();
  if (tok() == Tok::Colon) next();
  if (type(condition) != "B") semantic(SemanticError::NonBooleanExpression);
  const int test = tables_.quad_count() + 1;
  // The true target is the Itertq quadruple right after the branch.
  emit(OpCode::B, condition.object, test + 1, 0, condition.flag);
  emit(OpCode::Itertq, 0, 0, 0);
  statement_list();
  accept(Tok::FinTantque, SyntaxError::SemicolonOrEndwhileExpected);
  const int back = emit(OpCode::Br, start, 0, 0);
  // With the condition at 5-6, the B at 7, the body at 9-12 and the Br at 13, the false exit B.o3
  // becomes 14, the quadruple after the back branch.
  tables_.quad(test).o3 = back + 1;
  emit_now(OpCode::Fintque, 0, 0, 0);
}

void Parser::for_statement() {
  next();
  const std::string name = accept_name(SyntaxError::IdentifierExpected);
  accept(Tok::Assign, SyntaxError::AssignExpected);
  const Operand initial = expression();
  const Operand v = name_operand(name);
  const std::string v_type = type(v);
  // Both the loop variable and the initial value must be integers ("E").
  if (type(initial) != v_type || v_type != "E") semantic(SemanticError::IncompatibleAssignment);
  emit(OpCode::Init, v.object, 0, initial.object, v.flag, 1, initial.flag);

  accept(Tok::Comma, SyntaxError::CommaExpected);
  const Operand final_value = expression();
  if (type(final_value) != "E") semantic(SemanticError::NonIntegerExpression);
  Operand step;
  const bool has_step = tok() == Tok::Comma;
  if (has_step) {
    next();
    step = expression();
    if (type(step) != "E") semantic(SemanticError::NonIntegerExpression);
  }

  // Loop head; the sign of the step is tested at every iteration. Both test temporaries are
  // made whatever the form of the loop, the step's sign test first.
  const int k = emit(OpCode::Pour, 0, 0, 0);
  const int start = k + 1;
  const Operand negative = temporary('X', "B");
  const Operand in_range = temporary('X', "B");
  // With a step, the code at k+1..k+4 picks the test: a negative step branches to the Ge at k+3,
  // then jumps over the Le to the exit test at k+6; otherwise control goes to the Le at k+5. For
  // example, with step -1, v 3 and final 1, Lt is true, Ge gives true, and the body runs.
  if (has_step) {
    const int zero = tables_.numeric_constant("0", "E");
    emit(OpCode::Lt, step.object, zero, negative.object, step.flag);
    emit(OpCode::B, negative.object, k + 3, k + 5);
    emit(OpCode::Ge, v.object, final_value.object, in_range.object, v.flag, final_value.flag);
    emit(OpCode::Br, k + 6, 0, 0);
  }
  // Without a step this Le is at k+1 and the loop continues while v <= final.
  emit(OpCode::Le, v.object, final_value.object, in_range.object, v.flag, final_value.flag);
  const int exit_test = tables_.quad_count() + 1;
  // The true target is the Iterp quadruple right after this branch; the false exit is patched once
  // the back branch exists.
  emit(OpCode::B, in_range.object, exit_test + 1, 0);
  emit(OpCode::Iterp, v.object, 0, 0, v.flag);

  if (tok() == Tok::Colon) next();
  statement_list();
  accept(Tok::FinPour, SyntaxError::SemicolonOrEndExpected);
  // The increment runs after the body and before branching back to start, where the sign test (if
  // any) and the range test run again. Without a step the increment is the integer constant 1.
  if (has_step)
    emit(OpCode::AddE, v.object, step.object, v.object, v.flag, step.flag, v.flag);
  else
    emit(OpCode::AddE, v.object, tables_.numeric_constant("1", "E"), v.object, v.flag, 1, v.flag);
  const int back = emit(OpCode::Br, start, 0, 0);
  tables_.quad(exit_test).o3 = back + 1;
  emit_now(OpCode::Fpour, 0, 0, 0);
}

void Parser::read_statement() {
  next();
  accept(Tok::LParen, SyntaxError::LParenExpected);
  int list = 0, count = 0;
  for (;;) {
    const Operand variable = name_operand(
        accept_name(count == 0 ? SyntaxError::IdentifierExpected : SyntaxError::Unexpected));
    if (!is_readable(type(variable))) semantic(SemanticError::ExpressionNotAllowed);
    if (list == 0)
      list = tables_.new_list(variable);
    else
      tables_.append(list, variable);
    ++count;
    if (tok() != Tok::Comma) break;
    next();
  }
  accept(Tok::RParen, SyntaxError::RParenExpected);
  // All targets go into one parameter list; the Lire quadruple carries the list index and the
  // number of entries.
  emit(OpCode::Lire, list, count, 0);
}

void Parser::write_statement() {
  next();
  accept(Tok::LParen, SyntaxError::LParenExpected);
  int list = 0, count = 0;
  for (;;) {
    const Operand value = expression();
    if (!is_readable(type(value))) semantic(SemanticError::ExpressionNotAllowed);
    if (list == 0)
      list = tables_.new_list(value);
    else
      tables_.append(list, value);
    ++count;
    if (tok() != Tok::Comma) break;
    next();
  }
  accept(Tok::RParen, SyntaxError::RParenExpected);
  emit(OpCode::Ecrire, list, count, 0);
}

void Parser::call_statement() {
  next();
  const std::string name = accept_name(SyntaxError::IdentifierExpected);
  int list = 0, count = 0;
  if (tok() == Tok::LParen) {
    next();
    for (;;) {
      const Operand argument = copy_constant(expression());
      if (list == 0)
        list = tables_.new_list(argument);
      else
        tables_.append(list, argument);
      ++count;
      if (tok() != Tok::Comma) break;
      next();
    }
    accept(Tok::RParen, SyntaxError::RParenExpected);
  }
  // The module must already be known when the call is parsed; its arguments are parsed before this
  // check.
  if (find_module(name) == 0) semantic(SemanticError::ModuleNotAnnounced);
  const int callee = tables_.string_constant(name);
  // The callee is named through a string-constant object of its name. The list is 0 and the count
  // 0 when no parentheses follow.
  emit(OpCode::Appel, callee, list, count);
}

}  // namespace ormel
