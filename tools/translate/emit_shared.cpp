/*
 * Gathers helpers that the emitters share. One part is a constant table of linked-machine
 * operations, looked up by keyword and machine letter. Another maps Ormel type strings to
 * refused-construct names and French descriptions. The rest walks the syntax tree: call
 * collection, detection of recursive modules, and a check of whether structure variables given to
 * a search-tree creation may change later. That check combines changes, changes_in and
 * enclosing_loops. No state is shared between calls besides the constant table.
 */
#include "tools/translate/emit_shared.h"

#include <map>
#include <vector>

#include "executer/compiler/type_strings.h"

namespace ormel::translate {

namespace {

// link_operation returns the first entry whose keyword matches and whose shapes hold the machine
// letter, so each keyword and letter pair should appear once. For example, AFF_ADR with 'D' finds
// nothing, because bidirectional lists use AFF_ADRD and AFF_ADRG. Entries without a trailing true
// keep indexed false.
constexpr LinkOperation kLinkOperations[] = {
    {"ALLOUER", "Allouer", LinkOp::Allocate, "", 's', "LD"},
    {"LIBERER", "Liberer", LinkOp::Release, "", 's', "LD"},
    {"AFF_VAL", "Aff_val", LinkOp::Set, "Val", 'e', "LD"},
    {"AFF_ADR", "Aff_adr", LinkOp::Set, "Suiv", 's', "L"},
    {"AFF_ADRD", "Aff_adrd", LinkOp::Set, "Suiv", 's', "D"},
    {"AFF_ADRG", "Aff_adrg", LinkOp::Set, "Prec", 's', "D"},
    {"VALEUR", "Valeur", LinkOp::Get, "Val", 'e', "LD"},
    {"SUIVANT", "Suivant", LinkOp::Get, "Suiv", 's', "LD"},
    {"PRECEDENT", "Precedent", LinkOp::Get, "Prec", 's', "D"},
    {"CREERNOEUD", "Creernoeud", LinkOp::Allocate, "", 's', "AM"},
    {"LIBERERNOEUD", "Liberernoeud", LinkOp::Release, "", 's', "AM"},
    {"AFF_INFO", "Aff_info", LinkOp::Set, "Info", 'e', "A"},
    {"AFF_FG", "Aff_fg", LinkOp::Set, "Fg", 's', "A"},
    {"AFF_FD", "Aff_fd", LinkOp::Set, "Fd", 's', "A"},
    {"AFF_PERE", "Aff_pere", LinkOp::Set, "Pere", 's', "AM"},
    {"INFO", "Info", LinkOp::Get, "Info", 'e', "A"},
    {"FG", "Fg", LinkOp::Get, "Fg", 's', "A"},
    {"FD", "Fd", LinkOp::Get, "Fd", 's', "A"},
    {"PERE", "Pere", LinkOp::Get, "Pere", 's', "AM"},
    {"AFF_FILS", "Aff_fils", LinkOp::Set, "Fils", 's', "M", true},
    {"AFF_INFOR", "Aff_infor", LinkOp::Set, "Infor", 'e', "M", true},
    {"FILS", "Fils", LinkOp::Get, "Fils", 's', "M", true},
    {"INFOR", "Infor", LinkOp::Get, "Infor", 'e', "M", true},
    {"AFF_DEGRE", "Aff_degre", LinkOp::Set, "Degre", 'E', "M"},
    {"DEGRE", "Degre", LinkOp::Get, "Degre", 'E', "M"},
};

// Whether an expression passes the variable to a module, which may change it.
bool passes(const Expr& e, const std::string& name) {
  // Only a variable given directly as a call argument counts here; an argument like x+1 does not.
  // The loop below still searches every argument, of any expression kind, for nested calls.
  if (e.kind == ExprKind::Call)
    for (const Expr& a : e.args)
      if (a.kind == ExprKind::Variable && a.text == name) return true;
  for (const Expr& a : e.args)
    if (passes(a, name)) return true;
  return false;
}

// Whether the statement itself (not its body) may change the variable.
bool changes(const Stmt& s, const std::string& name) {
  // A call anywhere in any expression of the statement that is given the variable counts as a
  // change, whatever the statement's kind.
  for (const Expr& e : s.exprs)
    if (passes(e, name)) return true;
  const auto first_is = [&]() {
    return !s.exprs.empty() && s.exprs[0].kind == ExprKind::Variable && s.exprs[0].text == name;
  };
  // Assign and For compare their target name. Read and Call check for a plain variable among their
  // expressions. Machine checks the first operand, and for DEPILER or DEFILER the second operand
  // as well.
  switch (s.kind) {
    case StmtKind::Assign:
    case StmtKind::For:
      return s.name == name;
    case StmtKind::Read:
      for (const Expr& e : s.exprs)
        if (e.kind == ExprKind::Variable && e.text == name) return true;
      return false;
    case StmtKind::Call:
      for (const Expr& e : s.exprs)
        if (e.kind == ExprKind::Variable && e.text == name) return true;
      return false;
    case StmtKind::Machine:
      return first_is() || ((s.name == "DEPILER" || s.name == "DEFILER") && s.exprs.size() > 1 &&
                            s.exprs[1].kind == ExprKind::Variable && s.exprs[1].text == name);
    default:
      return false;
  }
}

// Whether a statement of the list, or of the bodies inside it, after `line` may change the
// variable.
bool changes_in(const std::vector<Stmt>& list, const std::string& name, int after_line) {
  // The line filter applies to each statement in every list, nested bodies included, so a body
  // statement at or before after_line is skipped too. A value of -1 takes every statement numbered
  // 0 or more.
  for (const Stmt& s : list) {
    if (s.line > after_line && changes(s, name)) return true;
    if (changes_in(s.body, name, after_line) || changes_in(s.else_body, name, after_line))
      return true;
  }
  return false;
}

// The loops that enclose a statement of the list.
bool enclosing_loops(const std::vector<Stmt>& list, const Stmt* target,
                     std::vector<const Stmt*>& loops) {
  // Depth-first search for the path to target: each loop is pushed before its bodies are searched
  // and popped if target was not inside. On true, loops holds the loops on the path, outermost
  // first. On false, loops is left as it was.
  for (const Stmt& s : list) {
    if (&s == target) return true;
    const bool loop = s.kind == StmtKind::While || s.kind == StmtKind::For;
    if (loop) loops.push_back(&s);
    if (enclosing_loops(s.body, target, loops) || enclosing_loops(s.else_body, target, loops))
      return true;
    if (loop) loops.pop_back();
  }
  return false;
}

}  // namespace

// Records the name of every call expression at any depth; the set collapses duplicates.
void collect_calls(const Expr& e, std::set<std::string>& out) {
  if (e.kind == ExprKind::Call) out.insert(e.text);
  for (const Expr& a : e.args) collect_calls(a, out);
}
// Records call statements by their name, plus calls in their expressions and in both nested
// bodies.
void collect_calls(const std::vector<Stmt>& list, std::set<std::string>& out) {
  for (const Stmt& s : list) {
    if (s.kind == StmtKind::Call) out.insert(s.name);
    for (const Expr& e : s.exprs) collect_calls(e, out);
    collect_calls(s.body, out);
    collect_calls(s.else_body, out);
  }
}

bool is_linked(Shape s) {
  return s == Shape::List || s == Shape::BiList || s == Shape::Tree || s == Shape::MaryTree;
}

std::span<const LinkOperation> link_operations() {
  return kLinkOperations;
}

// Returns nullptr when the keyword is unknown or does not apply to that machine letter.
const LinkOperation* link_operation(std::string_view keyword, char machine) {
  for (const LinkOperation& o : kLinkOperations)
    if (o.keyword == keyword && o.shapes.find(machine) != std::string_view::npos) return &o;
  return nullptr;
}

// 'T' and 'V' both give TABLEAU. A class not listed here gives the type string itself back.
std::string construct_of(std::string_view type) {
  switch (type_class(type)) {
    case 'D':
      return "LISTEBI";
    case 'A':
      return "ARB";
    case 'M':
      return "ARM";
    case 'H':
      return "FICHIER";
    case 'T':
    case 'V':
      return "TABLEAU";
    case '(':
      return "STRUCTURE";
    default:
      return std::string(type);
  }
}

// Strips one enclosing pair only. "(a+b)" gives "a+b", and "((a))" gives "(a)". "(a)+(b)" comes
// back unchanged, because depth returns to 0 at its third byte. The loop stops before the last
// byte, so the final ')' never ends the scan early.
std::string bare(const std::string& text) {
  if (text.size() < 2 || text.front() != '(' || text.back() != ')') return text;
  int depth = 0;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')') --depth;
    if (depth == 0) return text;  // the first parenthesis closes before the end
  }
  return text.substr(1, text.size() - 2);
}

