#pragma once
// The algorithm as a tree, shared by the emitters: modules, statements and expressions in the
// order and nesting of the source, each expression with its type string.

#include <string>
#include <vector>

namespace ormel::translate {

enum class ExprKind {
  Number,    // text: the digits
  String,    // text: the bytes between the quotes
  Bool,      // text: VRAI or FAUX
  Nil,       //
  Variable,  // text: the name (upper case)
  Sign,      // text: "+" or "-"; args[0]
  Not,       // args[0]
  Binary,    // text: + - * / ET OU = <> < <= > >=; args[0], args[1]
  Call,      // text: the function's name; args
  Standard,  // text: the keyword (MOD, VALEUR, ELEMENT, STRUCT...); args
  Group,     // the field values of one structure element of a creation operation; args
};

struct Expr {
  ExprKind kind = ExprKind::Number;
  std::string text;
  std::string type;  // type string of the value
  std::vector<Expr> args;
  // The number of a STRUCT field (args hold only the structure).
  int field = 0;
};

enum class StmtKind {
  Assign,   // name := exprs[0]
  If,       // exprs[0], body, else_body
  While,    // exprs[0], body
  For,      // name := exprs[0], exprs[1] [, exprs[2]]; body
  Read,     // exprs: variables
  Write,    // exprs
  Call,     // name (action); exprs
  Machine,  // name: the keyword; exprs (AFF_STRUCT keeps its field number in `field`)
};

struct Stmt {
  StmtKind kind = StmtKind::Assign;
  int line = 0;
  std::string name;
  std::vector<Expr> exprs;
  std::vector<Stmt> body;
  std::vector<Stmt> else_body;
  bool has_else = false;
  int field = 0;
};

struct Variable {
  std::string name;  // upper case
  std::string type;
  int formal = 0;  // position among the formal parameters (1-based), 0 for a local variable
};

struct ModuleNode {
  std::string name;  // upper case; empty for the main algorithm
  bool is_function = false;
  std::string result_type;
  int line = 0;  // line of its heading
  std::vector<std::string> formals;
  std::vector<Variable> variables;  // declared names, in order (announced modules excluded)
  std::vector<Stmt> body;
  int end_line = 0;
};

// A comment of the source: its line and its text without the delimiters.
struct Comment {
  int line = 0;
  std::string text;
};

struct SyntaxTree {
  std::vector<ModuleNode> modules;  // the main algorithm first
  std::vector<Comment> comments;
};

// A construct the translator does not handle: its line and its name ("LISTEBI", ...).
struct Untranslatable {
  int line = 0;
  std::string construct;
};

}  // namespace ormel::translate
