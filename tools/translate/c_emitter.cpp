/*
 * Turns the syntax tree of an Ormel algorithm into the text of one C program. The Emitter writes
 * every module body first, through module_function, statement and expr, and these record as they
 * go which types are met (types_, type_order_), which type routines each type needs (ops) and
 * which prelude routines are used (routines_). Expressions come back as C text, while every module
 * call is hoisted into pre_ as a statement of its own and flushed just before the statement that
 * uses its result. run then puts it all together in this order: type definitions, prelude, file
 * runtime, type routines, globals, prototypes and functions. Any construct the translation refuses
 * throws Untranslatable with its line.
 */
#include "tools/translate/c_emitter.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "executer/compiler/type_strings.h"
#include "executer/interpreter/file_format.h"
#include "tools/translate/c_files.h"
#include "tools/translate/c_prelude.h"
#include "tools/translate/c_texts.h"
#include "tools/translate/emit_shared.h"
#include "tools/translate/file_blocks.h"
#include "tools/translate/naming.h"
#include "tools/translate/routines.h"

namespace ormel::translate {

using tesmir::Language;

namespace {

using namespace run_errors;

// The warning Init_tab prints when the number of given values differs from the array's element
// count, picked by language_.
constexpr tesmir::Text3 kNotFullyInitialised{"Vecteur non initialisé complètement",
                                             "Array not fully initialized",
                                             "جدول غير مهيأ بشكل كامل"};

// "T *" for a C type T, without a blank between two stars.
std::string pointer_to(const std::string& c_type) {
  // Example: "int" gives "int *" and "char *" gives "char **".
  return c_type.back() == '*' ? c_type + "*" : c_type + " *";
}

// "T name" for a C type T, without a blank after a star.
std::string with_name(const std::string& c_type, const std::string& name) {
  // Example: ("int", "x") gives "int x" and ("char *", "s") gives "char *s".
  return c_type.back() == '*' ? c_type + name : c_type + " " + name;
}

// One entry per Ormel type string, cached in types_. Scalars use a fixed C type and keep number 0.
// Every other type gets a fresh number, which becomes the suffix of its typedef and of all its
// routines, such as Tableau_3 and Element_3.
struct TypeInfo {
  // The Ormel type string this entry was built from, which is also its key in types_.
  std::string type;
  Shape shape = Shape::Integer;
  // True for an array or structure that lives on the heap: its C type is a pointer, it starts as
  // NULL, and it is reached through the checking routines.
  bool dynamic = false;
  // 0 for a scalar, otherwise taken from next_type_ the first time the type is met.
  int number = 0;
  std::string name;     // C type of a variable of this type
  std::string element;  // element type string of an array or a machine
  // The bound of each dimension, read from the type text. The array is stored flat, with as many
  // elements as the product of these bounds.
  std::vector<int> bounds;
  // Field type strings of a structure, in order. Field f becomes the C member Champ(f+1).
  std::vector<std::string> fields;
  // Filled by use_op while bodies are written. type_routines and file_value_routines emit only the
  // routines named here.
  std::set<std::string> ops;  // type routines in use
};

// The state of one module while its C function is written. scope_ points at it only for that time.
struct Scope {
  const ModuleNode* module = nullptr;
  std::map<std::string, std::string> names;  // Ormel name -> C name
  // The full declarations of T1, T2, ..., with their initial values, placed at the head of the
  // function.
  std::vector<std::string> temporaries;      // declarations
  // Starts at 1, so the first temporary of every function is T1.
  int next_temporary = 1;
};

// Translates one tree. The emit_c wrapper builds an Emitter and calls run once.
class Emitter {
 public:
  // globals_ starts out holding the C reserved names, so no module or main variable is given one
  // of them.
  Emitter(const SyntaxTree& tree, Language language)
      : tree_(tree), language_(language), globals_(c_reserved_names()) {}

  std::string run();

 private:
  // ---- types
  TypeInfo& info(const std::string& type, int line);
  // The shape of a type, which registers the type if it is new.
  Shape shape(const std::string& type, int line) { return info(type, line).shape; }
  std::string c_type(const std::string& type, int line);
  // "T name", or "T *name" for a pointer type.
  std::string declare(const std::string& type, const std::string& name, int line);
  // The C initializer that every declaration made by this emitter carries.
  std::string initial_value(const std::string& type, int line);
  std::string type_definition(const TypeInfo& t);
  std::string type_routines(TypeInfo& t);
  std::string search_tree_routines(const TypeInfo& t, const std::string& node,
                                   const std::string& order);
  // Adds a prelude routine. close_over_dependencies later adds whatever that routine itself needs.
  void use(Routine r) { routines_.insert(r); }
  // Marks a routine of a given type as needed, so it is generated later.
  void use_op(const std::string& type, const std::string& op, int line) {
    info(type, line).ops.insert(op);
  }
  // Registers the routine and returns its C name. For example, op "Element" on a type numbered 3
  // gives "Element_3".
  std::string op_name(const std::string& type, const std::string& op, int line) {
    use_op(type, op, line);
    return op + "_" + std::to_string(info(type, line).number);
  }
  // The C text of the run-error message with this number, in the chosen language.
  std::string message(int number) const { return c_run_error_message(number, language_); }

  // ---- names
  const Variable* find_variable(const ModuleNode& m, const std::string& name) const;
  std::string variable_ref(const std::string& name, int line);
  std::string variable_address(const std::string& name, int line);
  const std::string& variable_type(const std::string& name) const;
  const ModuleNode* find_module(const std::string& name) const;
  std::string temporary(const std::string& type, int line);

  // ---- expressions
  std::string expr(const Expr& e, int line);
  // ET, OU and NON take a constant's truth value: a number constant is never VRAI, so 0.
  std::string truth_operand(const Expr& e, int line) {
    return e.kind == ExprKind::Number ? std::string("0") : expr(e, line);
  }
  std::string converted(const Expr& e, const std::string& to, int line);
  std::string settled(const std::string& text, const Expr& e, size_t at, int line);
  void keep_order(std::vector<std::string>& texts, const std::vector<const Expr*>& operands,
                  const std::vector<size_t>& ends, int line);
  std::string literal(std::string_view bytes) const;
  std::string char_literal(char c) const;
  std::string comparison(const Expr& e, int line);
  std::string standard(const Expr& e, int line);
  std::string call(const std::string& callee, const std::vector<Expr>& args, int line);
  std::string object_pointer(const Expr& e, int line);
  std::string lvalue(const Expr& e, int line);
  std::string element_access(const Expr& array, const std::vector<Expr>& indexes, int line);

  // ---- statements
  void statements(const std::vector<Stmt>& list, int depth);
  void statement(const Stmt& s, int depth);
  void machine(const Stmt& s, int depth);
  void check_tree_items(const Stmt& s);
  void file_statement(const Stmt& s, int depth);
  std::string file_value_routines(const TypeInfo& t);
  void write_statement(const Stmt& s, int depth);
  void read_statement(const Stmt& s, int depth);
  void for_statement(const Stmt& s, int depth);
  void line_out(int depth, const std::string& text);
  void flush_pre(int depth);
  void comments_until(int line, int depth);
  std::string module_function(const ModuleNode& m);
  std::string heading(const ModuleNode& m);

  const SyntaxTree& tree_;
  Language language_;
  // Hands out unique C names for modules and main-program variables.
  NameScope globals_;
  std::map<std::string, std::string> global_names_;  // main variables and modules
  std::map<std::string, TypeInfo> types_;
  // Composite types in the order of first registration. Element and field types are registered
  // before their container is pushed, so they come earlier, and every typedef can use names
  // already defined.
  std::vector<std::string> type_order_;
  // The next number for a composite type. The first one is 1.
  int next_type_ = 1;
  RoutineSet routines_;
  // Set by ALEANOMBRE or ALEACHAINE. It adds <time.h> and a srand call at the start of main.
  bool uses_random_ = false;
  // Set as soon as a file type is registered. It brings in the file runtime and its RunError and
  // Allocate routines.
  bool uses_files_ = false;
  // Modules that get a depth guard, as computed by recursive_modules.
  std::set<std::string> recursive_;