// Recurses through element and field types. For example, an integer array with bounds b1 and b2
// gives "TABLEAU DE ENTIERS (b1 x b2)".
std::string describe_type(std::string_view type) {
  switch (type_class(type)) {
    case 'E':
      return "ENTIERS";
    case 'B':
      return "BOOLEENS";
    case 'C':
      return "CARACTERES";
    case 'S':
      return "CHAINES DE CARACTERES";
    case 'T':
    case 'V': {
      std::string bounds;
      for (std::string_view b : bound_texts(type))
        bounds += (bounds.empty() ? "" : " x ") + std::string(b);
      return "TABLEAU DE " + describe_type(element_type(type)) + " (" + bounds + ")";
    }
    case '(': {
      std::string fields;
      for (std::string_view f : structure_fields(type))
        fields += (fields.empty() ? "" : ", ") + describe_type(f);
      return "STRUCTURE (" + fields + ")";
    }
    case 'L':
      return "LISTE DE " + describe_type(element_type(type));
    case 'D':
      return "LISTE BIDIRECTIONNELLE DE " + describe_type(element_type(type));
    case 'A':
      return "ARBRE BINAIRE DE " + describe_type(element_type(type));
    case 'M':
      return "ARBRE M-AIRE DE " + describe_type(element_type(type));
    case 'P':
      return "PILE DE " + describe_type(element_type(type));
    case 'F':
      return "FILE DE " + describe_type(element_type(type));
    default:
      return std::string(type);
  }
}

