#include "tools/translate/emit_shared.h"

#include <map>
#include <vector>

#include "executer/compiler/type_strings.h"

namespace ormel::translate {

namespace {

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

}  // namespace

void collect_calls(const Expr& e, std::set<std::string>& out) {
  if (e.kind == ExprKind::Call) out.insert(e.text);
  for (const Expr& a : e.args) collect_calls(a, out);
}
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

const LinkOperation* link_operation(std::string_view keyword, char machine) {
  for (const LinkOperation& o : kLinkOperations)
    if (o.keyword == keyword && o.shapes.find(machine) != std::string_view::npos) return &o;
  return nullptr;
}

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

bool is_dynamic(std::string_view type) {
  return type.size() > 1 && type[1] == 'D';
}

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

std::vector<size_t> operands_to_settle(std::span<const Expr* const> operands,
                                       std::span<const size_t> ends) {
  std::vector<size_t> out;
  for (size_t i = operands.size(); i-- > 0;)
    if (operands[i] != nullptr && ends.back() > ends[i] && computed_apart(*operands[i]))
      out.push_back(i);
  return out;
}

}  // namespace ormel::translate