  // Non-null only inside module_function and while run writes the prototypes. The name lookups
  // depend on it.
  Scope* scope_ = nullptr;
  // Names of the module being written that are used at all, and that are read.
  std::set<std::string> referenced_;
  std::set<std::string> read_;
  std::set<std::string> used_globals_;  // main variables used anywhere
  // For each module, the C name of each of its variables. run fills this before any body is
  // written.
  std::map<const ModuleNode*, std::map<std::string, std::string>> local_names_;
  std::vector<std::string> pre_;  // statements that compute hoisted calls
  std::string body_;              // text of the function being written
  // Index of the first tree comment not yet written. It only moves forward, so each comment is
  // written once.
  size_t next_comment_ = 0;
};

// ---------------------------------------------------------------- types

TypeInfo& Emitter::info(const std::string& type, int line) {
  // A type already seen is returned from the cache, with its number unchanged.
  if (auto found = types_.find(type); found != types_.end()) return found->second;
  TypeInfo t;
  t.type = type;
  // The class letter picks the shape. Scalar classes also set a fixed C name here, which keeps
  // them out of numbering.
  switch (type_class(type)) {
    case 'E':
      t.shape = Shape::Integer;
      t.name = "int";
      break;
    case 'B':
      t.shape = Shape::Boolean;
      t.name = "int";
      break;
    case 'C':
      t.shape = Shape::Character;
      t.name = "char";
      break;
    case 'S':
      t.shape = Shape::String;
      t.name = "char *";
      break;
    case 'W':
      t.shape = Shape::Nil;
      t.name = "void *";
      break;
    case 'H':
      t.shape = Shape::File;
      t.name = "Fichier";
      uses_files_ = true;
      break;
    case 'T':
    case 'V': {
      t.shape = Shape::Array;
      t.dynamic = is_dynamic(type);
      t.element = std::string(element_type(type));
      // long long, so the product of large bounds cannot overflow before the check. Example:
      // bounds 1000 and 2000 give 2000000, which is over the limit, so TABLEAU is refused.
      long long total = 1;
      for (std::string_view b : bound_texts(type)) {
        t.bounds.push_back(std::stoi(std::string(b)));
        total *= t.bounds.back();
      }
      if (total > 1000000) throw Untranslatable{line, "TABLEAU"};
      // The element type is registered first, so it is defined before this array.
      info(t.element, line);
      break;
    }
    case '(':
      t.shape = Shape::Structure;
      t.dynamic = is_dynamic(type);
      for (std::string_view f : structure_fields(type)) {
        t.fields.emplace_back(f);
        // Each field type is registered in turn, so all of them precede the structure in
        // type_order_.
        info(t.fields.back(), line);
      }
      break;
    case 'L':
    case 'D':
    case 'A':
    case 'M':
    case 'P':
    case 'F':
      // The machine letter picks the shape. Any other of these letters, that is F, is a queue.
      t.shape = type[0] == 'L'   ? Shape::List
                : type[0] == 'D' ? Shape::BiList
                : type[0] == 'A' ? Shape::Tree
                : type[0] == 'M' ? Shape::MaryTree
                : type[0] == 'P' ? Shape::Stack
                                 : Shape::Queue;
      t.element = std::string(element_type(type));
      info(t.element, line);
      break;
    default:
      // Any other class letter cannot be translated.
      throw Untranslatable{line, construct_of(type)};
  }
  // Only composite types reach this point without a name. They get a number and enter type_order_.
  if (t.name.empty()) {
    t.number = next_type_++;
    const std::string k = std::to_string(t.number);
    switch (t.shape) {
      case Shape::Array:
        // A dynamic array's variable is a pointer to the typedef.
        t.name = "Tableau_" + k + (t.dynamic ? " *" : "");
        break;
      case Shape::Structure:
        t.name = "Structure_" + k + (t.dynamic ? " *" : "");
        break;
      case Shape::List:
        t.name = "Liste_" + k;
        break;
      case Shape::BiList:
        t.name = "Listebi_" + k;
        break;
      case Shape::Tree:
        t.name = "Arb_" + k;
        break;
      case Shape::MaryTree:
        t.name = "Arm_" + k;
        break;
      case Shape::Stack:
        t.name = "Pile_" + k;
        break;
      default:
        t.name = "File_" + k;
        break;
    }
    // Pushed after the recursive calls above, so this type comes after its element and field
    // types.
    type_order_.push_back(type);
  }
  return types_.emplace(type, std::move(t)).first->second;
}

std::string Emitter::c_type(const std::string& type, int line) {
  return info(type, line).name;
}

// Builds "T name" with the same star rule as with_name.
std::string Emitter::declare(const std::string& type, const std::string& name, int line) {
  const std::string t = c_type(type, line);
  return t.back() == '*' ? t + name : t + " " + name;
}

// In-place arrays, structures and files start as "{0}", which also leaves their Libere flag at 0.
// Pointers and machines start as NULL.
std::string Emitter::initial_value(const std::string& type, int line) {
  const TypeInfo& t = info(type, line);
  switch (t.shape) {
    case Shape::Integer:
    case Shape::Boolean:
      return "0";
    case Shape::Character:
      // A character variable starts as a blank.
      return "' '";
    case Shape::Array:
    case Shape::Structure:
      return t.dynamic ? "NULL" : "{0}";
    case Shape::File:
      return "{0}";
    default:
      return "NULL";
  }
}

// The C typedef of one composite type, after a comment that describes the Ormel type. Every record
// starts with an int Libere, which the routines check before use.
std::string Emitter::type_definition(const TypeInfo& t) {
  const std::string k = std::to_string(t.number);
  std::string out = std::string(c_texts::kImplementation) + describe_type(t.type) + " **/\n";
  switch (t.shape) {
    case Shape::Array: {
      // Multi-dimensional arrays are flattened. For example, bounds 3 and 4 give Elements[12].
      int total = 1;
      for (int b : t.bounds) total *= b;
      out += "typedef struct {\n  int Libere;\n  " +
             with_name(types_.at(t.element).name, "Elements[" + std::to_string(total) + "]") +
             ";\n} Tableau_" + k + ";\n";
      break;
    }
    case Shape::Structure: {
      out += "typedef struct {\n  int Libere;\n";
      // Fields are named Champ1, Champ2, ... in the order of the type.
      for (size_t f = 0; f < t.fields.size(); ++f)
        out +=
            "  " + with_name(types_.at(t.fields[f]).name, "Champ" + std::to_string(f + 1)) + ";\n";
      out += "} Structure_" + k + ";\n";
      break;
    }
    case Shape::Queue:
      // A queue is a pointer to a descriptor holding its first and last cells. The cells
      // themselves are like list cells.
      out += "struct Maillon_" + k + " {\n  int Libere;\n  " +
             with_name(types_.at(t.element).name, "Val") + ";\n  struct Maillon_" + k +
             " *Suiv;\n};\n";
      out += "typedef struct Descripteur_" + k + " {\n  struct Maillon_" + k +
             " *Premier;\n  struct Maillon_" + k + " *Dernier;\n} *File_" + k + ";\n";
      break;
    case Shape::MaryTree:
      // An m-ary tree node always has four key slots and four child slots, whatever the order.
      // Degre counts the keys in use.
      out += "typedef struct Noeud_" + k + " *" + t.name + ";\n";
      out += "struct Noeud_" + k + " {\n  int Libere;\n  " +
             with_name(types_.at(t.element).name, "Infor[4]") + ";\n  " + t.name +
             " Fils[4];\n  int Degre;\n  " + t.name + " Pere;\n};\n";
      break;
    case Shape::Tree:
      // A binary tree node holds Info, its two children Fg and Fd, and Pere.
      out += "typedef struct Noeud_" + k + " *" + t.name + ";\n";
      out += "struct Noeud_" + k + " {\n  int Libere;\n  " +
             with_name(types_.at(t.element).name, "Info") + ";\n  " + t.name + " Fg;\n  " + t.name +
             " Fd;\n  " + t.name + " Pere;\n};\n";
      break;
    default:
      // Lists, two-way lists and stacks share this cell. Only the two-way list gets the Prec link.
      out += "typedef struct Maillon_" + k + " *" + t.name + ";\n";
      out += "struct Maillon_" + k + " {\n  int Libere;\n  " +
             with_name(types_.at(t.element).name, "Val") + ";\n  " + t.name + " Suiv;\n" +
             (t.shape == Shape::BiList ? "  " + t.name + " Prec;\n" : "") + "};\n";
      break;
  }
  return out;
}

// Creation of a search tree: the first value at the root, each later one inserted by its key
// (the value, or a structure's first field), a double left out with a warning.
std::string Emitter::search_tree_routines(const TypeInfo& t, const std::string& node,
                                          const std::string& order) {
  // The routine is named Creer_arb_k for a binary tree and Creer_arm_k for an m-ary tree. It takes
  // the values as an array with their count.
  const std::string k = std::to_string(t.number);
  const std::string& n = t.name;
  const std::string element = types_.at(t.element).name;
  const bool structure = types_.at(t.element).shape == Shape::Structure;
  const std::string a = structure ? "a.Champ1" : "a";
  const std::string b = structure ? "b.Champ1" : "b";
  // The key's class letter: the first field's class for a structure element, otherwise the
  // element's own class.
  const char letter = structure ? types_.at(t.element).fields.front()[0] : t.element[0];
  // Without a scalar key, no comparison routine is made, and creation stops after the root.
  const bool keyed = is_scalar_letter(letter);
  use(Routine::Allocate);
  std::string out;
  if (keyed) {
    std::string compare;
    // String keys abort with kNoValue when either one is NULL, and otherwise compare with strcmp.
    if (letter == 'S') {
      use(Routine::RunError);
      compare = "  if (" + a + " == NULL || " + b + " == NULL) Erreur_execution(" +
                message(kNoValue) + ", ligne);\n  return strcmp(" + a + ", " + b + ");\n";
    } else if (letter == 'C') {
      // Characters compare as unsigned bytes, so a byte above 127 sorts after every ASCII byte.
      compare =
          "  (void) ligne;\n  return (unsigned char) " + a + " - (unsigned char) " + b + ";\n";
    } else {
      // (a > b) - (a < b) gives -1, 0 or 1, and cannot overflow the way a - b could.
      compare = "  (void) ligne;\n  return (" + a + " > " + b + ") - (" + a + " < " + b + ");\n";
    }
    // The line parameter lets the string comparison report its error. The other kinds void it.
    out += "static int Comparer_cle_" + k + "(" + with_name(element, "a") + ", " +
           with_name(element, "b") + ", int ligne)\n{\n" + compare + "}\n\n";
  }
  // Values of another machine are not kept: the root is made without a value.
  const auto first_value = [&](const std::string& field) -> std::string {
    // For a non-scalar element that is not a structure, both parameters are voided, so the root
    // has no value at all.
    if (!keyed && !structure) return "  (void) valeurs;\n  (void) nombre;\n";
    // A binary root takes the first value if there is one. An m-ary root takes it as key 1 with
    // Degre 1.
    if (field == "Info") return "  if (nombre > 0) (*a)->Info = valeurs[0];\n";
    return "  if (nombre > 0) {\n    (*a)->Infor[0] = valeurs[0];\n    (*a)->Degre = 1;\n  }\n";
  };
  // stdout is flushed before the warning goes to stderr, so the two streams stay in the order of
  // the program.
  const std::string warning = "      fflush(stdout);\n      fprintf(stderr, \"%s\\n\", " +
                              c_string_literal(kDuplicate[language_]) + ");\n";
  if (t.shape == Shape::Tree) {
    out += "static void Creer_arb_" + k + "(" + n + " *a, " + pointer_to(element) +
           "valeurs, int nombre, int ligne)\n{\n  int i, ordre = 0;\n  " + n + " c, p;\n" +
           "  *a = Allocation(sizeof(" + node + "));\n" + first_value("Info");
    if (keyed) {
      out += "  for (i = 1; i < nombre; i++) {\n";
      // The descent goes left when the new key is smaller and right otherwise. It stops on an
      // equal key or at a missing child. Example: values 5, 3, 8 make 5 the root, 3 its Fg and 8
      // its Fd.
      out += "    for (c = *a;; c = ordre < 0 ? c->Fg : c->Fd) {\n";
      out += "      ordre = Comparer_cle_" + k + "(valeurs[i], c->Info, ligne);\n";
      out += "      if (ordre == 0 || (ordre < 0 ? c->Fg : c->Fd) == NULL) break;\n    }\n";
      out += "    if (ordre == 0) {\n" + warning + "      continue;\n    }\n";
      out += "    p = Allocation(sizeof(" + node + "));\n    p->Info = valeurs[i];\n";
      // The new node hangs on the side that the last comparison chose, and records its parent.
      out += "    p->Pere = c;\n    if (ordre < 0)\n      c->Fg = p;\n    else\n      c->Fd = p;\n";
      out += "  }\n";
    } else {
      // With no insertion loop, the locals are voided to keep compiler warnings quiet.
      out += "  (void) i;\n  (void) ordre;\n  (void) c;\n  (void) p;\n  (void) ligne;\n";
    }
    out += "}\n\n";
  } else {
    // The order, bounded as the executer bounds it by its four slots.
    int m = 0;
    // The digits are read with the value capped at 1000 at each step, so a long order cannot
    // overflow. Then the order is clamped to 1..4. Examples: "3" gives 3, "12" gives 4, "0" gives
    // 1.
    for (char d : order) m = std::min(m * 10 + (d - '0'), 1000);
    m = std::clamp(m, 1, 4);
    out += "static void Creer_arm_" + k + "(" + n + " *a, " + pointer_to(element) +
           "valeurs, int nombre, int ligne)\n{\n" + "  int i, j, cles, place, ordre, double_;\n  " +
           n + " c, dernier, p;\n" + "  *a = Allocation(sizeof(" + node + "));\n" +
           first_value("Infor[0]");
    if (keyed) {
      out += "  for (i = 1; i < nombre; i++) {\n";
      out += "    c = *a;\n    dernier = *a;\n    place = 1;\n    double_ = 0;\n";
      out += "    while (c != NULL) {\n";
      // The number of keys to scan in this node, clamped to the 0..3 range of the key slots.
      out += "      cles = c->Degre < 0 ? 0 : c->Degre > 3 ? 3 : c->Degre;\n";
      out += "      place = 1;\n      ordre = 1;\n";
      // place becomes the 1-based position of the first key not less than the new value, or cles+1
      // when all keys are smaller.
      out += "      while (place <= cles &&\n             (ordre = Comparer_cle_" + k +
             "(c->Infor[place - 1], valeurs[i], ligne)) < 0)\n        place++;\n";
      out +=
          "      if (place <= cles && ordre == 0) {\n        double_ = 1;\n        break;\n"
          "      }\n";
      // The search goes down into the child at that place. dernier keeps the last node actually
      // reached.
      out += "      dernier = c;\n      c = dernier->Fils[place - 1];\n    }\n";
      out += "    if (double_) {\n" + warning + "      continue;\n    }\n";
      // The node takes the key itself while it holds fewer than m-1 keys. Example: m = 3, a node
      // holding only 10, and the value 5 at place 1. Infor[1] becomes 10, Infor[0] becomes 5, and
      // Degre becomes 2.
      out += "    if (dernier->Degre < " + std::to_string(m - 1) + ") {\n";
      out +=
          "      for (j = dernier->Degre; j >= place; j--) dernier->Infor[j] = "
          "dernier->Infor[j - 1];\n";
      out += "      dernier->Infor[place - 1] = valeurs[i];\n      dernier->Degre++;\n";
      // A full node gets a new child with the value as its single key, in the slot where the
      // search ended.
      out += "    } else {\n      p = Allocation(sizeof(" + node + "));\n";
      out += "      p->Infor[0] = valeurs[i];\n      p->Degre = 1;\n      p->Pere = dernier;\n";
      out += "      dernier->Fils[place - 1] = p;\n    }\n  }\n";
    } else {
      out +=
          "  (void) i;\n  (void) j;\n  (void) cles;\n  (void) place;\n  (void) ordre;\n"
          "  (void) double_;\n  (void) c;\n  (void) dernier;\n  (void) p;\n  (void) ligne;\n";
    }
    out += "}\n\n";
  }
  return out;
}

// The routine that writes or reads one scalar of a type string.
std::string scalar_routine(char letter, bool write) {
  // The prelude routine name for one scalar. Any letter other than E, B or C uses the string
  // routine, for example Lire_ch.
  const std::string suffix = letter == 'E'   ? "ent"
                             : letter == 'B' ? "bool"
                             : letter == 'C' ? "car"
                                             : "ch";
  return (write ? "Ecrire_" : "Lire_") + suffix;
}

// The Routine id that matches scalar_routine, so the prelude includes it.
Routine scalar_routine_id(char letter, bool write) {
  switch (letter) {
    case 'E':
      return write ? Routine::WriteInteger : Routine::ReadInteger;
    case 'B':
      return write ? Routine::WriteBoolean : Routine::ReadBoolean;
    case 'C':
      return write ? Routine::WriteCharacter : Routine::ReadCharacter;
    default:
      return write ? Routine::WriteString : Routine::ReadString;
  }
}

// The C routines of one composite type, limited to those recorded in its ops. Each branch also
// registers the prelude routines its code calls.
std::string Emitter::type_routines(TypeInfo& t) {
  const std::string k = std::to_string(t.number);
  const std::string& n = t.name;
  std::string out;
  const auto has = [&](const char* op) { return t.ops.count(op) != 0; };
  if (t.shape == Shape::Array) {
    const std::string base = "Tableau_" + k;
    const std::string element = types_.at(t.element).name;
    if (has("Element")) {
      use(Routine::RunError);
      std::string parameters, test, slot;
      // Builds the parameters, the bound test and the flat slot over the dimensions. For bounds
      // {3, 4}, the slot is ((i1 - 1)) * 4 + (i2 - 1). For i1 = 2 and i2 = 3 that is slot 6.
      for (size_t d = 0; d < t.bounds.size(); ++d) {
        const std::string i = "i" + std::to_string(d + 1);
        const std::string b = std::to_string(t.bounds[d]);
        parameters += ", int " + i;
        test += std::string(d == 0 ? "" : " || ") + i + " < 1 || " + i + " > " + b;
        slot = d == 0 ? "(" + i + " - 1)" : "(" + slot + ") * " + b + " + (" + i + " - 1)";
      }
      // Element_k checks that the array is allocated and that each index is in range, then returns
      // a pointer to the element. Callers dereference it, both to read and to assign.
      out += "static " + pointer_to(element) + "Element_" + k + "(" + base + " *t" + parameters +
             ", int ligne)\n{\n  if (t == NULL || t->Libere) Erreur_execution(" +
             message(kArrayNotAllocated) + ", ligne);\n  if (" + test + ") Erreur_execution(" +
             message(kArrayIndex) + ", ligne);\n  return &t->Elements[" + slot + "];\n}\n\n";
    }
    if (has("Alloc_tab")) {
      use(Routine::Allocate);
      out += "static void Alloc_tab_" + k + "(" + base + " **t)\n{\n  *t = Allocation(sizeof(" +
             base + "));\n}\n\n";
    }
    // Liber_tab_k marks the block released through Libere and sets the variable to NULL. A second
    // release, or a release of NULL, stops with kArrayNotAllocated.
    if (has("Liber_tab")) {
      use(Routine::RunError);
      out += "static void Liber_tab_" + k + "(" + base +
             " **t, int ligne)\n{\n  if (*t == NULL || (*t)->Libere) Erreur_execution(" +
             message(kArrayNotAllocated) + ", ligne);\n  (*t)->Libere = 1;\n  *t = NULL;\n}\n\n";
    }
    // Init_tab_k warns when the value count differs from the element count, then copies as many
    // values as both allow. Example: 5 elements and 3 values give the warning, and elements 1 to 3
    // are set.
    if (has("Init_tab")) {
      use(Routine::RunError);
      int total = 1;
      for (int b : t.bounds) total *= b;
      const std::string count = std::to_string(total);
      out += "static void Init_tab_" + k + "(" + base + " *t, " + pointer_to(element) +
             "valeurs, int nombre, int ligne)\n{\n  int i;\n  if (t == NULL || t->Libere) "
             "Erreur_execution(" +
             message(kArrayNotAllocated) + ", ligne);\n  if (nombre != " + count +
             ") {\n    fflush(stdout);\n    fprintf(stderr, \"%s\\n\", " +
             c_string_literal(kNotFullyInitialised[language_]) +
             ");\n  }\n  for (i = 0; i < nombre && i < " + count +
             "; i++) t->Elements[i] = valeurs[i];\n}\n\n";
    }
    // The write and read variants are made separately, each only if it is used. They go through
    // the elements in flat order.
    for (const bool write : {true, false}) {
      if (!has(write ? "Ecrire_tab" : "Lire_tab")) continue;
      use(Routine::RunError);
      const char letter = t.element[0];
      use(scalar_routine_id(letter, write));
      int total = 1;
      for (int b : t.bounds) total *= b;
      out += std::string("static void ") + (write ? "Ecrire_tab_" : "Lire_tab_") + k + "(" + base +
             " *t, int ligne)\n{\n  int i;\n  if (t == NULL || t->Libere) Erreur_execution(" +
             message(kArrayNotAllocated) + ", ligne);\n  for (i = 0; i < " + std::to_string(total) +
             "; i++) " + scalar_routine(letter, write) + "(" + (write ? "" : "&") +
             "t->Elements[i]);\n}\n\n";
    }
  } else if (t.shape == Shape::Structure) {
    const std::string base = "Structure_" + k;
    if (has("Struct")) {
      use(Routine::RunError);
      out += "static " + base + " *Struct_" + k + "(" + base +
             " *s, int ligne)\n{\n  if (s == NULL || s->Libere) Erreur_execution(" +
             message(kStructureNotAllocated) + ", ligne);\n  return s;\n}\n\n";
    }
    if (has("Alloc_struct")) {
      use(Routine::Allocate);
      out += "static void Alloc_struct_" + k + "(" + base + " **s)\n{\n  *s = Allocation(sizeof(" +
             base + "));\n}\n\n";
    }
    if (has("Liber_struct")) {
      use(Routine::RunError);
      out += "static void Liber_struct_" + k + "(" + base +
             " **s, int ligne)\n{\n  if (*s == NULL || (*s)->Libere) Erreur_execution(" +
             message(kStructureNotAllocated) +
             ", ligne);\n  (*s)->Libere = 1;\n  *s = NULL;\n}\n\n";
    }
    for (const bool write : {true, false}) {
      if (!has(write ? "Ecrire_struct" : "Lire_struct")) continue;
      use(Routine::RunError);
      out += std::string("static void ") + (write ? "Ecrire_struct_" : "Lire_struct_") + k + "(" +
             base + " *s, int ligne)\n{\n  if (s == NULL || s->Libere) Erreur_execution(" +
             message(kStructureNotAllocated) + ", ligne);\n";
      // A vector field is written or read through its own type's routine. run adds those ops
      // before routines are generated.
      for (size_t f = 0; f < t.fields.size(); ++f) {
        const std::string field = "s->Champ" + std::to_string(f + 1);
        if (class_in(t.fields[f], "TV")) {
          const TypeInfo& vector = types_.at(t.fields[f]);
          out += std::string("  ") + (write ? "Ecrire_tab_" : "Lire_tab_") +
                 std::to_string(vector.number) + "(&" + field + ", ligne);\n";
          continue;
        }
        const char letter = t.fields[f][0];
        use(scalar_routine_id(letter, write));
        out += "  " + scalar_routine(letter, write) + "(" + (write ? "" : "&") + field + ");\n";
      }
      out += "}\n\n";
    }
  } else {
    const std::string element = types_.at(t.element).name;
    const std::string cell = "struct Maillon_" + k;
    // Lists, two-way lists and both kinds of tree share the routines from link_operations.
    if (is_linked(t.shape)) {
      const bool node = t.shape == Shape::Tree || t.shape == Shape::MaryTree;
      const std::string cell_type = node ? "struct Noeud_" + k : cell;
      // The order of an m-ary tree: the digits after its "M".
      const std::string order =
          t.shape == Shape::MaryTree ? t.type.substr(1, t.type.size() - 1 - t.element.size()) : "";
      const char machine = t.type[0];
      // Verifier_k is needed when any routine in use, other than allocation, applies to this
      // machine's letter.
      bool checked = false;
      for (const LinkOperation& o : link_operations())
        checked = checked || (has(std::string(o.routine).c_str()) && o.op != LinkOp::Allocate &&
                              o.shapes.find(machine) != std::string_view::npos);
      if (checked) {
        use(Routine::RunError);
        // Verifier_k stops on a NULL pointer (kNilParameter) or on a released cell (kReleased).
        // Otherwise it returns the pointer, so calls can be chained.
        out += "static " + n + " Verifier_" + k + "(" + n +
               " p, int ligne)\n{\n  if (p == NULL) Erreur_execution(" + message(kNilParameter) +
               ", ligne);\n  if (p->Libere) Erreur_execution(" + message(kReleased) +
               ", ligne);\n  return p;\n}\n\n";
      }
      if (has("Creer_liste") || has("Creer_listebi")) {
        use(Routine::Allocate);
        const std::string routine = t.shape == Shape::BiList ? "Creer_listebi_" : "Creer_liste_";
        // Creer_liste_k appends the values in order and keeps the tail in dernier. A two-way list
        // also links each cell back. With zero values, *l is left as it was.
        out += "static void " + routine + k + "(" + n + " *l, " + pointer_to(element) +
               "valeurs, int nombre)\n{\n  " + n +
               " dernier = NULL;\n  int i;\n  for (i = 0; i < nombre; i++) {\n    " + n +
               " c = Allocation(sizeof(" + cell_type + "));\n    c->Val = valeurs[i];\n" +
               (t.shape == Shape::BiList ? "    c->Prec = dernier;\n" : "") +
               "    if (dernier == NULL)\n      *l = c;\n    else\n      dernier->Suiv = c;\n    "
               "dernier = c;\n  }\n}\n\n";
      }
      // Search-tree creation gets the node struct name and the m-ary order.
      if (has("Creer_arb") || has("Creer_arm")) out += search_tree_routines(t, cell_type, order);
      for (const LinkOperation& o : link_operations()) {
        const std::string r(o.routine);
        if (o.shapes.find(machine) == std::string_view::npos || !has(r.c_str())) continue;
        // The value type: 'e' is the element type, 'E' is int, and anything else is the machine
        // type itself, as for a link to another cell.
        const std::string value_type = o.value == 'e' ? element : o.value == 'E' ? "int" : n;
        std::string field(o.field);
        std::string index_parameter;
        std::string check;
        // Indexed operations take a 1-based child index. It is rejected below 1, above the order,
        // or above the four slots.
        if (o.indexed) {
          use(Routine::RunError);
          field += "[i - 1]";
          index_parameter = ", int i";
          check = "  if (i < 1 || i > " + order + " || i > 4) Erreur_execution(" +
                  message(kChildIndex) + ", ligne);\n";
        }
        switch (o.op) {
          case LinkOp::Allocate:
            use(Routine::Allocate);
            out += "static void " + r + "_" + k + "(" + n + " *p)\n{\n  *p = Allocation(sizeof(" +
                   cell_type + "));\n}\n\n";
            break;
          case LinkOp::Release:
            // Release checks the cell and only sets its Libere flag.
            out += "static void " + r + "_" + k + "(" + n + " p, int ligne)\n{\n  Verifier_" + k +
                   "(p, ligne)->Libere = 1;\n}\n\n";
            break;
          case LinkOp::Set:
            out += "static void " + r + "_" + k + "(" + n + " p" + index_parameter + ", " +
                   with_name(value_type, "v") + ", int ligne)\n{\n  " + n + " c = Verifier_" + k +
                   "(p, ligne);\n" + check + "  c->" + field + " = v;\n}\n\n";
            break;
          case LinkOp::Get:
            out += "static " + with_name(value_type, r + "_" + k) + "(" + n + " p" +
                   index_parameter + ", int ligne)\n{\n  " + n + " c = Verifier_" + k +
                   "(p, ligne);\n" + check + "  return c->" + field + ";\n}\n\n";
            break;
        }
      }
    } else if (t.shape == Shape::Stack) {
      if (has("Creer_pile")) {
        use(Routine::Allocate);
        // Creer_pile_k pushes the values one after another, so the last one ends up on top.
        // Example: 1, 2, 3 leaves 3 on top.
        out += "static void Creer_pile_" + k + "(" + n + " *p, " + pointer_to(element) +
               "valeurs, int nombre)\n{\n  int i;\n  *p = NULL;\n  for (i = 0; i < nombre; i++) "
               "{\n    " +
               n + " c = Allocation(sizeof(" + cell +
               "));\n    c->Val = valeurs[i];\n    c->Suiv = *p;\n    *p = c;\n  }\n}\n\n";
      }
      if (has("Creerpile"))
        out += "static void Creerpile_" + k + "(" + n + " *p)\n{\n  *p = NULL;\n}\n\n";
      if (has("Empiler")) {
        use(Routine::Allocate);
        out += "static void Empiler_" + k + "(" + n + " *p, " + with_name(element, "v") +
               ")\n{\n  " + n + " c = Allocation(sizeof(" + cell +
               "));\n  c->Val = v;\n  c->Suiv = *p;\n  *p = c;\n}\n\n";
      }
      if (has("Depiler")) {
        use(Routine::RunError);
        // Depiler_k stops on an empty or released stack. Otherwise it copies the top value out,
        // moves the top down, and marks the old cell released.
        out += "static void Depiler_" + k + "(" + n + " *p, " + pointer_to(element) +
               "v, int ligne)\n{\n  " + n + " c = *p;\n  if (c == NULL) Erreur_execution(" +
               message(kEmptyStack) + ", ligne);\n  if (c->Libere) Erreur_execution(" +
               message(kReleased) +
               ", ligne);\n  *v = c->Val;\n  *p = c->Suiv;\n  c->Libere = 1;\n}\n\n";
      }
      // A stack is empty exactly when its pointer is NULL.
      if (has("Pilevide"))
        out += "static int Pilevide_" + k + "(" + n + " p)\n{\n  return p == NULL;\n}\n\n";
    } else {
      // A queue's Verifier_k checks only that the descriptor was created, that is, that the
      // pointer is not NULL.
      const bool checked = has("Enfiler") || has("Defiler") || has("Filevide");
      if (checked) {
        use(Routine::RunError);
        out += "static " + n + " Verifier_" + k + "(" + n +
               " f, int ligne)\n{\n  if (f == NULL) Erreur_execution(" + message(kQueueNotCreated) +
               ", ligne);\n  return f;\n}\n\n";
      }
      if (has("Creer_file")) {
        use(Routine::Allocate);
        // Creer_file_k allocates the descriptor, then appends each value at the end through
        // Dernier.
        out += "static void Creer_file_" + k + "(" + n + " *f, " + pointer_to(element) +
               "valeurs, int nombre)\n{\n  int i;\n  *f = Allocation(sizeof(struct Descripteur_" +
               k + "));\n  for (i = 0; i < nombre; i++) {\n    " + cell +
               " *c = Allocation(sizeof(" + cell +
               "));\n    c->Val = valeurs[i];\n    if ((*f)->Premier == NULL)\n      (*f)->Premier "
               "= c;\n    else\n      (*f)->Dernier->Suiv = c;\n    (*f)->Dernier = c;\n  }\n}\n\n";
      }
      if (has("Creerfile")) {
        use(Routine::Allocate);
        out += "static void Creerfile_" + k + "(" + n +
               " *f)\n{\n  *f = Allocation(sizeof(struct Descripteur_" + k + "));\n}\n\n";
      }
      if (has("Enfiler")) {
        use(Routine::Allocate);
        out += "static void Enfiler_" + k + "(" + n + " f, " + with_name(element, "v") +
               ", int ligne)\n{\n  " + cell + " *c = Allocation(sizeof(" + cell +
               "));\n  c->Val = v;\n  Verifier_" + k +
               "(f, ligne);\n  if (f->Premier == NULL)\n    f->Premier = c;\n  else\n    "
               "f->Dernier->Suiv = c;\n  f->Dernier = c;\n}\n\n";
      }
      if (has("Defiler"))
        out += "static void Defiler_" + k + "(" + n + " f, " + pointer_to(element) +
               "v, int ligne)\n{\n  " + cell + " *c = Verifier_" + k +
               "(f, ligne)->Premier;\n  if (c == NULL) Erreur_execution(" + message(kEmptyQueue) +
               ", ligne);\n  if (c->Libere) Erreur_execution(" + message(kReleased) +
               ", ligne);\n  *v = c->Val;\n  f->Premier = c->Suiv;\n  c->Libere = 1;\n}\n\n";
      if (has("Filevide"))
        out += "static int Filevide_" + k + "(" + n + " f, int ligne)\n{\n  return Verifier_" + k +
               "(f, ligne)->Premier == NULL;\n}\n\n";
    }
  }
  return out;
}

// ---------------------------------------------------------------- names

const Variable* Emitter::find_variable(const ModuleNode& m, const std::string& name) const {
  // A linear search of the module's variables, which include its formals.
  for (const Variable& v : m.variables)
    if (v.name == name) return &v;
  return nullptr;
}

const ModuleNode* Emitter::find_module(const std::string& name) const {
  // Index 0 is the main program, which has no name and cannot be called, so the search starts at
  // 1.
  for (size_t i = 1; i < tree_.modules.size(); ++i)
    if (tree_.modules[i].name == name) return &tree_.modules[i];
  return nullptr;
}

const std::string& Emitter::variable_type(const std::string& name) const {
  // Inside a function, its own name stands for its result. After that come the module's variables,
  // then the main program's variables. An unknown name gives the empty string.
  static const std::string none;
  if (scope_->module->is_function && name == scope_->module->name)
    return scope_->module->result_type;
  if (const Variable* v = find_variable(*scope_->module, name)) return v->type;
  if (const Variable* v = find_variable(tree_.modules.front(), name)) return v->type;
  return none;
}

std::string Emitter::variable_ref(const std::string& name, int line) {
  // Every name met is recorded in referenced_, so module_function declares only the locals that
  // are used.
  referenced_.insert(name);
  if (scope_->module->is_function && name == scope_->module->name) return "Resultat";
  if (const Variable* v = find_variable(*scope_->module, name)) {
    if (scope_->module == &tree_.modules.front()) used_globals_.insert(name);
    const std::string& c = scope_->names.at(name);
    // Formals are passed as pointers, so a reference to one reads through it, as "(*x)".
    return v->formal != 0 ? "(*" + c + ")" : c;
  }
  if (auto g = global_names_.find(name); g != global_names_.end()) {
    used_globals_.insert(name);
    return g->second;
  }
  // A name found nowhere makes the statement untranslatable.
  throw Untranslatable{line, name};
}

std::string Emitter::variable_address(const std::string& name, int line) {
  // Taking an address also counts as a read, since the routine receiving the pointer may read
  // through it.
  referenced_.insert(name);
  read_.insert(name);
  if (scope_->module->is_function && name == scope_->module->name) return "&Resultat";
  // A formal is already a pointer, so its own name is the address, without "&".
  if (const Variable* v = find_variable(*scope_->module, name); v && v->formal != 0)
    return scope_->names.at(name);
  return "&" + variable_ref(name, line);
}

std::string Emitter::temporary(const std::string& type, int line) {
  // Temporaries are numbered per function. The second one of type E, for example, is declared "int
  // T2 = 0;".
  const std::string name = "T" + std::to_string(scope_->next_temporary++);
  scope_->temporaries.push_back(declare(type, name, line) + " = " + initial_value(type, line) +
                                ";");
  return name;
}

// ---------------------------------------------------------------- expressions

std::string Emitter::literal(std::string_view bytes) const {
  std::string out;
  // literal_pieces splits the bytes into pieces, and the pieces are joined with blanks. C
  // concatenates adjacent string literals, so the result is one string.
  for (const std::string& piece : literal_pieces(bytes))
    out += (out.empty() ? "" : " ") + c_string_literal(piece);
  return out;
}

std::string Emitter::char_literal(char c) const {
  // The quote and the backslash are escaped. Control bytes and bytes from 0x7F up are written as
  // three octal digits. Example: byte 0xE9 becomes '\351' and a newline becomes '\012'.
  if (c == '\'') return "'\\''";
  if (c == '\\') return "'\\\\'";
  const auto u = static_cast<unsigned char>(c);
  if (u < 0x20 || u >= 0x7F)
    return "'\\" + std::to_string((u >> 6) & 7) + std::to_string((u >> 3) & 7) +
           std::to_string(u & 7) + "'";
  return std::string("'") + c + "'";
}

std::string Emitter::converted(const Expr& e, const std::string& to, int line) {
  // Converts a value to the type the receiving place expects. It bridges character and string,
  // turns nil into NULL and a group into an initializer. Anything else must match exactly, except
  // that integer and boolean mix freely.
  const char from = type_class(e.type);
  const char target = type_class(to);
  if (target == 'C' && from == 'S') {
    // A one-byte string constant becomes a character literal directly, with no call to Car_ch.
    if (e.kind == ExprKind::String && e.text.size() == 1) return char_literal(e.text[0]);
    use(Routine::CharOfString);
    return "Car_ch(" + expr(e, line) + ")";
  }
  if (target == 'S' && from == 'C') {
    use(Routine::StringOfChar);
    return "Ch_car(" + expr(e, line) + ")";
  }
  if (e.kind == ExprKind::Nil) return "NULL";
  if (e.kind == ExprKind::Group) {
    // The field values of one structure element, after its "Libere" flag.
    const std::vector<std::string_view> fields = structure_fields(to);
    if (fields.size() != e.args.size()) throw Untranslatable{line, "STRUCTURE"};
    // The leading 0 fills the Libere flag. Example: the group (5, "a") for a structure of E and C
    // fields gives "{0, 5, 'a'}".
    std::string values = "0";
    for (size_t i = 0; i < fields.size(); ++i) {
      if (class_in(fields[i], "TV")) throw Untranslatable{line, "VECTEUR"};
      values += ", " + bare(converted(e.args[i], std::string(fields[i]), line));
    }
    return "{" + values + "}";
  }
  // Any other type difference is refused as PARAMETRE.
  if (e.type != to && !(class_in(e.type, "EB") && class_in(to, "EB")))
    throw Untranslatable{line, "PARAMETRE"};
  return expr(e, line);
}

// A later operand's calls run before the statement: an earlier operand they may change is
// computed before them, at `at` among the hoisted statements.
std::string Emitter::settled(const std::string& text, const Expr& e, size_t at, int line) {
  // When computed_apart(e) does not hold, the text is kept as it is. Otherwise the earlier operand
  // is copied into a temporary at position at of pre_, so it is computed before the later
  // operand's hoisted calls.
  if (!computed_apart(e)) return text;
  const std::string t = temporary(e.type, line);
  pre_.insert(pre_.begin() + static_cast<std::ptrdiff_t>(at), t + " = " + bare(text) + ";");
  return t;
}

// Operands written in order, ends[i] the count of hoisted statements after operand i.
void Emitter::keep_order(std::vector<std::string>& texts, const std::vector<const Expr*>& operands,
                         const std::vector<size_t>& ends, int line) {
  // operands_to_settle chooses the operands to copy. Each one is settled at the pre_ position
  // recorded right after its own text was built.
  for (size_t i : operands_to_settle(operands, ends))
    texts[i] = settled(texts[i], *operands[i], ends[i], line);
}

// Returns the C text of an expression. Any module call inside it is left in pre_ as a statement to
// run before it.
std::string Emitter::expr(const Expr& e, int line) {
  switch (e.kind) {
    case ExprKind::Number:
      return e.text;
    case ExprKind::String:
      return literal(e.text);
    case ExprKind::Bool:
      // VRAI becomes 1 and any other boolean constant becomes 0.
      return e.text == "VRAI" ? "1" : "0";
    case ExprKind::Nil:
      return "NULL";
    case ExprKind::Variable:
      read_.insert(e.text);
      return variable_ref(e.text, line);
    case ExprKind::Sign:
      if (type_class(e.args[0].type) != 'E') throw Untranslatable{line, "SIGNE"};
      if (e.text == "+") return expr(e.args[0], line);
      // A negative operand is put in parentheses so that no "--" forms. Example: the operand "-3"
      // gives "-(-3)".
      if (const std::string operand = expr(e.args[0], line); operand[0] != '-')
        return "-" + operand;
      else
        return "-(" + operand + ")";
    case ExprKind::Not:
      return "(!" + truth_operand(e.args[0], line) + ")";
    case ExprKind::Call:
      return call(e.text, e.args, line);
    case ExprKind::Standard:
      return standard(e, line);
    case ExprKind::Group:
      throw Untranslatable{line, "STRUCTURE"};
    case ExprKind::Binary:
      break;
  }
  // Operands are written left to right: the calls they hoist keep the order of the source.
  const std::string& op = e.text;
  if (op == "ET" || op == "OU") {
    std::string a = truth_operand(e.args[0], line);
    // The size of pre_ after the first operand. If the second operand adds statements, the first
    // is settled at that point.
    const size_t after_a = pre_.size();
    const std::string b = truth_operand(e.args[1], line);
    if (pre_.size() > after_a) a = settled(a, e.args[0], after_a, line);
    if (type_class(e.args[0].type) == 'B' && type_class(e.args[1].type) == 'B')
      return "(" + a + (op == "ET" ? " & " : " | ") + b + ")";
    // On integers the executer multiplies for ET and caps the sum at 1 for OU.
    if (op == "ET") return "(" + a + " * " + b + ")";
    // Example: 2 OU 0 gives 2 + 0 = 2, which is not below 1, so the result is 1. 0 OU 0 gives 0.
    return "(" + a + " + " + b + " < 1 ? " + a + " + " + b + " : 1)";
  }
  if (op == "+" || op == "-" || op == "*" || op == "/") {
    // A string result means concatenation. Both operands are converted to strings, so a character
    // goes through Ch_car.
    if (type_class(e.type) == 'S') {
      use(Routine::Concat);
      std::string a = converted(e.args[0], "S", line);
      const size_t after_a = pre_.size();
      const std::string b = converted(e.args[1], "S", line);
      if (pre_.size() > after_a) a = settled(a, e.args[0], after_a, line);
      return "Concat_ch(" + a + ", " + b + ")";
    }
    std::string a = expr(e.args[0], line);
    const size_t after_a = pre_.size();
    const std::string b = expr(e.args[1], line);
    if (pre_.size() > after_a) a = settled(a, e.args[0], after_a, line);
    if (op == "/") {
      use(Routine::Divide);
      // Div_ent receives the source line so that a run error can name it.
      return "Div_ent(" + a + ", " + b + ", " + std::to_string(line) + ")";
    }
    return "(" + a + " " + op + " " + b + ")";
  }
  return comparison(e, line);
}

std::string Emitter::comparison(const Expr& e, int line) {
  static const std::map<std::string, std::string> kOperators = {
      {"=", "=="}, {"<>", "!="}, {"<", "<"}, {"<=", "<="}, {">", ">"}, {">=", ">="}};
  // at throws for an operator missing from the table, since all comparison operators are listed
  // there.
  const std::string& c_op = kOperators.at(e.text);
  const Expr& a = e.args[0];
  const Expr& b = e.args[1];
  // Both sides are a character or a string, so the comparison is on text.
  const bool text = class_in(a.type, "CS") && class_in(b.type, "CS");
  if (text) {
    const auto single = [](const Expr& x) {
      return type_class(x.type) == 'C' || (x.kind == ExprKind::String && x.text.size() == 1);
    };
    // Two single characters compare as unsigned bytes, without calling Comparer_ch. Example: 'a' <
    // "b" compares two bytes.
    if (single(a) && single(b)) {
      const auto character = [&](const Expr& x) {
        return type_class(x.type) == 'C' ? expr(x, line) : char_literal(x.text[0]);
      };
      std::string x = character(a);
      const size_t after_x = pre_.size();
      const std::string y = character(b);
      if (pre_.size() > after_x) x = settled(x, a, after_x, line);
      return "((unsigned char) " + x + " " + c_op + " (unsigned char) " + y + ")";
    }
    use(Routine::Compare);
    std::string x = converted(a, "S", line);
    const size_t after_x = pre_.size();
    const std::string y = converted(b, "S", line);
    if (pre_.size() > after_x) x = settled(x, a, after_x, line);
    // Comparer_ch gives a sign, which is compared with 0 using the source operator.
    return "(Comparer_ch(" + x + ", " + y + ") " + c_op + " 0)";
  }
  std::string x = expr(a, line);
  const size_t after_x = pre_.size();
  const std::string y = expr(b, line);
  if (pre_.size() > after_x) x = settled(x, a, after_x, line);
  // Integers and booleans compare directly.
  if (class_in(a.type, "EB") && class_in(b.type, "EB")) return "(" + x + " " + c_op + " " + y + ")";
  const Shape sa = a.kind == ExprKind::Nil ? Shape::Nil : shape(a.type, line);
  const Shape sb = b.kind == ExprKind::Nil ? Shape::Nil : shape(b.type, line);
  const auto pointer = [](Shape s, const std::string& type) {
    return s == Shape::Nil || is_linked(s) || s == Shape::Stack || s == Shape::Queue ||
           ((s == Shape::Array || s == Shape::Structure) && is_dynamic(type));
  };
  // Beyond scalars, only nil and pointer-like values can be compared. Anything else is refused as
  // COMPARAISON.
  if (!pointer(sa, a.type) || !pointer(sb, b.type)) throw Untranslatable{line, "COMPARAISON"};
  // Machine objects compare by identity; an order between them is always false.
  if (c_op != "==" && c_op != "!=") return "(0 & (" + x + " == " + y + "))";
  return "(" + x + " " + c_op + " " + y + ")";
}

std::string Emitter::call(const std::string& callee, const std::vector<Expr>& args, int line) {
  // Writes one call into pre_. It returns the temporary that holds a function's result, or an
  // empty string for a procedure.
  const ModuleNode* m = find_module(callee);
  if (m == nullptr) throw Untranslatable{line, "APPEL"};
  // A call the executer refuses when it comes to it: the arguments are computed, then the
  // program stops with its error.
  int refusal = m->formals.size() != args.size() ? kArgumentCount : 0;
  // The first mismatch wins: a wrong argument count is checked before any argument type.
  for (size_t i = 0; i < args.size() && refusal == 0; ++i) {
    const Variable* formal = find_variable(*m, m->formals[i]);
    if (formal == nullptr || !argument_fits(args[i].type, formal->type)) refusal = kTypeMismatch;
  }
  if (refusal != 0) {
    // Even for a refused call, arguments containing calls are computed as (void) statements, and
    // only then does Erreur_execution stop the program.
    for (const Expr& a : args) {
      std::set<std::string> callees;
      collect_calls(a, callees);
      if (!callees.empty()) pre_.push_back("(void) " + expr(a, line) + ";");
    }
    use(Routine::RunError);
    pre_.push_back("Erreur_execution(" + message(refusal) + ", " + std::to_string(line) + ");");
    // A refused function call still yields a temporary, so the expression around it stays valid C.
    return m->is_function ? temporary(m->result_type, line) : std::string();
  }
  std::string list;
  std::vector<std::string> after;  // a character and a string given to each other go back
  for (size_t i = 0; i < args.size(); ++i) {
    const Variable* formal = find_variable(*m, m->formals[i]);
    const std::string& type = formal->type;
    const Expr& a = args[i];
    std::string pass;
    // A variable of exactly the formal's type is passed by address, so the callee changes it in
    // place.
    if (a.kind == ExprKind::Variable && variable_type(a.text) == type) {
      pass = variable_address(a.text, line);
    } else if (a.kind == ExprKind::Variable && both_text(a.type, type)) {
      const std::string t = temporary(type, line);
      const std::string v = variable_ref(a.text, line);
      read_.insert(a.text);
      if (type_class(type) == 'S') {
        // The string formal starts as the character; the character keeps the first byte.
        use(Routine::StringOfChar);
        use(Routine::CharOfString);
        pre_.push_back(t + " = Ch_car(" + v + ");");
        after.push_back(v + " = Car_ch(" + t + ");");
      } else {
        // The character formal starts as the string's first byte; a string whose first byte
        // is still that character keeps its text.
        use(Routine::StringOfChar);
        use(Routine::CharOfString);
        pre_.push_back(t + " = Car_ch(" + v + ");");
        after.push_back("if (" + t + " != Car_ch(" + v + ")) " + v + " = Ch_car(" + t + ");");
      }
      pass = "&" + t;
    } else if (a.kind == ExprKind::Call && a.type == type) {
      // A call of the formal's type passes the address of the temporary that holds its result.
      pass = "&" + call(a.text, a.args, line);  // the result's own temporary
    } else {
      // Any other argument is converted into a fresh temporary whose address is passed, so the
      // callee's changes do not reach the caller.
      const std::string value = converted(a, type, line);
      const std::string t = temporary(type, line);
      pre_.push_back(t + " = " + bare(value) + ";");
      pass = "&" + t;
    }
    list += (i == 0 ? "" : ", ") + pass;
  }
  // global_names_ holds the C name that run gave the module.
  const std::string text = global_names_.at(callee) + "(" + list + ")";
  // Every call runs as a statement of its own, before the statement that uses its result, in
  // the order of the source.
  std::string result;
  if (m->is_function) {
    result = temporary(m->result_type, line);
    pre_.push_back(result + " = " + text + ";");
  } else {
    pre_.push_back(text + ";");
  }
  // The character and string write-backs run right after the call.
  for (std::string& a : after) pre_.push_back(std::move(a));
  return result;
}

std::string Emitter::object_pointer(const Expr& e, int line) {
  // A pointer to an array or structure value. A dynamic one already is a pointer. A variable or an
  // ELEMENT or STRUCT access gives its address. Any other value is copied into a temporary, whose
  // address is given.
  const TypeInfo& t = info(e.type, line);
  if (t.dynamic) return expr(e, line);
  if (e.kind == ExprKind::Variable) return variable_address(e.text, line);
  if (e.kind == ExprKind::Standard && (e.text == "ELEMENT" || e.text == "STRUCT"))
    return "&" + lvalue(e, line);
  const std::string copy = temporary(e.type, line);
  pre_.push_back(copy + " = " + expr(e, line) + ";");
  return "&" + copy;
}

std::string Emitter::element_access(const Expr& array, const std::vector<Expr>& indexes, int line) {
  // The array pointer is built before the indexes, so its hoisted work comes first.
  std::string args = object_pointer(array, line);
  std::vector<std::string> texts;
  std::vector<const Expr*> operands;
  std::vector<size_t> ends;
  for (const Expr& i : indexes) {
    texts.push_back(expr(i, line));
    operands.push_back(&i);
    ends.push_back(pre_.size());
  }
  if (!texts.empty()) keep_order(texts, operands, ends, line);
  for (const std::string& i : texts) args += ", " + i;
  // The result is a dereferenced call to Element_k, which can be assigned to as well as read. The
  // line number lets the bound check report.
  return "(*" + op_name(array.type, "Element", line) + "(" + args + ", " + std::to_string(line) +
         "))";
}

std::string Emitter::lvalue(const Expr& e, int line) {
  // Builds a C lvalue: a variable, an array element, or a structure field.
  if (e.kind == ExprKind::Variable) return variable_ref(e.text, line);
  if (e.kind == ExprKind::Standard && e.text == "ELEMENT")
    return element_access(e.args[0], {e.args.begin() + 1, e.args.end()}, line);
  if (e.kind == ExprKind::Standard && e.text == "STRUCT") {
    const Expr& s = e.args[0];
    const std::string field = "Champ" + std::to_string(e.field);
    // A dynamic structure goes through Struct_k, which checks allocation and returns the pointer
    // that ->ChampN is taken from.
    if (info(s.type, line).dynamic)
      return op_name(s.type, "Struct", line) + "(" + expr(s, line) + ", " + std::to_string(line) +
             ")->" + field;
    // An in-place structure takes the field of its own lvalue, so nested fields can be assigned.
    return lvalue(s, line) + "." + field;
  }
  throw Untranslatable{line, e.text};
}

std::string Emitter::standard(const Expr& e, int line) {
  const std::string& k = e.text;
  const std::string l = std::to_string(line);
  // Arguments in the order of the source.
  std::vector<std::string> args;
  // ELEMENT and STRUCT build their own operands through lvalue, so their arguments are not
  // computed here.
  const bool plain = k != "ELEMENT" && k != "STRUCT";
  if (plain) {
    std::vector<const Expr*> operands;
    std::vector<size_t> ends;
    for (const Expr& a : e.args) {
      args.push_back(expr(a, line));
      operands.push_back(&a);
      ends.push_back(pre_.size());
    }
    if (!args.empty()) keep_order(args, operands, ends, line);
  }
  const auto arg = [&](size_t i) { return args.at(i); };
  if (k == "MOD") {
    use(Routine::Modulo);
    // Mod_ent receives the source line so that a run error can name it.
    return "Mod_ent(" + arg(0) + ", " + arg(1) + ", " + l + ")";
  }
  if (k == "MIN" || k == "MAX" || k == "EXP") {
    use(k == "MIN" ? Routine::Minimum : k == "MAX" ? Routine::Maximum : Routine::Power);
    const std::string name = k == "MIN" ? "Min_ent" : k == "MAX" ? "Max_ent" : "Exp_ent";
    return name + "(" + arg(0) + ", " + arg(1) + ")";
  }
  if (k == "CARACT") {
    use(Routine::Caract);
    return "Caract_ch(" + arg(0) + ", " + arg(1) + ", " + l + ")";
  }
  if (k == "LONGCHAINE") {
    use(Routine::Length);
    return "Longchaine_ch(" + arg(0) + ")";
  }
  if (k == "ALEANOMBRE" || k == "ALEACHAINE") {
    // Random values need srand at the start of main and <time.h>.
    uses_random_ = true;
    use(k == "ALEANOMBRE" ? Routine::RandomNumber : Routine::RandomString);
    return (k == "ALEANOMBRE" ? "Aleanombre_ent(" : "Aleachaine_ch(") + arg(0) + ")";
  }
  if (k == "ELEMENT") return lvalue(e, line);
  if (k == "STRUCT") {
    const Expr& s = e.args[0];
    if (info(s.type, line).dynamic) return lvalue(e, line);
    return expr(s, line) + ".Champ" + std::to_string(e.field);
  }
  const std::string& t = e.args[0].type;
  // A reading link operation passes the object, the child index when the operation is indexed, and
  // the line.
  if (const LinkOperation* o = link_operation(k, type_class(t)))
    return op_name(t, std::string(o->routine), line) + "(" + arg(0) + ", " +
           (o->indexed ? arg(1) + ", " : "") + l + ")";
  // The file functions take the file variable's address. ENTETE also passes its header index, and
  // the routine is chosen by the class of the result.
  if (k == "ENTETE" || k == "FINFICH" || k == "ALLOC_BLOC") {
    const char letter = type_class(e.type);
    const std::string routine = k == "FINFICH"      ? "Fic_finfich("
                                : k == "ALLOC_BLOC" ? "Fic_alloc_bloc("
                                : letter == 'C'     ? "Fic_entete_car("
                                : letter == 'S'     ? "Fic_entete_ch("
                                                    : "Fic_entete_ent(";
    return routine + "&" + arg(0) + (k == "ENTETE" ? ", " + std::to_string(e.field) : "") + ", " +
           l + ")";
  }
  // Pilevide takes no line, since its routine has no check. Filevide does, because it checks that
  // the queue was created.
  if (k == "PILEVIDE") return op_name(t, "Pilevide", line) + "(" + arg(0) + ")";
  if (k == "FILEVIDE") return op_name(t, "Filevide", line) + "(" + arg(0) + ", " + l + ")";
  // Any other standard function cannot be translated.
  throw Untranslatable{line, k};
}

// ---------------------------------------------------------------- statements

void Emitter::line_out(int depth, const std::string& text) {
  // Indents two spaces for each depth level.
  body_ += std::string(2 * static_cast<size_t>(depth), ' ') + text + "\n";
}

void Emitter::flush_pre(int depth) {
  // Writes the hoisted statements at the current depth, then empties pre_ so they are written only
  // once.
  for (const std::string& s : pre_) line_out(depth, s);
  pre_.clear();
}

// The user's comment, made safe inside a C comment.
std::string comment_text(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if ((text[i] == '*' && next == '/') || (text[i] == '/' && next == '*') ||
        (text[i] == '?' && next == '?'))
      out += ' ';
  }
  return out;
}

void Emitter::comments_until(int line, int depth) {
  // Writes every pending comment whose line is at or before the given line, in the tree's order.
  while (next_comment_ < tree_.comments.size() && tree_.comments[next_comment_].line <= line) {
    line_out(depth, "/*" + comment_text(tree_.comments[next_comment_].text) + "*/");
    ++next_comment_;
  }
}

void Emitter::statements(const std::vector<Stmt>& list, int depth) {
  for (const Stmt& s : list) statement(s, depth);
}

void Emitter::statement(const Stmt& s, int depth) {
  // Comments come before the statement they precede, at its indentation.
  comments_until(s.line, depth);
  const int line = s.line;
  switch (s.kind) {
    case StmtKind::Assign: {
      // A function's own name gives its result type here, so assigning to it sets Resultat.
      const std::string& type = variable_type(s.name);
      std::string value = converted(s.exprs[0], type, line);
      std::string target = variable_ref(s.name, line);
      // Both value and target are built before the flush, so all their hoisted calls run before
      // the assignment.
      flush_pre(depth);
      const TypeInfo& t = info(type, line);
      // Assigning a whole in-place array or structure is preceded by an explanatory comment line.
      if ((t.shape == Shape::Array || t.shape == Shape::Structure) && !t.dynamic)
        line_out(depth, std::string(t.shape == Shape::Array ? c_texts::kArrayAssignment
                                                            : c_texts::kStructureAssignment));
      line_out(depth, target + " = " + bare(value) + ";");
      break;
    }
    case StmtKind::If: {
      const std::string condition = expr(s.exprs[0], line);
      flush_pre(depth);
      line_out(depth, "if (" + bare(condition) + ") {");
      statements(s.body, depth + 1);
      if (s.has_else) {
        line_out(depth, "} else {");
        statements(s.else_body, depth + 1);
      }
      line_out(depth, "}");
      break;
    }
    case StmtKind::While: {
      const std::string condition = expr(s.exprs[0], line);
      // With no hoisted calls, the condition fits a plain while.
      if (pre_.empty()) {
        line_out(depth, "while (" + bare(condition) + ") {");
      } else {
        // The calls of the condition run again before each test.
        line_out(depth, "for (;;) {");
        flush_pre(depth + 1);
        // The condition keeps its parentheses here because it is negated.
        line_out(depth + 1, "if (!" + condition + ") break;");
      }
      statements(s.body, depth + 1);
      line_out(depth, "}");
      break;
    }
    case StmtKind::For:
      for_statement(s, depth);
      break;
    case StmtKind::Read:
      read_statement(s, depth);
      break;
    case StmtKind::Write:
      write_statement(s, depth);
      break;
    case StmtKind::Call:
      // A procedure call yields no text. The call itself is in pre_ and is written by the flush.
      call(s.name, s.exprs, line);
      flush_pre(depth);
      break;
    case StmtKind::Machine:
      machine(s, depth);
      break;
  }
}

void Emitter::for_statement(const Stmt& s, int depth) {
  const int line = s.line;
  // The loop variable and the initial value come first, with the initial value's calls flushed
  // before the bound is looked at.
  const std::string v = variable_ref(s.name, line);
  const std::string initial = expr(s.exprs[0], line);
  flush_pre(depth);
  // The bound and the step are computed once when they are expressions; a variable is read
  // again at every test, as Ormel does.
  const auto once = [&](const Expr& e) {
    // Variables, numbers and calls are used as text. Anything else is computed once into an
    // integer temporary.
    if (e.kind == ExprKind::Variable || e.kind == ExprKind::Number || e.kind == ExprKind::Call)
      return expr(e, line);  // a call's result is already a temporary computed once
    const std::string value = expr(e, line);
    const std::string t = temporary("E", line);
    pre_.push_back(t + " = " + bare(value) + ";");
    return t;
  };
  std::string head = v + " = " + initial;
  // Any bound other than a variable or number leaves a statement in pre_, either as a call or
  // through once, so the head has to be split.
  const bool hoisted = s.exprs[1].kind != ExprKind::Variable && s.exprs[1].kind != ExprKind::Number;
  const std::string bound = once(s.exprs[1]);
  std::string test = v + " <= " + bound;
  std::string step = v + " = " + v + " + 1";
  // A constant step keeps a fixed test. A negated constant counts down. Any other step chooses the
  // direction at each test. Example: a step of -2 gives "v >= bound" and "v = v - 2".
  if (s.exprs.size() > 2) {
    const Expr& e = s.exprs[2];
    if (e.kind == ExprKind::Number) {
      step = v + " = " + v + " + " + e.text;
    } else if (e.kind == ExprKind::Sign && e.text == "-" && e.args[0].kind == ExprKind::Number) {
      test = v + " >= " + bound;
      step = v + " = " + v + " - " + e.args[0].text;
    } else {
      const std::string amount = once(e);
      test = "(" + amount + " < 0) ? (" + v + " >= " + bound + ") : (" + v + " <= " + bound + ")";
      step = v + " = " + v + " + " + amount;
    }
  }
  // When there is hoisted work, the initial assignment is written first, then that work, then a
  // for with an empty init. This way the bound and the step are computed after the variable is
  // set, as in the source order.
  if (!pre_.empty() || hoisted) {
    line_out(depth, head + ";");
    flush_pre(depth);
    head.clear();
  }
  line_out(depth, "for (" + head + "; " + test + "; " + step + ") {");
  statements(s.body, depth + 1);
  line_out(depth, "}");
}

void Emitter::write_statement(const Stmt& s, int depth) {
  const int line = s.line;
  std::vector<std::string> calls;
  // Holds nullptr for constants and for arrays or structures, whose call text is already complete.
  std::vector<const Expr*> scalars;  // the operand of each call that writes a scalar value
  std::vector<size_t> ends;
  for (const Expr& e : s.exprs) {
    scalars.push_back(nullptr);
    ends.push_back(pre_.size());
    if (e.kind == ExprKind::Number || e.kind == ExprKind::String || e.kind == ExprKind::Bool) {
      use(Routine::WriteConstant);
      // Number, string and boolean constants are written as their source text, through Ecrire_cst.
      calls.push_back("Ecrire_cst(" + literal(e.text) + ");");
      continue;
    }
    const TypeInfo& t = info(e.type, line);
    if (t.shape == Shape::Array || t.shape == Shape::Structure) {
      const std::string op = t.shape == Shape::Array ? "Ecrire_tab" : "Ecrire_struct";
      calls.push_back(op_name(e.type, op, line) + "(" + object_pointer(e, line) + ", " +
                      std::to_string(line) + ");");
      // The end is taken after object_pointer, since it may have hoisted a copy.
      ends.back() = pre_.size();
      continue;
    }
    const char letter = type_class(e.type);
    use(scalar_routine_id(letter, true));
    calls.push_back(bare(expr(e, line)));
    scalars.back() = &e;
    ends.back() = pre_.size();
  }
  if (!calls.empty()) keep_order(calls, scalars, ends, line);
  // Scalar texts are wrapped in their write routine only after settling, so that a settled
  // temporary gets wrapped too.
  for (size_t i = 0; i < calls.size(); ++i)
    if (scalars[i] != nullptr)
      calls[i] = scalar_routine(type_class(scalars[i]->type), true) + "(" + bare(calls[i]) + ");";
  use(Routine::WriteEnd);
  // All hoisted calls run before any output, then the items are written in order, and Ecrire_fin
  // closes the statement.
  flush_pre(depth);
  for (const std::string& c : calls) line_out(depth, c);
  line_out(depth, "Ecrire_fin();");
}

void Emitter::read_statement(const Stmt& s, int depth) {
  const int line = s.line;
  for (const Expr& e : s.exprs) {
    const TypeInfo& t = info(e.type, line);
    // Arrays and structures are read through their type routine, by pointer.
    if (t.shape == Shape::Array || t.shape == Shape::Structure) {
      const std::string op = t.shape == Shape::Array ? "Lire_tab" : "Lire_struct";
      line_out(depth, op_name(e.type, op, line) + "(" + object_pointer(e, line) + ", " +
                          std::to_string(line) + ");");
      continue;
    }
    const char letter = type_class(e.type);
    use(scalar_routine_id(letter, false));
    // A scalar is read into a variable, through its address.
    line_out(depth, scalar_routine(letter, false) + "(" + variable_address(e.text, line) + ");");
  }
}

void Emitter::machine(const Stmt& s, int depth) {
  const int line = s.line;
  const std::string l = std::to_string(line);
  const std::string& k = s.name;
  const Expr& p = s.exprs[0];
  // Actions that change their first argument need a variable there.
  const auto address = [&]() {
    if (p.kind != ExprKind::Variable) throw Untranslatable{line, k};
    return variable_address(p.text, line);
  };
  const auto value = [&](size_t i, const std::string& type) {
    return converted(s.exprs[i], type, line);
  };
  std::string text;
  const std::string& t = p.type;
  const std::string element(element_type(t));
  // Statements on a file variable are handled by file_statement.
  if (type_class(t) == 'H') return file_statement(s, depth);
  if (const LinkOperation* o = link_operation(k, type_class(t))) {
    const std::string routine = op_name(t, std::string(o->routine), line);
    // Allocation takes the address, release takes the value and the line, and a set takes the
    // object, any index, the converted value and the line.
    if (o->op == LinkOp::Allocate) {
      text = routine + "(" + address() + ")";
    } else if (o->op == LinkOp::Release) {
      text = routine + "(" + expr(p, line) + ", " + l + ")";
    } else {
      const std::string a = expr(p, line);
      const std::string index = o->indexed ? expr(s.exprs[1], line) + ", " : "";
      const std::string v = value(o->indexed ? 2 : 1, o->value == 'e'   ? element
                                                      : o->value == 'E' ? "E"
                                                                        : t);
      text = routine + "(" + a + ", " + index + v + ", " + l + ")";
    }
  } else if (k == "CREERPILE" || k == "CREERFILE") {
    text = op_name(t, k == "CREERPILE" ? "Creerpile" : "Creerfile", line) + "(" + address() + ")";
  } else if (k == "EMPILER") {
    const std::string a = address();
    text = op_name(t, "Empiler", line) + "(" + a + ", " + value(1, element) + ")";
  } else if (k == "DEPILER" || k == "DEFILER") {
    // The second argument of DEPILER and DEFILER receives the value, so its address is taken.
    const std::string target = variable_address(s.exprs[1].text, line);
    text = k == "DEPILER"
               ? op_name(t, "Depiler", line) + "(" + address() + ", " + target + ", " + l + ")"
               : op_name(t, "Defiler", line) + "(" + expr(p, line) + ", " + target + ", " + l + ")";
  } else if (k == "ENFILER") {
    const std::string a = expr(p, line);
    text = op_name(t, "Enfiler", line) + "(" + a + ", " + value(1, element) + ", " + l + ")";
  } else if (k == "ALLOC_TAB" || k == "ALLOC_STRUCT") {
    text =
        op_name(t, k == "ALLOC_TAB" ? "Alloc_tab" : "Alloc_struct", line) + "(" + address() + ")";
  } else if (k == "LIBER_TAB" || k == "LIBER_STRUCT") {
    text = op_name(t, k == "LIBER_TAB" ? "Liber_tab" : "Liber_struct", line) + "(" + address() +
           ", " + l + ")";
  } else if (k == "AFF_ELEMENT") {
    // AFF_ELEMENT has the array first, the value second and the indexes after them.
    const std::string target = element_access(p, {s.exprs.begin() + 2, s.exprs.end()}, line);
    text = target + " = " + bare(value(1, element));
  } else if (k == "CREER_LISTE" || k == "CREER_LISTEBI" || k == "CREER_PILE" || k == "CREER_FILE" ||
             k == "INIT_TAB" || k == "INIT_VECT" || k == "CREER_ARB" || k == "CREER_ARM") {
    // Example: CREER_LISTE(L, 1, 2, 3) on a list of integers gives "Creer_liste_k(&L, (int[]){1,
    // 2, 3}, 3)", with L written under its C name.
    const std::string op = k == "CREER_LISTE"     ? "Creer_liste"
                           : k == "CREER_LISTEBI" ? "Creer_listebi"
                           : k == "CREER_PILE"    ? "Creer_pile"
                           : k == "CREER_FILE"    ? "Creer_file"
                           : k == "CREER_ARB"     ? "Creer_arb"
                           : k == "CREER_ARM"     ? "Creer_arm"
                                                  : "Init_tab";
    const bool array = op == "Init_tab";
    const bool tree = op == "Creer_arb" || op == "Creer_arm";
    // INIT_TAB and INIT_VECT need an array type, and the other creations refuse an array.
    if (array && type_class(t) != 'T' && type_class(t) != 'V') throw Untranslatable{line, k};
    if (!array && shape(t, line) == Shape::Array) throw Untranslatable{line, k};
    // A search tree made from structure values may be refused here, when the values could change
    // after creation.
    if (tree) check_tree_items(s);
    // An array is passed through object_pointer. Every other machine is passed by the address of
    // its variable, since its creation replaces the pointer.
    const std::string target = array ? object_pointer(p, line) : address();
    std::vector<std::string> texts;
    std::vector<const Expr*> operands;
    std::vector<size_t> ends;
    for (size_t i = 1; i < s.exprs.size(); ++i) {
      texts.push_back(value(i, element));
      operands.push_back(&s.exprs[i]);
      ends.push_back(pre_.size());
    }
    if (!texts.empty()) keep_order(texts, operands, ends, line);
    std::string values;
    for (const std::string& v : texts) values += (values.empty() ? "" : ", ") + bare(v);
    // The values go as a C99 compound literal, followed by their count. The line is added only for
    // arrays and trees, whose routines can report an error.
    text = op_name(t, op, line) + "(" + target + ", (" + c_type(element, line) + "[]){" + values +
           "}, " + std::to_string(s.exprs.size() - 1) + (array || tree ? ", " + l : "") + ")";
  } else if (k == "INIT_STRUCT") {
    if (p.kind != ExprKind::Variable) throw Untranslatable{line, k};
    const std::vector<std::string_view> fields = structure_fields(t);
    std::vector<std::string> targets, texts;
    std::vector<const Expr*> operands;
    std::vector<size_t> ends;
    const auto assign = [&](const std::string& target, size_t i, const std::string& type) {
      targets.push_back(target);
      texts.push_back(value(i, type));
      operands.push_back(&s.exprs[i]);
      ends.push_back(pre_.size());
    };
    // A vector field takes a whole vector, or one value for each of its elements in turn.
    size_t next = 1;
    // Fields are filled in order, as long as values remain. Fields left over keep their contents.
    for (size_t f = 0; f < fields.size() && next < s.exprs.size(); ++f) {
      const std::string field_type(fields[f]);
      Expr access;
      access.kind = ExprKind::Standard;
      access.text = "STRUCT";
      access.field = static_cast<int>(f + 1);
      access.args.push_back(p);
      const std::string target = lvalue(access, line);
      // A scalar field, or a vector field given a whole vector, takes one value. A dynamic vector
      // field is refused.
      if (!class_in(field_type, "TV") || class_in(s.exprs[next].type, "TV")) {
        if (class_in(field_type, "TV") && is_dynamic(field_type)) throw Untranslatable{line, k};
        assign(target, next++, field_type);
        continue;
      }
      const TypeInfo& vector = info(field_type, line);
      if (vector.dynamic) throw Untranslatable{line, k};
      int count = 1;
      for (int b : vector.bounds) count *= b;
      // Example: a field of vector type with bounds 3, given three separate values, is set through
      // Champ1.Elements[0], [1] and [2].
      for (int i = 0; i < count && next < s.exprs.size(); ++i)
        assign(target + ".Elements[" + std::to_string(i) + "]", next++, vector.element);
    }
    if (!texts.empty()) keep_order(texts, operands, ends, line);
    flush_pre(depth);
    line_out(depth, std::string(info(t, line).dynamic ? c_texts::kDynamicStructureInit
                                                      : c_texts::kStructureInit));
    for (size_t i = 0; i < texts.size(); ++i)
      line_out(depth, targets[i] + " = " + bare(texts[i]) + ";");
    return;
  } else if (k == "AFF_STRUCT") {
    if (p.kind != ExprKind::Variable) throw Untranslatable{line, k};
    const std::vector<std::string_view> fields = structure_fields(t);
    // The field number is 1-based. at throws when it is past the last field.
    const std::string field_type(fields.at(static_cast<size_t>(s.field) - 1));
    Expr access;
    access.kind = ExprKind::Standard;
    access.text = "STRUCT";
    access.field = s.field;
    access.args.push_back(p);
    const std::string target = lvalue(access, line);
    text = target + " = " + bare(value(1, field_type));
  } else {
    throw Untranslatable{line, k};
  }
  flush_pre(depth);
  line_out(depth, text + ";");
}

// A search tree of the executer holds a structure variable's own fields, not a copy: the
// translation, which copies, is refused when the variable may change after the creation.
void Emitter::check_tree_items(const Stmt& s) {
  // Throws Untranslatable with the statement's name when the items may change after creation.
  if (tree_items_may_change(tree_, *scope_->module, s)) throw Untranslatable{s.line, s.name};
}

// ---------------------------------------------------------------- files

// A value of a simple letter put into the block being prepared.
std::string put_value(char letter, const std::string& value, const std::string& line) {
  // A string value also takes the line, since its routine can report an error.
  if (letter == 'S') return "Fic_mettre_ch(" + value + ", " + line + ")";
  return std::string(letter == 'C' ? "Fic_mettre_car(" : "Fic_mettre_ent(") + value + ")";
}

void Emitter::file_statement(const Stmt& s, int depth) {
  const int line = s.line;
  const std::string l = std::to_string(line);
  const std::string& k = s.name;
  const Expr& p = s.exprs[0];
  // Each file statement acts on a file variable, whose address is passed.
  if (p.kind != ExprKind::Variable) throw Untranslatable{line, k};
  const std::string& type = p.type;
  // Registers the file type, which also sets uses_files_.
  info(type, line);
  std::vector<std::string> lines;
  if (k == "OUVRIR") {
    const std::string name = converted(s.exprs[1], "S", line);
    const std::string mode = converted(s.exprs[2], "S", line);
    const std::string header = header_letters(type);
    // Fic_ouvrir gets the header letters and the block size, as a long constant, along with the
    // converted name and mode.
    lines.push_back("Fic_ouvrir(" + variable_address(p.text, line) + ", " +
                    c_string_literal(header) + ", " + std::to_string(files::block_size(type)) +
                    "L, " + bare(name) + ", " + bare(mode) + ", " + l + ");");
  } else if (k == "FERMER") {
    lines.push_back("Fic_fermer(" + variable_address(p.text, line) + ", " + l + ");");
  } else if (k == "AFF_ENTETE") {
    const char letter = header_letter(type, s.field, line, k);
    const std::string value = converted(s.exprs[1], std::string(1, letter), line);
    // A boolean header field goes through the integer routine.
    lines.push_back("Fic_aff_entete_" + std::string(letter == 'B' ? "ent" : file_suffix(letter)) +
                    "(" + variable_address(p.text, line) + ", " + std::to_string(s.field) + ", " +
                    bare(value) + ", " + l + ");");
  } else if (k == "LIRESEQ" || k == "LIREDIR") {
    const bool direct = k == "LIREDIR";
    const Expr& buffer = s.exprs.at(1);
    const std::string n = direct ? bare(expr(s.exprs.at(2), line)) : "0";
    const std::string f = variable_address(p.text, line);
    // The second argument is 1 for direct access, with block number n, and 0 for sequential
    // access.
    lines.push_back("Fic_avant_lecture(" + f + ", " + (direct ? "1" : "0") + ", " + n + ", " + l +
                    ");");
    const files::BlockShape shape = block_shape_of(buffer.type, line);
    if (shape.kind == files::BlockShape::Kind::Scalar) {
      const std::string take =
          "Fic_prendre_" + file_suffix(shape.parts[0].letter) + "(" + f + ", " + l + ")";
      // A constant given as the buffer reads its block but keeps its own value.
      if (buffer.kind == ExprKind::Variable)
        lines.push_back(variable_ref(buffer.text, line) + " = " + take + ";");
      else
        lines.push_back("(void) " + take + ";");
    } else {
      if (buffer.kind != ExprKind::Variable) throw Untranslatable{line, k};
      lines.push_back(op_name(buffer.type, "Fic_prendre", line) + "(" + f + ", " +
                      object_pointer(buffer, line) + ", " + l + ");");
    }
  } else if (k == "ECRIRESEQ" || k == "ECRIREDIR" || k == "RAJOUTER") {
    // The mode is 0 for sequential, 1 for direct and 2 for append. Writing always takes three
    // steps: prepare, put the value, write the block.
    const int where = k == "ECRIRESEQ" ? 0 : k == "ECRIREDIR" ? 1 : 2;
    const Expr& buffer = s.exprs.at(1);
    const std::string n = where == 1 ? bare(expr(s.exprs.at(2), line)) : "0";
    const std::string f = variable_address(p.text, line);
    const files::BlockShape shape = block_shape_of(buffer.type, line);
    std::string put;
    if (shape.kind == files::BlockShape::Kind::Scalar) {
      const char letter = shape.parts[0].letter;
      put = put_value(letter, bare(expr(buffer, line)), l);
    } else {
      put = op_name(buffer.type, "Fic_mettre", line) + "(" + object_pointer(buffer, line) + ", " +
            l + ")";
    }
    const std::string at = std::to_string(where) + ", " + n;
    lines.push_back("Fic_avant_ecriture(" + f + ", " + at + ", " + l + ");");
    lines.push_back(put + ";");
    lines.push_back("Fic_ecrire_bloc(" + f + ", " + at + ");");
  } else {
    throw Untranslatable{line, k};
  }
  flush_pre(depth);
  for (const std::string& text : lines) line_out(depth, text);
}

// Reading and writing an array or a structure as the block of a file.
std::string Emitter::file_value_routines(const TypeInfo& t) {
  // Makes Fic_prendre_k and Fic_mettre_k only if a file statement used them. They move each place
  // of the value to or from the block, in order.
  const bool take = t.ops.count("Fic_prendre") != 0;
  const bool put = t.ops.count("Fic_mettre") != 0;
  if (!take && !put) return {};
  const std::string k = std::to_string(t.number);
  const std::string base = (t.shape == Shape::Array ? "Tableau_" : "Structure_") + k;
  const files::BlockShape shape = block_shape_of(t.type, 0);
  use(Routine::RunError);
  const std::string check = t.shape == Shape::Array
                                ? "  if (t == NULL || t->Libere) Erreur_execution(" +
                                      message(kArrayNotAllocated) + ", ligne);\n"
                                : "  if (t == NULL || t->Libere) Erreur_execution(" +
                                      message(kStructureNotAllocated) + ", ligne);\n";
  // The places of the block's values, in order: an array's elements, or each field.
  std::vector<std::pair<std::string, const files::BlockPart*>> places;
  if (t.shape == Shape::Array) {
    // An array is one part, repeated over its elements. The loop count comes from the part.
    places.push_back({"t->Elements[i]", &shape.parts[0]});
  } else {
    for (size_t f = 0; f < shape.parts.size(); ++f) {
      const std::string field = "t->Champ" + std::to_string(f + 1);
      // A structure has one part per field, and an array field loops over its own elements.
      places.push_back({shape.parts[f].array ? field + ".Elements[i]" : field, &shape.parts[f]});
    }
  }
  std::string out;
  for (const bool reading : {true, false}) {
    if (reading ? !take : !put) continue;
    out += std::string("static void ") + (reading ? "Fic_prendre_" : "Fic_mettre_") + k + "(" +
           (reading ? "Fichier *f, " : "") + base + " *t, int ligne)\n{\n  int i;\n" + check;
    for (const auto& [place, part] : places) {
      const std::string value =
          reading ? place + " = Fic_prendre_" + file_suffix(part->letter) + "(f, ligne);"
                  : put_value(part->letter, place, "ligne") + ";";
      if (part->array)
        out += "  for (i = 0; i < " + std::to_string(part->count) + "; i++) " + value + "\n";
      else
        out += "  " + value + "\n";
    }
    // (void) i keeps the compiler quiet when no part loops.
    out += "  (void) i;\n}\n\n";
  }
  return out;
}

// ---------------------------------------------------------------- modules

std::string Emitter::heading(const ModuleNode& m) {
  // Every formal becomes a pointer parameter, because declare is given "*name". Example: type E
  // gives "int *x", and a string gives "char **s".
  std::string params;
  for (size_t i = 0; i < m.formals.size(); ++i) {
    const Variable* v = find_variable(m, m.formals[i]);
    if (v == nullptr) throw Untranslatable{m.line, m.formals[i]};
    // The formal's C name comes from the current scope, so scope_ must be set before calling.
    params += (i == 0 ? "" : ", ") + declare(v->type, "*" + scope_->names.at(v->name), m.line);
  }
  const std::string result = m.is_function ? c_type(m.result_type, m.line) : "void";
  const std::string name =
      global_names_.at(m.name) + "(" + (params.empty() ? "void" : params) + ")";
  // A pointer result type is joined to the name without a blank.
  return result.back() == '*' ? result + name : result + " " + name;
}

std::string Emitter::module_function(const ModuleNode& m) {
  Scope scope;
  scope.module = &m;
  // The module gets its own scope and fresh referenced_ and read_ sets, since the declarations
  // below depend on them.
  scope.names = local_names_.at(&m);
  scope_ = &scope;
  referenced_.clear();
  read_.clear();
  const bool main = m.name.empty();

  body_.clear();
  // Comments up to the line before the module are written above the function, outside its braces.
  comments_until(m.line - 1, 0);
  const std::string head_comments = body_;
  body_.clear();
  // Only main seeds the random generator, and only when a random function is used.
  if (main && uses_random_) line_out(1, "srand((unsigned) time(NULL));");
  const bool guarded = recursive_.count(m.name) != 0;
  if (guarded) {
    use(Routine::DepthGuard);
    // The early return is never taken: it shows the compiler a path without recursion.
    line_out(1, "if (Trop_profond(" + std::to_string(m.line) + ")) return" +
                    (m.is_function ? " Resultat;" : ";"));
  }
  // The body is written before the declarations, because writing it creates the temporaries and
  // the referenced_ and read_ sets.
  statements(m.body, 1);
  comments_until(m.end_line, 1);
  // The depth guard is undone before the function's normal end.
  if (guarded) line_out(1, "Profondeur--;");
  if (m.is_function) line_out(1, "return Resultat;");
  if (main) line_out(1, "return 0;");

  // Locals never used are left out; a local only written, or a parameter never used, is
  // marked as used so that the compiler's warnings stay quiet.
  std::string locals, unused;
  if (m.is_function)
    locals += "  " + declare(m.result_type, "Resultat", m.line) + " = " +
              initial_value(m.result_type, m.line) + ";\n";
  // Main's variables are file-scope globals, so main declares no locals.
  for (const Variable& v : main ? std::vector<Variable>{} : m.variables) {
    const std::string& c = scope.names.at(v.name);
    if (v.formal != 0) {
      // A parameter that is never used is voided to keep compiler warnings quiet.
      if (referenced_.count(v.name) == 0) unused += "  (void) " + c + ";\n";
      continue;
    }
    // Locals never used are not declared. Locals that are used but never read are declared and
    // voided.
    if (referenced_.count(v.name) == 0) continue;
    locals += "  " + declare(v.type, c, m.line) + " = " + initial_value(v.type, m.line) + ";\n";
    if (read_.count(v.name) == 0) unused += "  (void) " + c + ";\n";
  }

  // Layout of the function: comments, heading, locals, temporaries, voided names, then the body.
  std::string out = head_comments + (main ? "int main(void)" : heading(m)) + "\n{\n";
  if (!locals.empty()) out += "  " + std::string(c_texts::kLocalVariables) + "\n" + locals;
  if (!scope.temporaries.empty()) {
    out += "  " + std::string(c_texts::kTemporaries) + "\n";
    for (const std::string& t : scope.temporaries) out += "  " + t + "\n";
  }
  out += unused + "  " + std::string(c_texts::kModuleBody) + "\n" + body_ + "}\n";
  // scope_ is reset so that no lookup uses a finished module's scope.
  scope_ = nullptr;
  return out;
}

// The comment line that opens the definitions of a kind of type.
std::string_view section_of(Shape shape, bool dynamic) {
  // Picks the section heading comment for a type kind. Any shape not listed falls to queues.
  switch (shape) {
    case Shape::Array:
      return dynamic ? c_texts::kDynamicArrays : c_texts::kArrays;
    case Shape::Structure:
      return dynamic ? c_texts::kDynamicStructures : c_texts::kStructures;
    case Shape::List:
      return c_texts::kLists;
    case Shape::BiList:
      return c_texts::kBiLists;
    case Shape::Tree:
      return c_texts::kBinaryTrees;
    case Shape::MaryTree:
      return c_texts::kMaryTrees;
    case Shape::Stack:
      return c_texts::kStacks;
    default:
      return c_texts::kQueues;
  }
}

std::string Emitter::run() {
  const ModuleNode& main = tree_.modules.front();
  // Recursive modules are known before any body is written, so their depth guards can be placed.
  recursive_ = recursive_modules(tree_);
  for (const ModuleNode& m : tree_.modules)
    if (!m.name.empty()) global_names_[m.name] = globals_.add(m.name);
  for (const Variable& v : main.variables) global_names_[v.name] = globals_.add(v.name);
  for (const ModuleNode& m : tree_.modules) {
    auto& names = local_names_[&m];
    if (m.name.empty()) {
      // Main's variables reuse their global C names.
      for (const Variable& v : m.variables) names[v.name] = global_names_.at(v.name);
      continue;
    }
    // Local names avoid the reserved words and the names of the modules.
    NameScope local(c_reserved_names());
    for (const ModuleNode& other : tree_.modules)
      if (!other.name.empty()) local.add(global_names_.at(other.name));
    for (const Variable& v : m.variables) names[v.name] = local.add(v.name);
  }

  // The bodies first: they tell which types and routines are used.
  std::vector<std::string> functions;
  // Every body is written before anything else. That fills types_, ops, routines_ and
  // used_globals_.
  for (const ModuleNode& m : tree_.modules) functions.push_back(module_function(m));
  std::string globals;
  // Only the main variables used somewhere become static globals.
  for (const Variable& v : main.variables)
    if (used_globals_.count(v.name) != 0)
      globals += "static " + declare(v.type, global_names_.at(v.name), main.line) + " = " +
                 initial_value(v.type, main.line) + ";\n";
  std::string prototypes;
  for (const ModuleNode& m : tree_.modules) {
    if (m.name.empty()) continue;
    // heading reads the formals' names from scope_, so each prototype gets a temporary scope.
    Scope scope;
    scope.module = &m;
    scope.names = local_names_.at(&m);
    scope_ = &scope;
    prototypes += heading(m) + ";\n";
    scope_ = nullptr;
  }

  // Writing or reading a structure writes or reads its vector fields.
  for (auto it = type_order_.rbegin(); it != type_order_.rend(); ++it) {
    const TypeInfo& t = types_.at(*it);
    for (const std::string& f : t.fields) {
      if (!class_in(f, "TV")) continue;
      if (t.ops.count("Ecrire_struct")) types_.at(f).ops.insert("Ecrire_tab");
      if (t.ops.count("Lire_struct")) types_.at(f).ops.insert("Lire_tab");
    }
  }
  std::string types;
  std::string type_routine_text;
  std::string_view section;
  for (const std::string& type : type_order_) {
    TypeInfo& t = types_.at(type);
    // A heading is written whenever the section changes. Since type_order_ follows first use, the
    // same kind may get a heading more than once.
    if (section_of(t.shape, t.dynamic) != section) {
      section = section_of(t.shape, t.dynamic);
      types += std::string(section) + "\n\n";
    }
    types += type_definition(t) + "\n";
    // Every type's routines are generated here, and these add to routines_, which is why the
    // prelude is assembled after them.
    type_routine_text += type_routines(t);
    type_routine_text += file_value_routines(t);
  }
  // The comments after the last module end the file.
  body_.clear();
  // A line number this large takes in every comment still pending.
  comments_until(1 << 30, 0);
  const std::string trailing = body_;

  // The file runtime uses run errors and allocation, so these prelude routines are added.
  if (uses_files_) {
    use(Routine::RunError);
    use(Routine::Allocate);
  }
  // Adds every routine that a chosen routine depends on, before the prelude is written.
  close_over_dependencies(routines_);
  // Output order: banner, headers, types, prelude, file runtime, type routines, globals,
  // prototypes, functions, trailing comments.
  std::string out = std::string(c_texts::kBanner) + "\n\n";
  out += "#include <stdio.h>\n#include <stdlib.h>\n#include <string.h>\n";
  if (uses_random_) out += "#include <time.h>\n";
  out += "\n";
  if (!types.empty()) out += types;
  if (!routines_.empty()) {
    out += std::string(c_texts::kStandardFunctions) + "\n\n";
    out += c_prelude(routines_, language_);
  }
  if (uses_files_) out += c_file_runtime(language_);
  if (!type_routine_text.empty())
    out += std::string(c_texts::kMacroOperations) + "\n\n" + type_routine_text;
  if (!globals.empty()) out += std::string(c_texts::kMainVariables) + "\n" + globals + "\n";
  if (!prototypes.empty()) out += std::string(c_texts::kPrototypes) + "\n" + prototypes + "\n";
  for (const std::string& f : functions) out += f + "\n";
  out += trailing;
  return out;
}

}  // namespace

// The C text of the whole program. Untranslatable escapes from here when a construct is refused.
std::string emit_c(const SyntaxTree& tree, Language language) {
  return Emitter(tree, language).run();
}

}  // namespace ormel::translate