// Builds a call map keyed by module name; a called name with no module gets an empty entry through
// operator[]. For each named module, a search runs from its callees, with seen stopping cycles.
// For example, if A calls B and B calls only B, only B is marked, because A is never reached again
// from A.
std::set<std::string> recursive_modules(const SyntaxTree& tree) {
  std::map<std::string, std::set<std::string>> calls;
  for (const ModuleNode& m : tree.modules) collect_calls(m.body, calls[m.name]);
  std::set<std::string> recursive;
  for (const ModuleNode& m : tree.modules) {
    if (m.name.empty()) continue;
    std::set<std::string> seen;
    std::vector<std::string> todo(calls[m.name].begin(), calls[m.name].end());
    while (!todo.empty()) {
      const std::string n = todo.back();
      todo.pop_back();
      if (n == m.name) recursive.insert(m.name);
      if (!seen.insert(n).second) continue;
      for (const std::string& next : calls[n]) todo.push_back(next);
    }
  }
  return recursive;
}

// Names, constants, calls and groups return false. Any other expression kind counts only when its
// type class is one of EBCSLDAMPF.
bool computed_apart(const Expr& e) {
  switch (e.kind) {
    case ExprKind::Variable:
    case ExprKind::Number:
    case ExprKind::String:
    case ExprKind::Bool:
    case ExprKind::Nil:
    case ExprKind::Call:
    case ExprKind::Group:
      return false;
    default:
      return class_in(e.type, "EBCSLDAMPF");
  }
}

// ends must be as long as operands and not empty. Operand i is kept when statements were hoisted
// after it and it is computed apart. For example, with ends {0,0,2}, the last operand is skipped,
// and qualifying operands 1 and 0 are returned in that order.
std::vector<size_t> operands_to_settle(std::span<const Expr* const> operands,
                                       std::span<const size_t> ends) {
  std::vector<size_t> out;
  for (size_t i = operands.size(); i-- > 0;)
    if (operands[i] != nullptr && ends.back() > ends[i] && computed_apart(*operands[i]))
      out.push_back(i);
  return out;
}

// s.exprs must not be empty. The function returns false at once unless the element type of the
// first expression's type is a structure. When several variables of here share a name, the last
// one sets formal.
bool tree_items_may_change(const SyntaxTree& tree, const ModuleNode& here, const Stmt& s) {
  const std::string element(element_type(s.exprs[0].type));
  if (type_class(element) != '(') return false;
  std::vector<const Stmt*> loops;
  enclosing_loops(here.body, &s, loops);
  for (size_t i = 1; i < s.exprs.size(); ++i) {
    const Expr& item = s.exprs[i];
    if (item.kind != ExprKind::Variable) continue;
    bool formal = false;
    for (const Variable& v : here.variables)
      if (v.name == item.text) formal = v.formal != 0;
    // Comparing after s.line - 1 includes statements on the creation's own line, s among them. A
    // change inside an enclosing loop's body counts at any line, since a later iteration follows
    // it. A change in another module counts when the name matches.
    bool shared = formal || changes_in(here.body, item.text, s.line - 1);
    for (const Stmt* loop : loops) shared = shared || changes_in(loop->body, item.text, -1);
    for (const ModuleNode& m : tree.modules)
      if (&m != &here) shared = shared || changes_in(m.body, item.text, -1);
    if (shared) return true;
  }
  return false;
}

}  // namespace ormel::translate
