// Expressions: precedence, type rules, temporaries, calls of functions and standard functions.
#include "executer/compiler/parser.h"
#include "executer/compiler/type_strings.h"

namespace ormel {

namespace {

// Lists the tokens that can begin a factor: the literal, parenthesis, NON, NIL and identifier
// cases that factor handles, plus the standard-function tokens. simple_expression also accepts a
// leading AddOp and reports an expression error for any other first token before parsing starts.
bool starts_term(Tok t) {
  switch (t) {
    case Tok::Ident:
    case Tok::Number:
    case Tok::String:
    case Tok::LParen:
    case Tok::Not:
    case Tok::BoolConst:
    case Tok::Nil:
    case Tok::Func1:
    case Tok::FilsInfor:
    case Tok::Element:
    case Tok::Func2:
    case Tok::FileFunc:
      return true;
    default:
      return false;
  }
}

// These are the tokens that factor and access_argument send to standard_function instead of
// parsing them as names.
bool is_standard_function(Tok t) {
  return t == Tok::Func1 || t == Tok::FilsInfor || t == Tok::Element || t == Tok::Func2 ||
         t == Tok::FileFunc;
}

// Characters and strings give strings.
std::string result_of(const std::string& type) {
  // A type of class C or S becomes "S", and every other type is returned unchanged. For example,
  // "+" on two characters therefore gives a string temporary and the "+S" code.
  return class_in(type, "CS") ? "S" : type;
}

}  // namespace

// Takes at most one relational operator. In "a < b < c", only "a < b" is built, and the second
// operator is left as the current token for the caller to handle.
Operand Parser::expression() {
  const Operand left = simple_expression();
  if (tok() != Tok::RelOp) return left;
  const std::string op = text();
  next();
  const Operand right = simple_expression();
  return binary(left, op, right, line_);
}

Operand Parser::simple_expression() {
  // A sign is checked first, so "-x" and "OU x" both get past this test. The OU case is then
  // rejected below as a type/operator mismatch.
  if (!starts_term(tok()) && tok() != Tok::AddOp) syntax(SyntaxError::ExpressionError);
  Operand left;
  if (tok() == Tok::AddOp) {
    // Only "+" and "-" are signs.
    const std::string sign = text();
    // The keyword table classes OU as an AddOp, and "!" is its symbol. Neither one may start an
    // expression as a sign.
    if (sign == "!" || sign == "OU") semantic(SemanticError::TypeOperatorMismatch);
    next();
    const Operand operand = term();
    const std::string t = type(operand);
    // A sign on a boolean operand is rejected. Integers and text reach the NegU or PlusU emit.
    if (type_class(t) == 'B') semantic(SemanticError::TypeOperatorMismatch);
    // result_of makes a signed character operand produce a string-typed temporary.
    left = temporary('X', result_of(t));
    emit(sign == "-" ? OpCode::NegU : OpCode::PlusU, operand.object, 0, left.object, operand.flag);
  } else {
    left = term();
  }
  while (tok() == Tok::AddOp) {
    // "!" is rewritten to "OU" so that binary and op_code_of only ever see one spelling of the
    // operator.
    const std::string op = text() == "!" ? "OU" : text();
    next();
    const Operand right = term();
    left = binary(left, op, right, line_);
  }
  return left;
}

Operand Parser::term() {
  Operand left = factor();
  while (tok() == Tok::MulOp) {
    // "&" is rewritten to "ET" for the same reason. Multiplicative operators bind tighter because
    // each term loops over factors before the additive loop continues.
    const std::string op = text() == "&" ? "ET" : text();
    next();
    const Operand right = factor();
    left = binary(left, op, right, scanner_.logical_line());
  }
  return left;
}

Operand Parser::binary(Operand a, std::string op, Operand b, int line) {
  const std::string ta = type(a), tb = type(b);
  // If either side is NIL, both types must be of class A, D, W, L or M. Comparing NIL with an
  // integer therefore fails, and it is reported as an incompatible assignment.
  if (tables_.is_nil(a) || tables_.is_nil(b)) {
    if (!class_in(ta, "ADWLM") || !class_in(tb, "ADWLM"))
      semantic(SemanticError::IncompatibleAssignment);
  } else if (!both_text(ta, tb) && ta != tb) {
    semantic(SemanticError::IncompatibleTypes);
  }
  // The result type follows the left operand. For arithmetic this is also the right operand's type
  // once the check above passes.
  std::string result = result_of(ta);
  std::string code;
  if (op == "+") {
    if (type_class(result) != 'E' && type_class(result) != 'S')
      semantic(SemanticError::TypeOperatorMismatch);
    // Example: "ab" + "c" has left type S, so the result class is S and the code is "+S". Integers
    // give "+E".
    code = type_class(result) == 'E' ? "+E" : "+S";
  } else if (op == "-" || op == "*" || op == "/") {
    if (type_class(result) != 'E') semantic(SemanticError::TypeOperatorMismatch);
    // The operator text is joined with "E", giving "-E", "*E" or "/E". These operators accept only
    // integer-class results.
    code = op + "E";
  } else if (op == "ET" || op == "OU") {
    code = op;
  } else {
    // Any other operator is treated as relational: "#=" is spelled "#", and the temporary is
    // retyped as boolean.
    code = op == "#=" ? "#" : op;
    result = "B";
  }
  const Operand temp = temporary('X', result);
  tables_.emit(line, op_code_of(code), a.object, b.object, temp.object, a.flag, b.flag, 1);
  return temp;
}

Operand Parser::factor() {
  NestingGuard nesting(*this);
  switch (tok()) {
    case Tok::Number: {
      // Numeric literals become constant entries typed "E". Flag 1 marks them the same way as the
      // other constant operands.
      const Operand c{tables_.numeric_constant(text(), "E"), 1};
      next();
      return c;
    }
    case Tok::String: {
      const Operand c{tables_.string_constant(text()), 1};
      next();
      return c;
    }
    case Tok::LParen: {
      next();
      const Operand inner = expression();
      // Parentheses only group. The inner operand is returned as it is, with no extra temporary or
      // emitted code.
      accept(Tok::RParen, SyntaxError::RParenExpected);
      return inner;
    }
    case Tok::Not: {
      next();
      // NON applies to a single factor: in "NON a ET b" it negates only a, before ET is applied.
      const Operand operand = factor();
      const Operand temp = temporary('X', "B");
      emit(OpCode::Non, operand.object, 0, temp.object, operand.flag);
      return temp;
    }
    case Tok::BoolConst: {
      const Operand c{tables_.numeric_constant(text(), "B"), 1};
      next();
      return c;
    }
    case Tok::Nil: {
      // NIL becomes a constant named "NIL" with type "W". This W type is the one that the NIL
      // checks in binary and in the machine actions expect.
      const Operand c{tables_.numeric_constant("NIL", "W"), 1};
      next();
      return c;
    }
    case Tok::Ident: {
      const std::string name = text();
      next();
      // An identifier directly followed by "(" is a user function call. Otherwise it is a variable
      // or constant name.
      if (tok() == Tok::LParen) return function_call(name);
      return name_operand(name);
    }
    default:
      if (is_standard_function(tok())) return standard_function();
      syntax(SyntaxError::Unexpected);
  }
}

// The result temporary is created first and becomes the head of the argument list, and count
// starts at 1 to include it. Example: f(x, y) builds the list [result, x, y] with count 3. A
// module number of 0 means the name was never announced.
Operand Parser::function_call(const std::string& name) {
  const int number = find_module(name);
  if (number == 0) semantic(SemanticError::ModuleNotAnnounced);
  if (!program_.module(number).is_function) semantic(SemanticError::ActionInExpression);
  const Operand result = temporary('X', program_.module(number).result_type);
  const int list = tables_.new_list(result);
  int count = 1;
  accept(Tok::LParen, SyntaxError::LParenExpected);
  for (;;) {
    // At least one argument is required. With "f()", expression meets ")" and reports an
    // expression syntax error.
    tables_.append(list, copy_constant(expression()));
    ++count;
    if (tok() != Tok::Comma) break;
    next();
  }
  accept(Tok::RParen, SyntaxError::RParenExpected);
  // The callee is passed as a string constant holding its name, not as its module number.
  const int callee = tables_.string_constant(name);
  emit(OpCode::Appel, callee, list, count);
  return result;
}

// Accepts only a standard-function call or a plain name, not a general expression. FILS, INFOR and
// ELEMENT read their first argument through this.
Operand Parser::access_argument() {
  if (is_standard_function(tok())) return standard_function();
  return name_operand(accept_name(SyntaxError::IdentifierExpected));
}

// The opening parenthesis is consumed here and the closing one after the branch. machine_function
// therefore parses only the arguments.
Operand Parser::standard_function() {
  NestingGuard nesting(*this);
  const std::string name = text();
  next();
  accept(Tok::LParen, SyntaxError::LParenExpected);
  Operand result;
  if (name == "MOD" || name == "MIN" || name == "MAX" || name == "EXP" || name == "CARACT") {
    const Operand a = expression();
    // CARACT needs a string-class first argument. MOD, MIN, MAX and EXP need exactly type "E". The
    // second argument must always be "E".
    if (name == "CARACT" ? type_class(type(a)) != 'S' : type(a) != "E")
      semantic(name == "CARACT" ? SemanticError::NotAString : SemanticError::NonIntegerExpression);
    accept(Tok::Comma, SyntaxError::CommaExpected);
    const Operand b = expression();
    if (type(b) != "E") semantic(SemanticError::NonIntegerExpression);
    // Every one of these five gives an integer temporary except CARACT, which gives a string.
    result = temporary('X', name == "CARACT" ? "S" : "E");
    emit(op_code_of(name), a.object, b.object, result.object, a.flag, b.flag);
  } else if (name == "LONGCHAINE" || name == "ALEACHAINE" || name == "ALEANOMBRE") {
    const Operand a = expression();
    // LONGCHAINE takes a string-class argument, and ALEACHAINE and ALEANOMBRE take an
    // integer-class one. Only ALEACHAINE gives a string result.
    if (type_class(type(a)) != (name == "LONGCHAINE" ? 'S' : 'E'))
      semantic(SemanticError::ParameterIncompatible);
    result = temporary('X', name == "ALEACHAINE" ? "S" : "E");
    emit(op_code_of(name), a.object, 0, result.object, a.flag);
  } else {
    result = machine_function(name);
  }
  accept(Tok::RParen, SyntaxError::RParenExpected);
  return result;
}

}  // namespace ormel
