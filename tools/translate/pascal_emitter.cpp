/*
 * Translates an Ormel syntax tree into the text of one Free Pascal program. emit_pascal builds an
 * Emitter whose run method first gives every module and variable a Pascal name, then writes each
 * module body. Writing those bodies is what records, in types_, in each type's ops set and in
 * routines_, which types and helper routines the program needs. A call met inside an expression is
 * hoisted into pre_ as a statement of its own, with temporaries keeping the source order of
 * evaluation, and is flushed just before the statement that uses its result. Only after the bodies
 * are the type definitions, type routines, prelude, globals and forward declarations written, and
 * the output puts the main body last. Any construct that cannot be expressed throws Untranslatable
 * with its source line.
 */
#include "tools/translate/pascal_emitter.h"

#include <algorithm>
#include <map>
#include <set>

#include "executer/compiler/type_strings.h"
#include "executer/interpreter/runtime_errors.h"
#include "tools/translate/emit_shared.h"
#include "tools/translate/file_blocks.h"
#include "tools/translate/naming.h"
#include "tools/translate/pascal_files.h"
#include "tools/translate/pascal_names.h"
#include "tools/translate/pascal_prelude.h"
#include "tools/translate/pascal_texts.h"
#include "tools/translate/routines.h"

namespace ormel::translate {

using tesmir::Language;

namespace {

using namespace run_errors;

// Warning that Init_tab writes to standard error when the count of given values differs from the
// array's element count. It is indexed by the output language.
constexpr tesmir::Text3 kNotFullyInitialised{"Vecteur non initialisé complètement",
                                             "Array not fully initialized",
                                             "جدول غير مهيأ بشكل كامل"};

// One entry per Ormel type string, cached in types_. number stays 0 for scalar types. A composite
// type gets a positive counter, and every generated Pascal identifier for it ends in that number
// (Tableau_3, Element_3, Verifier_3). ops gathers the base names asked for through op_name, and
// type_routines writes only those.
struct TypeInfo {
  std::string type;
  Shape shape = Shape::Integer;
  bool dynamic = false;
  // True for an array or structure held through a pointer: its variables are of the Ptr_ type and
  // start as nil instead of a zeroed record.
  int number = 0;
  std::string name;     // Pascal type of a variable of this type
  std::string record;   // the record of an array or a structure, static or not
  std::string element;  // element type string of an array or a machine
  // The size of each dimension as parsed from the type string. Their product sizes the flat
  // Elements array of the record.
  std::vector<int> bounds;
  // The type string of each field, in order; field f is written as Champ(f+1).
  std::vector<std::string> fields;
  std::set<std::string> ops;  // type routines in use
};

// The state of the module routine being written. names is a copy of that module's entry in
// local_names_. temporaries holds the ready-made declarations "Tmp_n: Type;" for its var section,
// or for the globals in the case of the main module. Temporary numbering restarts at 1 for each
// module.
struct Scope {
  const ModuleNode* module = nullptr;
  std::map<std::string, std::string> names;  // Ormel name -> Pascal name
  std::vector<std::string> temporaries;      // declarations
  int next_temporary = 1;
};

// STRUCT(p, field) as the tree would hold it.
Expr field_access(const Expr& p, int field) {
  Expr access;
  access.kind = ExprKind::Standard;
  access.text = "STRUCT";
  // field is 1-based: lvalue turns it straight into ChampN.
  access.field = field;
  access.args.push_back(p);
  return access;
}

// Product of the bounds, and 1 for an empty list; for example bounds {3, 4} give 12, so the
// elements are 0..11. info refuses products above 1000000, so bounds that passed it cannot
// overflow here.
int total_of(const std::vector<int>& bounds) {
  int total = 1;
  for (int b : bounds) total *= b;
  return total;
}

// Holds the whole state of one translation. types_, routines_, next_comment_ and the name maps are
// never reset, so each Emitter serves a single call of run.
class Emitter {
 public:
  // globals_ starts with the Pascal reserved names, so add_pascal_name never hands out a keyword
  // as a global name.
  Emitter(const SyntaxTree& tree, Language language)
      : tree_(tree), language_(language), globals_(pascal_reserved_names()) {}

  std::string run();

 private:
  // ---- types
  TypeInfo& info(const std::string& type, int line);
  // Both helpers go through info, so asking for the shape or name of a type also registers that
  // type for the type section.
  Shape shape(const std::string& type, int line) { return info(type, line).shape; }
  std::string p_type(const std::string& type, int line) { return info(type, line).name; }
  std::string initial_value(const std::string& type, int line);
  std::string type_definition(const TypeInfo& t);
  std::string type_routines(TypeInfo& t);
  std::string search_tree_routines(const TypeInfo& t, const std::string& node,
                                   const std::string& order);
  // Records a prelude routine; close_over_pascal_dependencies later adds the routines it depends
  // on.
  void use(Routine r) { routines_.insert(r); }
  // Marks the operation as used on this type, so type_routines will write it, and returns the
  // suffixed routine name; for type number 3 and op "Element" this gives "Element_3".
  std::string op_name(const std::string& type, const std::string& op, int line) {
    TypeInfo& t = info(type, line);
    t.ops.insert(op);
    return op + "_" + std::to_string(t.number);
  }
  // The text of a run error number in the output language, made into a Pascal string literal for
  // Erreur_execution.
  std::string message(int number) const {
    return pascal_string_literal(run_error_text(number, language_));
  }

  // ---- names
  const Variable* find_variable(const ModuleNode& m, const std::string& name) const;
  std::string variable_ref(const std::string& name, int line);
  std::string variable_address(const std::string& name, int line);
  const std::string& variable_type(const std::string& name) const;
  const ModuleNode* find_module(const std::string& name) const;
  std::string temporary(const std::string& type, int line);

  // ---- expressions
  std::string expr(const Expr& e, int line);
  // ET, OU and NON take a constant's truth value: a number constant is never VRAI.
  std::string truth_operand(const Expr& e, int line, bool integer) {
    // A number constant counts as false: 0 when an integer is wanted, False when a boolean is
    // wanted.
    if (e.kind == ExprKind::Number) return integer ? "0" : "False";
    const std::string x = expr(e, line);
    const char c = type_class(e.type);
    // A boolean in integer position becomes 0 or 1 through Ord.
    if (integer && c == 'B') return "Ord(" + bare(x) + ")";
    // An integer in boolean position is true when it is non-zero.
    if (!integer && c == 'E') return "(" + bare(x) + " <> 0)";
    return x;
  }
  std::string converted(const Expr& e, const std::string& to, int line);
  // `type` is the Ormel type of `text`, which a conversion may have changed from e's own.
  std::string settled(const std::string& text, const Expr& e, const std::string& type, size_t at,
                      int line);
  void keep_order(std::vector<std::string>& texts, const std::vector<const Expr*>& operands,
                  const std::vector<size_t>& ends, const std::vector<std::string>& types, int line);
  std::string literal(std::string_view bytes) const;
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
  void file_statement(const Stmt& s, int depth);
  std::string file_value_routines(const TypeInfo& t);
  void write_statement(const Stmt& s, int depth);
  void read_statement(const Stmt& s, int depth);
  void for_statement(const Stmt& s, int depth);
  void line_out(int depth, const std::string& text);
  void flush_pre(int depth);
  void comments_until(int line, int depth);
  std::string module_routine(const ModuleNode& m);
  std::string heading(const ModuleNode& m);

  const SyntaxTree& tree_;
  Language language_;
  NameScope globals_;
  std::map<std::string, std::string> global_names_;  // main variables and modules
  // Cache of every type met, keyed by its Ormel type string; entries are never removed, so
  // references to them stay valid while the map grows.
  std::map<std::string, TypeInfo> types_;
  // Composite types in the order info first finished them. info registers an element or field type
  // before the type that holds it, so walking this list gives Pascal definitions whose parts are
  // already declared.
  std::vector<std::string> type_order_;
  // Next number given to a composite type; 0 is never handed out, and scalar types keep it.
  int next_type_ = 1;
  // Prelude routines requested so far through use.
  RoutineSet routines_;
  bool uses_random_ = false;
  // Set when a file type is met; it adds the Fichier type, the file runtime and the run-error
  // routine to the output.
  bool uses_files_ = false;
  // Names of the modules that get the depth guard, from recursive_modules.
  std::set<std::string> recursive_;

  // Non-null only while a module routine or heading is being written; variable lookups dereference
  // it.
  Scope* scope_ = nullptr;
  // Pascal names of each module's variables, built in run before any body is written.
  std::map<const ModuleNode*, std::map<std::string, std::string>> local_names_;
  // The main module's temporaries, which run declares as global variables because the main body
  // has no var section of its own.
  std::vector<std::string> main_temporaries_;
  std::vector<std::string> pre_;  // statements that compute hoisted calls
  std::string body_;              // text of the routine being written
  // Index into tree_.comments of the first comment not yet written. It is shared by every module,
  // so comments come out in source order only if modules are written in the order of the tree.
  size_t next_comment_ = 0;
};

// ---------------------------------------------------------------- types

TypeInfo& Emitter::info(const std::string& type, int line) {
  // A type already seen returns its cached entry, keeping its number and its collected ops.
  if (auto found = types_.find(type); found != types_.end()) return found->second;
  TypeInfo t;
  t.type = type;
  // The first letter of the type string selects the kind: E, B, C and S are the scalars, W nil, H
  // a file, T and V arrays, '(' a structure, and L, D, A, M, P and F the machines.
  switch (type_class(type)) {
    case 'E':
      t.shape = Shape::Integer;
      t.name = "Longint";
      break;
    case 'B':
      t.shape = Shape::Boolean;
      t.name = "Boolean";
      break;
    case 'C':
      t.shape = Shape::Character;
      t.name = "Char";
      break;
    case 'S':
      t.shape = Shape::String;
      t.name = "AnsiString";
      break;
    case 'W':
      t.shape = Shape::Nil;
      t.name = "Pointer";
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
      // The total is kept in a long long so that a product of large bounds is caught by the limit
      // below instead of wrapping.
      long long total = 1;
      for (std::string_view b : bound_texts(type)) {
        t.bounds.push_back(std::stoi(std::string(b)));
        total *= t.bounds.back();
      }
      // An array of more than a million elements is refused instead of producing a huge static
      // record.
      if (total > 1000000) throw Untranslatable{line, "TABLEAU"};
      // The element is registered first, so it gets a lower number and an earlier place in
      // type_order_.
      info(t.element, line);
      break;
    }
    case '(':
      t.shape = Shape::Structure;
      t.dynamic = is_dynamic(type);
      for (std::string_view f : structure_fields(type)) {
        t.fields.emplace_back(f);
        // Each field type is registered before the structure, for the same ordering reason.
        info(t.fields.back(), line);
      }
      break;
    case 'L':
    case 'D':
    case 'A':
    case 'M':
    case 'P':
    case 'F':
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
      // Any other letter names a construct this emitter does not translate; construct_of gives the
      // word to report.
      throw Untranslatable{line, construct_of(type)};
  }
  // Only composite types reach here with no name; scalars keep number 0 and never enter
  // type_order_.
  if (t.name.empty()) {
    t.number = next_type_++;
    const std::string k = std::to_string(t.number);
    switch (t.shape) {
      case Shape::Array:
        t.record = "Tableau_" + k;
        // A dynamic array's variable is a pointer Ptr_tableau_k to the record Tableau_k; a static
        // one holds the record itself.
        t.name = t.dynamic ? "Ptr_tableau_" + k : t.record;
        break;
      case Shape::Structure:
        t.record = "Structure_" + k;
        t.name = t.dynamic ? "Ptr_structure_" + k : t.record;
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
        // The default covers Shape::Queue, the only shape left after the cases above.
        t.name = "File_" + k;
        break;
    }
    type_order_.push_back(type);
  }
  // Inserted only after the recursive calls for parts have finished; std::map keeps the returned
  // reference valid when later types are added.
  return types_.emplace(type, std::move(t)).first->second;
}

// The value a fresh local or a function result starts with. A static array or structure is
// zero-filled through Default, which leaves Libere False; a dynamic one and every machine start as
// nil, and a character starts as a blank.
std::string Emitter::initial_value(const std::string& type, int line) {
  const TypeInfo& t = info(type, line);
  switch (t.shape) {
    case Shape::Integer:
      return "0";
    case Shape::Boolean:
      return "False";
    case Shape::Character:
      return "' '";
    case Shape::String:
      return "''";
    case Shape::Array:
    case Shape::Structure:
      return t.dynamic ? "nil" : "Default(" + t.name + ")";
    default:
      return "nil";
  }
}

// Writes the Pascal declarations of one composite type under a comment that names its Ormel type.
// Every record begins with a Libere flag, which the generated routines test to report the use of a
// released object. An array is flattened to one dimension: bounds {2, 3} give Elements:
// array[0..5].
std::string Emitter::type_definition(const TypeInfo& t) {
  const std::string k = std::to_string(t.number);
  std::string out =
      "  " + std::string(pascal_texts::kImplementation) + describe_type(t.type) + " }\n";
  // The element's entry is looked up with at, which relies on info having registered the element
  // before this type.
  const auto element = [&]() { return types_.at(t.element).name; };
  switch (t.shape) {
    case Shape::Array:
      out += "  " + t.record + " = record\n    Libere: Boolean;\n    Elements: array[0.." +
             std::to_string(total_of(t.bounds) - 1) + "] of " + element() + ";\n  end;\n";
      // The pointer types are declared even for a static array, because the element, read, write
      // and file routines take the array through a pointer and a static one is passed as
      // @variable.
      out += "  Ptr_tableau_" + k + " = ^" + t.record + ";\n";
      // Ptr_element_k is the return type of Element_k, whose result is dereferenced to give an
      // assignable element.
      out += "  Ptr_element_" + k + " = ^" + element() + ";\n";
      break;
    case Shape::Structure:
      out += "  " + t.record + " = record\n    Libere: Boolean;\n";
      for (size_t f = 0; f < t.fields.size(); ++f)
        out += "    Champ" + std::to_string(f + 1) + ": " + types_.at(t.fields[f]).name + ";\n";
      out += "  end;\n  Ptr_structure_" + k + " = ^" + t.record + ";\n";
      break;
    // A queue variable points to a descriptor holding the first and last cells; the cells are
    // chained through Suiv.
    case Shape::Queue:
      out += "  Ptr_maillon_" + k + " = ^Maillon_" + k + ";\n";
      out += "  Maillon_" + k + " = record\n    Libere: Boolean;\n    Val: " + element() +
             ";\n    Suiv: Ptr_maillon_" + k + ";\n  end;\n";
      out += "  " + t.name + " = ^Descripteur_" + k + ";\n";
      out += "  Descripteur_" + k + " = record\n    Premier: Ptr_maillon_" + k +
             ";\n    Dernier: Ptr_maillon_" + k + ";\n  end;\n";
      break;
    // An m-ary tree node always has four value slots and four children, whatever the order; Degre
    // counts the values in use.
    case Shape::MaryTree:
      out += "  " + t.name + " = ^Noeud_" + k + ";\n";
      out += "  Noeud_" + k + " = record\n    Libere: Boolean;\n    Infor: array[1..4] of " +
             element() + ";\n    Fils: array[1..4] of " + t.name +
             ";\n    Degre: Longint;\n    Pere: " + t.name + ";\n  end;\n";
      break;
    case Shape::Tree:
      out += "  " + t.name + " = ^Noeud_" + k + ";\n";
      out += "  Noeud_" + k + " = record\n    Libere: Boolean;\n    Info: " + element() +
             ";\n    Fg: " + t.name + ";\n    Fd: " + t.name + ";\n    Pere: " + t.name +
             ";\n  end;\n";
      break;
    // Lists, bidirectional lists and stacks share one cell layout chained through Suiv; only a
    // bidirectional list adds Prec.
    default:
      out += "  " + t.name + " = ^Maillon_" + k + ";\n";
      out += "  Maillon_" + k + " = record\n    Libere: Boolean;\n    Val: " + element() +
             ";\n    Suiv: " + t.name + ";\n" +
             (t.shape == Shape::BiList ? "    Prec: " + t.name + ";\n" : "") + "  end;\n";
      break;
  }
  return out;
}

// Creation of a search tree: the first value at the root, each later one inserted by its key
// (the value, or a structure's first field), a double left out with a warning.
std::string Emitter::search_tree_routines(const TypeInfo& t, const std::string& node,
                                          const std::string& order) {
  const std::string k = std::to_string(t.number);
  const std::string& n = t.name;
  const TypeInfo& item = types_.at(t.element);
  const bool structure = item.shape == Shape::Structure;
  // The key's type letter: the first field's letter for a structure element, otherwise the
  // element's own letter.
  const char letter = structure ? item.fields.front()[0] : t.element[0];
  // Only scalar keys can be ordered; for any other element, values after the first are not
  // inserted at all.
  const bool keyed = letter == 'E' || letter == 'B' || letter == 'C' || letter == 'S';
  const std::string head = "(var a: " + n + "; const valeurs: array of " + item.name + ");\n";
  std::string out;
  if (keyed) {
    const std::string a = structure ? "a.Champ1" : "a";
    const std::string b = structure ? "b.Champ1" : "b";
    // Comparer_cle returns -1, 0 or 1 by comparing the keys with Pascal's < and >, so strings
    // compare in byte order.
    out += "function Comparer_cle_" + k + "(const a, b: " + item.name +
           "): Longint;\nbegin\n  if " + a + " < " + b + " then Result := -1 else if " + a + " > " +
           b + " then Result := 1 else Result := 0;\nend;\n\n";
  }
  // The duplicate warning flushes standard output first so the two streams stay in order, then
  // Continue moves on to the next value.
  const std::string warning = "      Flush(Output);\n      WriteLn(StdErr, " +
                              pascal_string_literal(kDuplicate[language_]) +
                              ");\n      Continue;\n";
  // Values of another machine are not kept: the root is made without a value.
  const bool first = keyed || structure;
  if (t.shape == Shape::Tree) {
    // The root node always exists, even for an empty value list; AllocMem zeroes it, so its
    // children and parent start as nil.
    out += "procedure Creer_arb_" + k + head + "var\n  i, ordre: Longint;\n  c, p: " + n +
           ";\nbegin\n  a := AllocMem(SizeOf(" + node + "));\n" +
           (first ? "  if Length(valeurs) > 0 then a^.Info := valeurs[0];\n" : "");
    if (keyed) {
      // Each value walks down from the root until the slot on its side is nil or an equal key is
      // met. With values 5, 3, 8: 5 is the root, 3 compares as -1 and becomes its left child Fg,
      // and 8 becomes its right child Fd.
      out += "  for i := 1 to High(valeurs) do begin\n    c := a;\n    while True do begin\n";
      out += "      ordre := Comparer_cle_" + k + "(valeurs[i], c^.Info);\n";
      out += "      if ordre = 0 then Break;\n";
      out += "      if ordre < 0 then begin\n        if c^.Fg = nil then Break;\n";
      out += "        c := c^.Fg;\n      end else begin\n        if c^.Fd = nil then Break;\n";
      out += "        c := c^.Fd;\n      end;\n    end;\n";
      // An equal key (ordre = 0) gets the warning and is not inserted.
      out += "    if ordre = 0 then begin\n" + warning + "    end;\n";
      out += "    p := AllocMem(SizeOf(" + node + "));\n    p^.Info := valeurs[i];\n";
      out += "    p^.Pere := c;\n    if ordre < 0 then c^.Fg := p else c^.Fd := p;\n  end;\n";
    }
    out += "end;\n\n";
    return out;
  }
  // The order, bounded as the executer bounds it by its four slots.
  int m = 0;
  // The order digits are read with the value capped at 1000 so a long digit string cannot
  // overflow, then clamped to 1..4 because a node has four slots. The text "3" gives 3, and "12"
  // gives 12, clamped to 4.
  for (char d : order) m = std::min(m * 10 + (d - '0'), 1000);
  m = std::clamp(m, 1, 4);
  out += "procedure Creer_arm_" + k + head +
         "var\n  i, j, cles, place, ordre: Longint;\n  doublon: Boolean;\n  c, dernier, p: " + n +
         ";\nbegin\n  a := AllocMem(SizeOf(" + node + "));\n" +
         (first ? "  if Length(valeurs) > 0 then begin\n    a^.Infor[1] := valeurs[0];\n"
                  "    a^.Degre := 1;\n  end;\n"
                : "");
  if (keyed) {
    out += "  for i := 1 to High(valeurs) do begin\n";
    out += "    c := a;\n    dernier := a;\n    place := 1;\n    doublon := False;\n";
    out += "    while c <> nil do begin\n";
    // cles is the number of values held in the node, clamped to 0..3 so the slot loop stays inside
    // Infor.
    out +=
        "      if c^.Degre < 0 then cles := 0 else if c^.Degre > 3 then cles := 3 "
        "else cles := c^.Degre;\n";
    // place becomes the first slot whose key is not below the new one, or cles + 1 when the new
    // key is above them all.
    out += "      place := 1;\n      ordre := 1;\n      while place <= cles do begin\n";
    out += "        ordre := Comparer_cle_" + k + "(c^.Infor[place], valeurs[i]);\n";
    out += "        if ordre >= 0 then Break;\n        place := place + 1;\n      end;\n";
    out +=
        "      if (place <= cles) and (ordre = 0) then begin\n        doublon := True;\n"
        "        Break;\n      end;\n";
    // The walk goes down into the child at place; dernier ends as the last node visited, whose
    // child at place is nil.
    out += "      dernier := c;\n      c := dernier^.Fils[place];\n    end;\n";
    out += "    if doublon then begin\n" + warning + "    end;\n";
    // A node holds at most m - 1 values. With room left, the values from place onward shift right
    // by one and the new value is put at place; otherwise it starts a new child node there. For m
    // = 3, a node holding two values sends the third value to a child.
    out += "    if dernier^.Degre < " + std::to_string(m - 1) + " then begin\n";
    out +=
        "      for j := dernier^.Degre downto place do dernier^.Infor[j + 1] := "
        "dernier^.Infor[j];\n";
    out +=
        "      dernier^.Infor[place] := valeurs[i];\n      dernier^.Degre := dernier^.Degre "
        "+ 1;\n";
    out += "    end else begin\n      p := AllocMem(SizeOf(" + node + "));\n";
    out += "      p^.Infor[1] := valeurs[i];\n      p^.Degre := 1;\n      p^.Pere := dernier;\n";
    out += "      dernier^.Fils[place] := p;\n    end;\n  end;\n";
  }
  out += "end;\n\n";
  return out;
}

// The routine that writes or reads one scalar of a type string.
std::string scalar_routine(char letter, bool write) {
  const std::string suffix = letter == 'E'   ? "ent"
                             : letter == 'B' ? "bool"
                             : letter == 'C' ? "car"
                                             : "ch";
  return (write ? "Ecrire_" : "Lire_") + suffix;
}

// The prelude routine matching scalar_routine's name, so use can request it.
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

// Writes, for one composite type, only the routines named in its ops, each suffixed with the
// type's number, and requests through use the prelude routines that their bodies call. Arrays and
// structures get element, allocation, release, initialisation and text input and output routines;
// machines get creation routines and their link operations; stacks and queues get push, pop and
// emptiness tests.
std::string Emitter::type_routines(TypeInfo& t) {
  const std::string k = std::to_string(t.number);
  const std::string& n = t.name;
  std::string out;
  // Every operand of "and" and "or" is evaluated ({$B+}): a test of a link comes alone.
  const auto has = [&](const char* op) { return t.ops.count(op) != 0; };
  if (t.shape == Shape::Array) {
    const std::string ptr = "Ptr_tableau_" + k;
    const std::string element = types_.at(t.element).name;
    // Every array routine that touches the record first stops the program if the pointer is nil or
    // the record was released.
    const std::string check = "  if t = nil then Erreur_execution(" + message(kArrayNotAllocated) +
                              ", ligne);\n  if t^.Libere then Erreur_execution(" +
                              message(kArrayNotAllocated) + ", ligne);\n";
    const std::string last = std::to_string(total_of(t.bounds) - 1);
    if (has("Element")) {
      use(Routine::RunError);
      std::string parameters, test, slot;
      for (size_t d = 0; d < t.bounds.size(); ++d) {
        const std::string i = "i" + std::to_string(d + 1);
        const std::string b = std::to_string(t.bounds[d]);
        parameters += i + ", ";
        test += std::string(d == 0 ? "" : " or ") + "(" + i + " < 1) or (" + i + " > " + b + ")";
        // The slot is computed in row-major order with 1-based indexes. For bounds {2, 3} the text
        // is ((i1 - 1)) * 3 + (i2 - 1), so i1 = 2, i2 = 3 gives slot 5, the last one.
        slot = d == 0 ? "(" + i + " - 1)" : "(" + slot + ") * " + b + " + (" + i + " - 1)";
      }
      out += "function Element_" + k + "(t: " + ptr + "; " + parameters +
             "ligne: Longint): Ptr_element_" + k + ";\nbegin\n" + check + "  if " + test +
             " then Erreur_execution(" + message(kArrayIndex) +
             ", ligne);\n  Result := @t^.Elements[" + slot + "];\nend;\n\n";
    }
    // AllocMem zeroes the new record, so Libere starts False and every element starts at zero.
    if (has("Alloc_tab"))
      out += "procedure Alloc_tab_" + k + "(var t: " + ptr + ");\nbegin\n  t := AllocMem(SizeOf(" +
             t.record + "));\nend;\n\n";
    // Release sets Libere and clears the variable; the record stays allocated, so another pointer
    // still holding it meets the Libere test.
    if (has("Liber_tab")) {
      use(Routine::RunError);
      out += "procedure Liber_tab_" + k + "(var t: " + ptr + "; ligne: Longint);\nbegin\n" + check +
             "  t^.Libere := True;\n  t := nil;\nend;\n\n";
    }
    // Init_tab warns when the count of values differs from the element count, but copies anyway:
    // extra values are ignored and missing ones leave the elements as they were.
    if (has("Init_tab")) {
      use(Routine::RunError);
      const std::string count = std::to_string(total_of(t.bounds));
      out += "procedure Init_tab_" + k + "(t: " + ptr + "; const valeurs: array of " + element +
             "; ligne: Longint);\nvar\n  i: Longint;\nbegin\n" + check +
             "  if Length(valeurs) <> " + count +
             " then begin\n    Flush(Output);\n    WriteLn(StdErr, " +
             pascal_string_literal(kNotFullyInitialised[language_]) +
             ");\n  end;\n  for i := 0 to High(valeurs) do\n    if i <= " + last +
             " then t^.Elements[i] := valeurs[i];\nend;\n\n";
    }
    for (const bool write : {true, false}) {
      // Text input and output walk the flat elements in slot order, one scalar call each, using
      // the letter of the element type.
      if (!has(write ? "Ecrire_tab" : "Lire_tab")) continue;
      use(Routine::RunError);
      const char letter = t.element[0];
      use(scalar_routine_id(letter, write));
      out += std::string("procedure ") + (write ? "Ecrire_tab_" : "Lire_tab_") + k + "(t: " + ptr +
             "; ligne: Longint);\nvar\n  i: Longint;\nbegin\n" + check + "  for i := 0 to " + last +
             " do " + scalar_routine(letter, write) + "(t^.Elements[i]);\nend;\n\n";
    }
  } else if (t.shape == Shape::Structure) {
    const std::string ptr = "Ptr_structure_" + k;
    // The same nil and released tests as for arrays, on the structure pointer s.
    const std::string check = "  if s = nil then Erreur_execution(" +
                              message(kStructureNotAllocated) +
                              ", ligne);\n  if s^.Libere then Erreur_execution(" +
                              message(kStructureNotAllocated) + ", ligne);\n";
    // Struct_k returns its argument after the tests, so lvalue can dereference the result to reach
    // a field of a dynamic structure.
    if (has("Struct")) {
      use(Routine::RunError);
      out += "function Struct_" + k + "(s: " + ptr + "; ligne: Longint): " + ptr + ";\nbegin\n" +
             check + "  Result := s;\nend;\n\n";
    }
    // Valeurs_struct builds a whole record from one value per field; converted uses it for a group
    // expression.
    if (has("Valeurs_struct")) {
      std::string parameters, assignments;
      for (size_t f = 0; f < t.fields.size(); ++f) {
        const std::string v = "v" + std::to_string(f + 1);
        parameters += (f == 0 ? "" : "; ") + v + ": " + types_.at(t.fields[f]).name;
        assignments += "  Result.Champ" + std::to_string(f + 1) + " := " + v + ";\n";
      }
      out += "function Valeurs_struct_" + k + "(" + parameters + "): " + t.record +
             ";\nbegin\n  Result := Default(" + t.record + ");\n" + assignments + "end;\n\n";
    }
    if (has("Alloc_struct"))
      out += "procedure Alloc_struct_" + k + "(var s: " + ptr +
             ");\nbegin\n  s := AllocMem(SizeOf(" + t.record + "));\nend;\n\n";
    if (has("Liber_struct")) {
      use(Routine::RunError);
      out += "procedure Liber_struct_" + k + "(var s: " + ptr + "; ligne: Longint);\nbegin\n" +
             check + "  s^.Libere := True;\n  s := nil;\nend;\n\n";
    }
    for (const bool write : {true, false}) {
      if (!has(write ? "Ecrire_struct" : "Lire_struct")) continue;
      use(Routine::RunError);
      out += std::string("procedure ") + (write ? "Ecrire_struct_" : "Lire_struct_") + k +
             "(s: " + ptr + "; ligne: Longint);\nbegin\n" + check;
      for (size_t f = 0; f < t.fields.size(); ++f) {
        const std::string field = "s^.Champ" + std::to_string(f + 1);
        // A vector field is written or read through its own type's Ecrire_tab or Lire_tab; run
        // adds those ops to the field type whenever the structure uses Ecrire_struct or
        // Lire_struct.
        if (class_in(t.fields[f], "TV")) {
          const TypeInfo& vector = types_.at(t.fields[f]);
          out += std::string("  ") + (write ? "Ecrire_tab_" : "Lire_tab_") +
                 std::to_string(vector.number) + "(@" + field + ", ligne);\n";
          continue;
        }
        const char letter = t.fields[f][0];
        use(scalar_routine_id(letter, write));
        out += "  " + scalar_routine(letter, write) + "(" + field + ");\n";
      }
      out += "end;\n\n";
    }
  } else {
    const std::string element = types_.at(t.element).name;
    const std::string cell = "Maillon_" + k;
    if (is_linked(t.shape)) {
      // Binary and m-ary trees use the Noeud record; lists use Maillon.
      const bool node = t.shape == Shape::Tree || t.shape == Shape::MaryTree;
      const std::string cell_type = node ? "Noeud_" + k : cell;
      // The order of an m-ary tree: the digits after its "M".
      const std::string order =
          t.shape == Shape::MaryTree ? t.type.substr(1, t.type.size() - 1 - t.element.size()) : "";
      const char machine = t.type[0];
      bool checked = false;
      // Verifier_k is needed as soon as any link operation other than allocation is used for this
      // machine letter, since all of those start with it.
      for (const LinkOperation& o : link_operations())
        checked = checked || (has(std::string(o.routine).c_str()) && o.op != LinkOp::Allocate &&
                              o.shapes.find(machine) != std::string_view::npos);
      if (checked) {
        use(Routine::RunError);
        // Verifier_k stops the program on a nil or released node and otherwise returns the
        // pointer, so callers can chain it with ^.
        out += "function Verifier_" + k + "(p: " + n + "; ligne: Longint): " + n +
               ";\nbegin\n  if p = nil then Erreur_execution(" + message(kNilParameter) +
               ", ligne);\n  if p^.Libere then Erreur_execution(" + message(kReleased) +
               ", ligne);\n  Result := p;\nend;\n\n";
      }
      // Search-tree creation receives the node record name and the order digits prepared above.
      if (has("Creer_arb") || has("Creer_arm")) out += search_tree_routines(t, cell_type, order);
      if (has("Creer_liste") || has("Creer_listebi")) {
        const std::string routine = t.shape == Shape::BiList ? "Creer_listebi_" : "Creer_liste_";
        // The list is built in the order of the values, each new cell appended after dernier; with
        // no values, l is left untouched.
        out += "procedure " + routine + k + "(var l: " + n + "; const valeurs: array of " +
               element + ");\nvar\n  dernier, c: " + n +
               ";\n  i: Longint;\nbegin\n  dernier := nil;\n  for i := 0 to High(valeurs) do "
               "begin\n    c := AllocMem(SizeOf(" +
               cell_type + "));\n    c^.Val := valeurs[i];\n" +
               (t.shape == Shape::BiList ? "    c^.Prec := dernier;\n" : "") +
               "    if dernier = nil then l := c else dernier^.Suiv := c;\n    dernier := c;\n  "
               "end;\nend;\n\n";
      }
      for (const LinkOperation& o : link_operations()) {
        const std::string r(o.routine);
        if (o.shapes.find(machine) == std::string_view::npos || !has(r.c_str())) continue;
        // The value's type comes from the operation table: 'e' is the element type, 'E' is
        // Longint, and anything else is the machine's own pointer type, for operations on links.
        const std::string value_type = o.value == 'e' ? element : o.value == 'E' ? "Longint" : n;
        std::string field(o.field);
        std::string index_parameter;
        std::string check;
        // Indexed operations select one of the four child or value slots; the index must lie
        // within 1 and both the order and 4.
        if (o.indexed) {
          use(Routine::RunError);
          field += "[i]";
          index_parameter = "; i: Longint";
          check = "  if (i < 1) or (i > " + order + ") or (i > 4) then Erreur_execution(" +
                  message(kChildIndex) + ", ligne);\n";
        }
        switch (o.op) {
          case LinkOp::Allocate:
            out += "procedure " + r + "_" + k + "(var p: " + n +
                   ");\nbegin\n  p := AllocMem(SizeOf(" + cell_type + "));\nend;\n\n";
            break;
          // Release only marks the node, after Verifier_k has refused a nil or already released
          // one.
          case LinkOp::Release:
            out += "procedure " + r + "_" + k + "(p: " + n +
                   "; ligne: Longint);\nbegin\n  Verifier_" + k +
                   "(p, ligne)^.Libere := True;\nend;\n\n";
            break;
          case LinkOp::Set:
            out += "procedure " + r + "_" + k + "(p: " + n + index_parameter +
                   "; v: " + value_type + "; ligne: Longint);\nvar\n  c: " + n +
                   ";\nbegin\n  c := Verifier_" + k + "(p, ligne);\n" + check + "  c^." + field +
                   " := v;\nend;\n\n";
            break;
          case LinkOp::Get:
            out += "function " + r + "_" + k + "(p: " + n + index_parameter +
                   "; ligne: Longint): " + value_type + ";\nvar\n  c: " + n +
                   ";\nbegin\n  c := Verifier_" + k + "(p, ligne);\n" + check + "  Result := c^." +
                   field + ";\nend;\n\n";
            break;
        }
      }
    } else if (t.shape == Shape::Stack) {
      if (has("Creer_pile"))
        out += "procedure Creer_pile_" + k + "(var p: " + n + "; const valeurs: array of " +
               element + ");\nvar\n  c: " + n +
               ";\n  i: Longint;\nbegin\n  p := nil;\n  for i := 0 to High(valeurs) do begin\n    "
               "c := AllocMem(SizeOf(" +
               cell +
               "));\n    c^.Val := valeurs[i];\n    c^.Suiv := p;\n    p := c;\n  end;\nend;\n\n";
      if (has("Creerpile"))
        out += "procedure Creerpile_" + k + "(var p: " + n + ");\nbegin\n  p := nil;\nend;\n\n";
      if (has("Empiler"))
        out += "procedure Empiler_" + k + "(var p: " + n + "; v: " + element +
               ");\nvar\n  c: " + n + ";\nbegin\n  c := AllocMem(SizeOf(" + cell +
               "));\n  c^.Val := v;\n  c^.Suiv := p;\n  p := c;\nend;\n\n";
      // Depiler refuses an empty or released top, then unlinks the cell and marks it released so
      // an old pointer to it is caught later.
      if (has("Depiler")) {
        use(Routine::RunError);
        out += "procedure Depiler_" + k + "(var p: " + n + "; var v: " + element +
               "; ligne: Longint);\nvar\n  c: " + n +
               ";\nbegin\n  c := p;\n  if c = nil then Erreur_execution(" + message(kEmptyStack) +
               ", ligne);\n  if c^.Libere then Erreur_execution(" + message(kReleased) +
               ", ligne);\n  v := c^.Val;\n  p := c^.Suiv;\n  c^.Libere := True;\nend;\n\n";
      }
      if (has("Pilevide"))
        out += "function Pilevide_" + k + "(p: " + n +
               "): Boolean;\nbegin\n  Result := p = nil;\nend;\n\n";
    } else {
      // A queue is checked only for having been created: Verifier_k stops the program when the
      // descriptor pointer is nil.
      const std::string ptr = "Ptr_maillon_" + k;
      const bool checked = has("Enfiler") || has("Defiler") || has("Filevide");
      if (checked) {
        use(Routine::RunError);
        out += "function Verifier_" + k + "(f: " + n + "; ligne: Longint): " + n +
               ";\nbegin\n  if f = nil then Erreur_execution(" + message(kQueueNotCreated) +
               ", ligne);\n  Result := f;\nend;\n\n";
      }
      // Appending tests Premier rather than Dernier, so a queue emptied by Defiler, whose Dernier
      // still points at the removed cell, restarts correctly from its new first cell.
      const std::string add =
          "    if f^.Premier = nil then f^.Premier := c else f^.Dernier^.Suiv := c;\n"
          "    f^.Dernier := c;\n";
      // Creer_file always allocates a fresh descriptor, then appends the values in order.
      if (has("Creer_file"))
        out += "procedure Creer_file_" + k + "(var f: " + n + "; const valeurs: array of " +
               element + ");\nvar\n  c: " + ptr +
               ";\n  i: Longint;\nbegin\n  f := AllocMem(SizeOf(Descripteur_" + k +
               "));\n  for i := 0 to High(valeurs) do begin\n    c := AllocMem(SizeOf(" + cell +
               "));\n    c^.Val := valeurs[i];\n" + add + "  end;\nend;\n\n";
      if (has("Creerfile"))
        out += "procedure Creerfile_" + k + "(var f: " + n +
               ");\nbegin\n  f := AllocMem(SizeOf(Descripteur_" + k + "));\nend;\n\n";
      if (has("Enfiler"))
        out += "procedure Enfiler_" + k + "(f: " + n + "; v: " + element +
               "; ligne: Longint);\nvar\n  c: " + ptr + ";\nbegin\n  c := AllocMem(SizeOf(" + cell +
               "));\n  c^.Val := v;\n  Verifier_" + k + "(f, ligne);\n  begin\n" + add +
               "  end;\nend;\n\n";
      // Defiler refuses an empty queue or a released first cell, then moves Premier on and marks
      // the old cell released.
      if (has("Defiler"))
        out +=
            "procedure Defiler_" + k + "(f: " + n + "; var v: " + element +
            "; ligne: Longint);\nvar\n  c: " + ptr + ";\nbegin\n  c := Verifier_" + k +
            "(f, ligne)^.Premier;\n  if c = nil then Erreur_execution(" + message(kEmptyQueue) +
            ", ligne);\n  if c^.Libere then Erreur_execution(" + message(kReleased) +
            ", ligne);\n  v := c^.Val;\n  f^.Premier := c^.Suiv;\n  c^.Libere := True;\nend;\n\n";
      if (has("Filevide"))
        out += "function Filevide_" + k + "(f: " + n +
               "; ligne: Longint): Boolean;\nbegin\n  Result := Verifier_" + k +
               "(f, ligne)^.Premier = nil;\nend;\n\n";
    }
  }
  return out;
}

// ---------------------------------------------------------------- names

const Variable* Emitter::find_variable(const ModuleNode& m, const std::string& name) const {
  for (const Variable& v : m.variables)
    if (v.name == name) return &v;
  return nullptr;
}

// The search starts at index 1: modules[0] is the main module, which cannot be called.
const ModuleNode* Emitter::find_module(const std::string& name) const {
  for (size_t i = 1; i < tree_.modules.size(); ++i)
    if (tree_.modules[i].name == name) return &tree_.modules[i];
  return nullptr;
}

// Lookup order: inside a function its own name is its result, then the current module's variables,
// then the main module's. An unknown name gives an empty string from a static object, so the
// returned reference outlives the call.
const std::string& Emitter::variable_type(const std::string& name) const {
  static const std::string none;
  if (scope_->module->is_function && name == scope_->module->name)
    return scope_->module->result_type;
  if (const Variable* v = find_variable(*scope_->module, name)) return v->type;
  if (const Variable* v = find_variable(tree_.modules.front(), name)) return v->type;
  return none;
}

// Same lookup order as variable_type; a current-module name is translated through scope_->names,
// and anything else must be in global_names_ or the statement cannot be translated.
std::string Emitter::variable_ref(const std::string& name, int line) {
  if (scope_->module->is_function && name == scope_->module->name) return "Result";
  if (find_variable(*scope_->module, name) != nullptr) return scope_->names.at(name);
  if (auto g = global_names_.find(name); g != global_names_.end()) return g->second;
  throw Untranslatable{line, name};
}

// A variable given to a "var" parameter.
std::string Emitter::variable_address(const std::string& name, int line) {
  // A Pascal var parameter takes the variable itself, so the address is the plain reference.
  return variable_ref(name, line);
}

// Each temporary is a new declaration Tmp_n of the Pascal type of the given Ormel type, added to
// the current scope; names never repeat within one module.
std::string Emitter::temporary(const std::string& type, int line) {
  const std::string name = "Tmp_" + std::to_string(scope_->next_temporary++);
  scope_->temporaries.push_back(name + ": " + p_type(type, line) + ";");
  return name;
}

// ---------------------------------------------------------------- expressions

std::string Emitter::literal(std::string_view bytes) const {
  std::string out;
  // The bytes are split into pieces that each form a valid Pascal literal, joined with +.
  for (const std::string& piece : pascal_literal_pieces(bytes))
    out += (out.empty() ? "" : " + ") + pascal_string_literal(piece);
  return out;
}

// Turns an expression into the Ormel type `to`, through the rules of Ormel assignment and argument
// passing: character and string convert both ways, nil passes as is, a group becomes a structure
// value, integers and booleans convert into each other, and any other type must match exactly.
std::string Emitter::converted(const Expr& e, const std::string& to, int line) {
  const char from = type_class(e.type);
  const char target = type_class(to);
  if (target == 'C' && from == 'S') {
    // A one-byte string constant becomes a character literal directly, without a call to Car_ch.
    if (e.kind == ExprKind::String && e.text.size() == 1) return pascal_char_literal(e.text[0]);
    use(Routine::CharOfString);
    return "Car_ch(" + bare(expr(e, line)) + ")";
  }
  if (target == 'S' && from == 'C') {
    use(Routine::StringOfChar);
    return "Ch_car(" + bare(expr(e, line)) + ")";
  }
  if (e.kind == ExprKind::Nil) return "nil";
  if (e.kind == ExprKind::Group) {
    const std::vector<std::string_view> fields = structure_fields(to);
    // A group builds a static structure only, with exactly one value per field.
    if (fields.size() != e.args.size() || is_dynamic(to)) throw Untranslatable{line, "STRUCTURE"};
    std::string values;
    for (size_t i = 0; i < fields.size(); ++i) {
      if (class_in(fields[i], "TV")) throw Untranslatable{line, "VECTEUR"};
      // Each field value is itself converted to the field's type, so a group may mix characters,
      // strings, integers and booleans as the fields need.
      values += (i == 0 ? "" : ", ") + bare(converted(e.args[i], std::string(fields[i]), line));
    }
    return op_name(to, "Valeurs_struct", line) + "(" + values + ")";
  }
  if (from == 'E' && target == 'B') return "(" + bare(expr(e, line)) + " <> 0)";
  if (from == 'B' && target == 'E') return "Ord(" + bare(expr(e, line)) + ")";
  // Any other pair must match exactly, except integers and booleans, which Pascal's own
  // conversions already cover here.
  if (e.type != to && !(class_in(e.type, "EB") && class_in(to, "EB")))
    throw Untranslatable{line, "PARAMETRE"};
  return expr(e, line);
}

// A later operand's calls run before the statement: an earlier operand they may change is
// computed before them, at `at` among the hoisted statements.
std::string Emitter::settled(const std::string& text, const Expr& e, const std::string& type,
                             size_t at, int line) {
  // Only an operand that computed_apart says may be changed by the later calls is copied; others
  // are used as they stand.
  if (!computed_apart(e)) return text;
  const std::string t = temporary(type, line);
  // The copy is inserted before the hoisted calls of the later operands. In a + F() with F
  // changing a, pre_ first holds "Tmp_1 := F();" and after_a is 0, so "Tmp_2 := a;" is put at
  // position 0 and the expression becomes (Tmp_2 + Tmp_1).
  pre_.insert(pre_.begin() + static_cast<std::ptrdiff_t>(at), t + " := " + bare(text) + ";");
  return t;
}

// Operands written in order, ends[i] the count of hoisted statements after operand i.
void Emitter::keep_order(std::vector<std::string>& texts, const std::vector<const Expr*>& operands,
                         const std::vector<size_t>& ends, const std::vector<std::string>& types,
                         int line) {
  // operands_to_settle picks which operands need copying; each is copied at its own position
  // ends[i].
  for (size_t i : operands_to_settle(operands, ends))
    texts[i] = settled(texts[i], *operands[i], types[i], ends[i], line);
}

std::string Emitter::expr(const Expr& e, int line) {
  switch (e.kind) {
    case ExprKind::Number:
      // A number constant is written as its text unchanged.
      return e.text;
    case ExprKind::String:
      return literal(e.text);
    case ExprKind::Bool:
      return e.text == "VRAI" ? "True" : "False";
    case ExprKind::Nil:
      return "nil";
    case ExprKind::Variable:
      return variable_ref(e.text, line);
    case ExprKind::Sign:
      // A sign applies only to integers; unary plus adds nothing to the text.
      if (type_class(e.args[0].type) != 'E') throw Untranslatable{line, "SIGNE"};
      if (e.text == "+") return expr(e.args[0], line);
      return "(-" + expr(e.args[0], line) + ")";
    case ExprKind::Not:
      return "(not " + truth_operand(e.args[0], line, false) + ")";
    case ExprKind::Call:
      return call(e.text, e.args, line);
    case ExprKind::Standard:
      return standard(e, line);
    case ExprKind::Group:
      throw Untranslatable{line, "STRUCTURE"};
    case ExprKind::Binary:
      break;
    default:  // a kind of expression the tree learnt after this emitter
      throw Untranslatable{line, e.text};
  }
  // Operands are written left to right: the calls they hoist keep the order of the source.
  const std::string& op = e.text;
  if (op == "ET" || op == "OU") {
    // Two booleans use Pascal and/or; the {$B+} directive in the output makes both sides
    // evaluated, as in Ormel.
    if (type_class(e.args[0].type) == 'B' && type_class(e.args[1].type) == 'B') {
      std::string a = truth_operand(e.args[0], line, false);
      const size_t after_a = pre_.size();
      const std::string b = truth_operand(e.args[1], line, false);
      // If the second operand hoisted calls, the first may need to be copied before them.
      if (pre_.size() > after_a) a = settled(a, e.args[0], "B", after_a, line);
      return "(" + a + (op == "ET" ? " and " : " or ") + b + ")";
    }
    // On integers the executer multiplies for ET and caps the sum at 1 for OU.
    std::string a = truth_operand(e.args[0], line, true);
    const size_t after_a = pre_.size();
    const std::string b = truth_operand(e.args[1], line, true);
    if (pre_.size() > after_a) a = settled(a, e.args[0], "E", after_a, line);
    std::string value;
    // The product of two truth values, each 0 or nonzero, is nonzero only when both are.
    if (op == "ET") {
      value = "(" + a + " * " + b + ")";
    } else {
      use(Routine::OrInteger);
      value = "Ou_ent(" + bare(a) + ", " + bare(b) + ")";
    }
    // When the Ormel result is boolean, the integer value is tested against zero.
    return type_class(e.type) == 'B' ? "(" + value + " <> 0)" : value;
  }
  if (op == "+" || op == "-" || op == "*" || op == "/") {
    // In a string context every one of these operators is written as concatenation.
    if (type_class(e.type) == 'S') {
      std::string a = converted(e.args[0], "S", line);
      const size_t after_a = pre_.size();
      const std::string b = converted(e.args[1], "S", line);
      if (pre_.size() > after_a) a = settled(a, e.args[0], "S", after_a, line);
      return "(" + a + " + " + b + ")";
    }
    std::string a = truth_operand(e.args[0], line, true);
    const size_t after_a = pre_.size();
    const std::string b = truth_operand(e.args[1], line, true);
    if (pre_.size() > after_a) a = settled(a, e.args[0], "E", after_a, line);
    // truth_operand turns a number constant into 0, so arithmetic puts the constant's own text
    // back.
    const std::string ea = e.args[0].kind == ExprKind::Number ? e.args[0].text : a;
    const std::string eb = e.args[1].kind == ExprKind::Number ? e.args[1].text : b;
    if (op == "/") {
      use(Routine::Divide);
      // Division goes through Div_ent, which receives the source line so it can report an error at
      // that line.
      return "Div_ent(" + bare(ea) + ", " + bare(eb) + ", " + std::to_string(line) + ")";
    }
    return "(" + ea + " " + op + " " + eb + ")";
  }
  return comparison(e, line);
}

// Writes a comparison of one of three kinds: characters and strings, integers and booleans, or
// pointers to machine objects and dynamic arrays or structures. Any other pair of types is
// refused.
std::string Emitter::comparison(const Expr& e, int line) {
  const std::string& p_op = e.text;
  const Expr& a = e.args[0];
  const Expr& b = e.args[1];
  if (class_in(a.type, "CS") && class_in(b.type, "CS")) {
    // A character, or a one-byte string constant, compares as a Pascal Char.
    const auto single = [](const Expr& x) {
      return type_class(x.type) == 'C' || (x.kind == ExprKind::String && x.text.size() == 1);
    };
    if (single(a) && single(b)) {
      const auto character = [&](const Expr& x) {
        return type_class(x.type) == 'C' ? expr(x, line) : pascal_char_literal(x.text[0]);
      };
      std::string x = character(a);
      const size_t after_x = pre_.size();
      const std::string y = character(b);
      if (pre_.size() > after_x) x = settled(x, a, "C", after_x, line);
      return "(" + x + " " + p_op + " " + y + ")";
    }
    // Otherwise both sides are made strings and Comparer_ch's result is compared with 0 using the
    // same operator.
    use(Routine::Compare);
    std::string x = converted(a, "S", line);
    const size_t after_x = pre_.size();
    const std::string y = converted(b, "S", line);
    if (pre_.size() > after_x) x = settled(x, a, "S", after_x, line);
    return "(Comparer_ch(" + bare(x) + ", " + bare(y) + ") " + p_op + " 0)";
  }
  if (class_in(a.type, "EB") && class_in(b.type, "EB")) {
    // Two booleans compare as booleans; any other mix compares as integers.
    const bool integer = type_class(a.type) != type_class(b.type) || type_class(a.type) == 'E';
    std::string x = integer ? truth_operand(a, line, true) : expr(a, line);
    const size_t after_x = pre_.size();
    const std::string y = integer ? truth_operand(b, line, true) : expr(b, line);
    if (pre_.size() > after_x) x = settled(x, a, integer ? "E" : a.type, after_x, line);
    // As in arithmetic, a number constant keeps its own text instead of truth_operand's 0.
    const std::string ex = a.kind == ExprKind::Number ? a.text : x;
    const std::string ey = b.kind == ExprKind::Number ? b.text : y;
    return "(" + ex + " " + p_op + " " + ey + ")";
  }
  std::string x = expr(a, line);
  const size_t after_x = pre_.size();
  const std::string y = expr(b, line);
  if (pre_.size() > after_x) x = settled(x, a, a.type, after_x, line);
  const Shape sa = a.kind == ExprKind::Nil ? Shape::Nil : shape(a.type, line);
  const Shape sb = b.kind == ExprKind::Nil ? Shape::Nil : shape(b.type, line);
  // A value counts as a pointer when it is nil, a machine, or a dynamic array or structure.
  const auto pointer = [](Shape s, const std::string& type) {
    return s == Shape::Nil || is_linked(s) || s == Shape::Stack || s == Shape::Queue ||
           ((s == Shape::Array || s == Shape::Structure) && is_dynamic(type));
  };
  if (!pointer(sa, a.type) || !pointer(sb, b.type)) throw Untranslatable{line, "COMPARAISON"};
  // Two non-nil pointers must be of the same Ormel type; nil compares with any of them.
  if (sa != Shape::Nil && sb != Shape::Nil && a.type != b.type)
    throw Untranslatable{line, "COMPARAISON"};
  // Machine objects compare by identity; an order between them is always false.
  if (p_op != "=" && p_op != "<>") return "(False and (" + x + " = " + y + "))";
  return "(" + x + " " + p_op + " " + y + ")";
}

std::string Emitter::call(const std::string& callee, const std::vector<Expr>& args, int line) {
  // Only user modules other than the main one can be called.
  const ModuleNode* m = find_module(callee);
  if (m == nullptr) throw Untranslatable{line, "APPEL"};
  // A call the executer refuses when it comes to it: the arguments are computed, then the
  // program stops with its error.
  int refusal = m->formals.size() != args.size() ? kArgumentCount : 0;
  for (size_t i = 0; i < args.size() && refusal == 0; ++i) {
    // A wrong argument count or an argument that does not fit its formal makes the call a refusal.
    const Variable* formal = find_variable(*m, m->formals[i]);
    if (formal == nullptr || !argument_fits(args[i].type, formal->type)) refusal = kTypeMismatch;
  }
  if (refusal != 0) {
    // Only arguments that contain calls are computed, into throwaway temporaries, so their side
    // effects happen before the error.
    for (const Expr& a : args) {
      std::set<std::string> callees;
      collect_calls(a, callees);
      if (callees.empty()) continue;
      const std::string value = expr(a, line);
      pre_.push_back(temporary(a.type, line) + " := " + bare(value) + ";");
    }
    use(Routine::RunError);
    pre_.push_back("Erreur_execution(" + message(refusal) + ", " + std::to_string(line) + ");");
    // A function gets a fresh temporary as its result; it is never assigned, because the error
    // before it stops the program.
    return m->is_function ? temporary(m->result_type, line) : std::string();
  }
  std::string list;
  std::vector<std::string> after;  // a character and a string given to each other go back
  for (size_t i = 0; i < args.size(); ++i) {
    const Variable* formal = find_variable(*m, m->formals[i]);
    if (formal == nullptr) throw Untranslatable{line, "APPEL"};
    const std::string& type = formal->type;
    const Expr& a = args[i];
    std::string pass;
    // A variable of exactly the formal's type is passed itself, so the callee's changes reach it
    // through the var parameter.
    if (a.kind == ExprKind::Variable && variable_type(a.text) == type) {
      pass = variable_address(a.text, line);
    } else if (a.kind == ExprKind::Variable && both_text(a.type, type)) {
      const std::string t = temporary(type, line);
      const std::string v = variable_ref(a.text, line);
      use(Routine::StringOfChar);
      use(Routine::CharOfString);
      if (type_class(type) == 'S') {
        // The string formal starts as the character; the character keeps the first byte.
        pre_.push_back(t + " := Ch_car(" + v + ");");
        after.push_back(v + " := Car_ch(" + t + ");");
      } else {
        // The character formal starts as the string's first byte; a string whose first byte
        // is still that character keeps its text.
        pre_.push_back(t + " := Car_ch(" + v + ");");
        after.push_back("if " + t + " <> Car_ch(" + v + ") then " + v + " := Ch_car(" + t + ");");
      }
      pass = t;
    } else if (a.kind == ExprKind::Call && a.type == type) {
      // A nested call of the formal's exact type passes its result temporary directly.
      pass = call(a.text, a.args, line);  // the result's own temporary
    } else {
      // Every other argument is converted into a fresh temporary; the callee's changes to it are
      // not copied back.
      const std::string value = converted(a, type, line);
      const std::string t = temporary(type, line);
      pre_.push_back(t + " := " + bare(value) + ";");
      pass = t;
    }
    list += (i == 0 ? "" : ", ") + pass;
  }
  // A function is called with parentheses even without arguments: inside its own body its
  // bare name would be its result.
  const std::string text =
      global_names_.at(callee) + (list.empty() && !m->is_function ? "" : "(" + list + ")");
  // Every call runs as a statement of its own, before the statement that uses its result, in
  // the order of the source.
  std::string result;
  if (m->is_function) {
    // A function's result goes into a new temporary, which is what the caller's expression uses.
    result = temporary(m->result_type, line);
    pre_.push_back(result + " := " + text + ";");
  } else {
    pre_.push_back(text + ";");
  }
  // Copies back from character and string temporaries run right after the call.
  for (std::string& a : after) pre_.push_back(std::move(a));
  return result;
}

// Gives a pointer to an array or structure for the routines that take one. A dynamic value already
// is a pointer; a variable or an element or field is passed by its address; anything else is first
// copied into a temporary, and the routine works on that copy.
std::string Emitter::object_pointer(const Expr& e, int line) {
  const TypeInfo& t = info(e.type, line);
  if (t.dynamic) return expr(e, line);
  if (e.kind == ExprKind::Variable) return "@" + variable_address(e.text, line);
  if (e.kind == ExprKind::Standard && (e.text == "ELEMENT" || e.text == "STRUCT"))
    return "@" + lvalue(e, line);
  const std::string copy = temporary(e.type, line);
  pre_.push_back(copy + " := " + expr(e, line) + ";");
  return "@" + copy;
}

std::string Emitter::element_access(const Expr& array, const std::vector<Expr>& indexes, int line) {
  // The array's pointer is computed first, so its hoisted calls come before those of the indexes.
  std::string args = object_pointer(array, line);
  std::vector<std::string> texts;
  std::vector<const Expr*> operands;
  std::vector<size_t> ends;
  for (const Expr& i : indexes) {
    // Each index is converted to an integer, and the count of hoisted statements after it is noted
    // for keep_order.
    texts.push_back(bare(converted(i, "E", line)));
    operands.push_back(&i);
    ends.push_back(pre_.size());
  }
  if (!texts.empty())
    keep_order(texts, operands, ends, std::vector<std::string>(texts.size(), "E"), line);
  for (const std::string& i : texts) args += ", " + bare(i);
  // Element_k checks the indexes at run time and returns an element pointer, dereferenced with ^
  // so the result can be read or assigned.
  return op_name(array.type, "Element", line) + "(" + args + ", " + std::to_string(line) + ")^";
}

std::string Emitter::lvalue(const Expr& e, int line) {
  // Only a variable, an element or a field can be assigned; any other expression is refused.
  if (e.kind == ExprKind::Variable) return variable_ref(e.text, line);
  if (e.kind == ExprKind::Standard && e.text == "ELEMENT")
    return element_access(e.args[0], {e.args.begin() + 1, e.args.end()}, line);
  if (e.kind == ExprKind::Standard && e.text == "STRUCT") {
    const Expr& s = e.args[0];
    const std::string field = "Champ" + std::to_string(e.field);
    // A field of a dynamic structure goes through Struct_k, which checks the pointer before ^
    // reaches the field.
    if (info(s.type, line).dynamic)
      return op_name(s.type, "Struct", line) + "(" + expr(s, line) + ", " + std::to_string(line) +
             ")^." + field;
    // A static structure's field is reached directly from the structure's own lvalue, so nested
    // fields chain into a.Champ2.Champ1.
    return lvalue(s, line) + "." + field;
  }
  throw Untranslatable{line, e.text};
}

// Writes a call of a standard function. Except for ELEMENT and STRUCT, all arguments are computed
// first in source order, with order kept through keep_order, then the function is picked by its
// keyword. Routines that can fail receive the source line.
std::string Emitter::standard(const Expr& e, int line) {
  const std::string& k = e.text;
  const std::string l = std::to_string(line);
  // Arguments in the order of the source.
  std::vector<std::string> args;
  const bool plain = k != "ELEMENT" && k != "STRUCT";
  const bool text_argument = k == "LONGCHAINE" || k == "CARACT";
  if (plain) {
    std::vector<const Expr*> operands;
    std::vector<size_t> ends;
    std::vector<std::string> types;
    for (size_t i = 0; i < e.args.size(); ++i) {
      const Expr& a = e.args[i];
      // The first argument of LONGCHAINE and CARACT is taken as a string, and a boolean argument
      // as an integer; every other argument keeps its own type.
      types.push_back(i == 0 && text_argument ? "S" : type_class(a.type) == 'B' ? "E" : a.type);
      args.push_back(
          bare(types.back() != a.type ? converted(a, types.back(), line) : expr(a, line)));
      operands.push_back(&a);
      ends.push_back(pre_.size());
    }
    if (!args.empty()) keep_order(args, operands, ends, types, line);
  }
  // args.at throws std::out_of_range if a function gets fewer arguments than it reads.
  const auto arg = [&](size_t i) { return args.at(i); };
  if (k == "MOD") {
    use(Routine::Modulo);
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
  // The random functions also set uses_random_, which makes the main body call Randomize.
  if (k == "ALEANOMBRE" || k == "ALEACHAINE") {
    uses_random_ = true;
    use(k == "ALEANOMBRE" ? Routine::RandomNumber : Routine::RandomString);
    return (k == "ALEANOMBRE" ? "Aleanombre_ent(" : "Aleachaine_ch(") + arg(0) + ")";
  }
  if (k == "ELEMENT") return lvalue(e, line);
  if (k == "STRUCT") {
    const Expr& s = e.args[0];
    if (info(s.type, line).dynamic) return lvalue(e, line);
    // A field of a variable, element or field is reached in place; a field of any other value is
    // read from a copy held in a temporary.
    if (s.kind == ExprKind::Variable ||
        (s.kind == ExprKind::Standard && (s.text == "ELEMENT" || s.text == "STRUCT")))
      return lvalue(e, line);
    const std::string copy = temporary(s.type, line);
    pre_.push_back(copy + " := " + expr(s, line) + ";");
    return copy + ".Champ" + std::to_string(e.field);
  }
  const std::string& t = e.args[0].type;
  // Link operations used as functions take the object, an index when the operation is indexed, and
  // the line.
  if (const LinkOperation* o = link_operation(k, type_class(t)))
    return op_name(t, std::string(o->routine), line) + "(" + arg(0) + ", " +
           (o->indexed ? arg(1) + ", " : "") + l + ")";
  if (k == "ENTETE" || k == "FINFICH" || k == "ALLOC_BLOC") {
    // The file functions pass the file as a var parameter, so their argument must be a variable.
    if (e.args[0].kind != ExprKind::Variable) throw Untranslatable{line, k};
    const std::string routine = k == "FINFICH" ? "Fic_finfich("
                                : k == "ALLOC_BLOC"
                                    ? "Fic_alloc_bloc("
                                    : "Fic_entete_" + file_suffix(type_class(e.type)) + "(";
    return routine + variable_address(e.args[0].text, line) +
           (k == "ENTETE" ? ", " + std::to_string(e.field) : "") + ", " + l + ")";
  }
  if (k == "PILEVIDE") return op_name(t, "Pilevide", line) + "(" + arg(0) + ")";
  if (k == "FILEVIDE") return op_name(t, "Filevide", line) + "(" + arg(0) + ", " + l + ")";
  throw Untranslatable{line, k};
}

// ---------------------------------------------------------------- statements

void Emitter::line_out(int depth, const std::string& text) {
  // Each depth level indents by two spaces.
  body_ += std::string(2 * static_cast<size_t>(depth), ' ') + text + "\n";
}

void Emitter::flush_pre(int depth) {
  // The hoisted statements are written at the depth of the statement that needs them, then
  // cleared.
  for (const std::string& s : pre_) line_out(depth, s);
  pre_.clear();
}

// The user's comment, made safe inside a Pascal comment (which nests).
std::string comment_text(std::string_view text) {
  std::string out;
  // { becomes ( and } becomes ), so text such as "a{b}" is written as "a(b)" and cannot open or
  // close a Pascal comment.
  for (const char c : text) out += c == '{' ? '(' : c == '}' ? ')' : c;
  return out;
}

void Emitter::comments_until(int line, int depth) {
  // Writes every pending comment that starts at or before the given line, advancing the shared
  // index.
  while (next_comment_ < tree_.comments.size() && tree_.comments[next_comment_].line <= line) {
    line_out(depth, "{" + comment_text(tree_.comments[next_comment_].text) + "}");
    ++next_comment_;
  }
}

void Emitter::statements(const std::vector<Stmt>& list, int depth) {
  for (const Stmt& s : list) statement(s, depth);
}

void Emitter::statement(const Stmt& s, int depth) {
  // Comments that come before the statement are written first, at the statement's depth.
  comments_until(s.line, depth);
  const int line = s.line;
  switch (s.kind) {
    case StmtKind::Assign: {
      const std::string& type = variable_type(s.name);
      if (type.empty()) throw Untranslatable{line, s.name};
      // The value is converted to the variable's type before the target is resolved, and the calls
      // it hoisted are flushed before the assignment line.
      const std::string value = converted(s.exprs[0], type, line);
      const std::string target = variable_ref(s.name, line);
      flush_pre(depth);
      const TypeInfo& t = info(type, line);
      // Assigning a static array or structure copies the whole record, so a remark line is written
      // first.
      if ((t.shape == Shape::Array || t.shape == Shape::Structure) && !t.dynamic)
        line_out(depth, std::string(t.shape == Shape::Array ? pascal_texts::kArrayAssignment
                                                            : pascal_texts::kStructureAssignment));
      line_out(depth, target + " := " + bare(value) + ";");
      break;
    }
    case StmtKind::If: {
      // The condition is converted to a boolean, so an integer condition is tested against zero.
      const std::string condition = converted(s.exprs[0], "B", line);
      flush_pre(depth);
      line_out(depth, "if " + condition + " then begin");
      statements(s.body, depth + 1);
      if (s.has_else) {
        line_out(depth, "end else begin");
        statements(s.else_body, depth + 1);
      }
      line_out(depth, "end;");
      break;
    }
    case StmtKind::While: {
      const std::string condition = converted(s.exprs[0], "B", line);
      // A condition without hoisted calls becomes a plain while loop.
      if (pre_.empty()) {
        line_out(depth, "while " + condition + " do begin");
      } else {
        // The calls of the condition run again before each test.
        line_out(depth, "while True do begin");
        flush_pre(depth + 1);
        line_out(depth + 1, "if not " + condition + " then Break;");
      }
      statements(s.body, depth + 1);
      line_out(depth, "end;");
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
      // The call statement's text lives in pre_, so flushing it writes the call; a function's
      // result temporary is not used.
      call(s.name, s.exprs, line);
      flush_pre(depth);
      break;
    case StmtKind::Machine:
      machine(s, depth);
      break;
    default:  // a kind of statement the tree learnt after this emitter
      throw Untranslatable{line, s.name};
  }
}

// Writes an Ormel for loop as a Pascal while loop: the counter is assigned, then tested before
// each pass and stepped at the end of the body. A step that is a constant or a negated constant
// fixes the direction when the program is translated; any other step chooses it by its sign at
// every test.
void Emitter::for_statement(const Stmt& s, int depth) {
  const int line = s.line;
  // The counter must be an integer variable.
  if (type_class(variable_type(s.name)) != 'E') throw Untranslatable{line, "POUR"};
  const std::string v = variable_ref(s.name, line);
  const std::string initial = converted(s.exprs[0], "E", line);
  flush_pre(depth);
  // The start value is assigned before the bound is computed, so a bound expression that reads the
  // counter sees the start value.
  line_out(depth, v + " := " + bare(initial) + ";");
  // The bound and the step are computed once when they are expressions; a variable is read
  // again at every test, as Ormel does.
  const auto once = [&](const Expr& e) {
    if (e.kind == ExprKind::Variable || e.kind == ExprKind::Number || e.kind == ExprKind::Call)
      return converted(e, "E", line);  // a call's result is already a temporary computed once
    const std::string value = converted(e, "E", line);
    const std::string t = temporary("E", line);
    pre_.push_back(t + " := " + bare(value) + ";");
    return t;
  };
  const std::string bound = once(s.exprs[1]);
  std::string test = v + " <= " + bound;
  std::string step = v + " := " + v + " + 1;";
  if (s.exprs.size() > 2) {
    const Expr& e = s.exprs[2];
    // A positive constant step keeps the ascending test v <= bound.
    if (e.kind == ExprKind::Number) {
      step = v + " := " + v + " + " + e.text + ";";
    } else if (e.kind == ExprKind::Sign && e.text == "-" && e.args[0].kind == ExprKind::Number) {
      test = v + " >= " + bound;
      step = v + " := " + v + " - " + e.args[0].text + ";";
    } else {
      const std::string amount = once(e);
      // Any other step is tested by its sign each time: counting down while it is negative, up
      // otherwise.
      test = "((" + amount + " < 0) and (" + v + " >= " + bound + ")) or ((" + amount +
             " >= 0) and (" + v + " <= " + bound + "))";
      step = v + " := " + v + " + " + amount + ";";
    }
  }
  // The bound's and step's temporaries are assigned once, before the loop.
  flush_pre(depth);
  line_out(depth, "while " + test + " do begin");
  statements(s.body, depth + 1);
  // The step runs after the body, at the body's depth.
  line_out(depth + 1, step);
  line_out(depth, "end;");
}

// Writes one output call per item, then Ecrire_fin. Constants go through Ecrire_cst with their
// text, arrays and structures through their writing routines, and scalars through the routine of
// their letter. Every item is computed before any output, with keep_order settling earlier scalars
// whose later calls could change them.
void Emitter::write_statement(const Stmt& s, int depth) {
  const int line = s.line;
  std::vector<std::string> calls;
  std::vector<const Expr*> scalars;  // the operand of each call that writes a scalar value
  std::vector<size_t> ends;
  std::vector<std::string> types;
  for (const Expr& e : s.exprs) {
    scalars.push_back(nullptr);
    ends.push_back(pre_.size());
    types.push_back(e.type);
    // A number, string or boolean constant is written by its source text.
    if (e.kind == ExprKind::Number || e.kind == ExprKind::String || e.kind == ExprKind::Bool) {
      use(Routine::WriteConstant);
      calls.push_back("Ecrire_cst(" + literal(e.text) + ");");
      continue;
    }
    const TypeInfo& t = info(e.type, line);
    if (t.shape == Shape::Array || t.shape == Shape::Structure) {
      const std::string op = t.shape == Shape::Array ? "Ecrire_tab" : "Ecrire_struct";
      calls.push_back(op_name(e.type, op, line) + "(" + object_pointer(e, line) + ", " +
                      std::to_string(line) + ");");
      // ends records the hoisted count after object_pointer, which may have added a copy.
      ends.back() = pre_.size();
      continue;
    }
    const char letter = type_class(e.type);
    if (!class_in(e.type, "EBCS")) throw Untranslatable{line, "ECRIRE"};
    use(scalar_routine_id(letter, true));
    calls.push_back(bare(expr(e, line)));
    // Only scalar items are recorded as operands, so keep_order can settle only them; the others
    // cannot change.
    scalars.back() = &e;
    ends.back() = pre_.size();
  }
  if (!calls.empty()) keep_order(calls, scalars, ends, types, line);
  // The write routine is wrapped round each scalar only after settling, since settling may replace
  // the bare text with a temporary.
  for (size_t i = 0; i < calls.size(); ++i)
    if (scalars[i] != nullptr)
      calls[i] = scalar_routine(type_class(scalars[i]->type), true) + "(" + bare(calls[i]) + ");";
  use(Routine::WriteEnd);
  flush_pre(depth);
  for (const std::string& c : calls) line_out(depth, c);
  line_out(depth, "Ecrire_fin;");
}

// Writes one input call per item, in order. Arrays and structures are read through their own
// routines; any other item must be a scalar variable.
void Emitter::read_statement(const Stmt& s, int depth) {
  const int line = s.line;
  for (const Expr& e : s.exprs) {
    const TypeInfo& t = info(e.type, line);
    if (t.shape == Shape::Array || t.shape == Shape::Structure) {
      const std::string op = t.shape == Shape::Array ? "Lire_tab" : "Lire_struct";
      line_out(depth, op_name(e.type, op, line) + "(" + object_pointer(e, line) + ", " +
                          std::to_string(line) + ");");
      continue;
    }
    if (e.kind != ExprKind::Variable || !class_in(e.type, "EBCS"))
      throw Untranslatable{line, "LIRE"};
    const char letter = type_class(e.type);
    use(scalar_routine_id(letter, false));
    // The scalar reading routines take the variable as a var parameter.
    line_out(depth, scalar_routine(letter, false) + "(" + variable_address(e.text, line) + ");");
  }
}

// Writes a machine or allocation action as one statement. Files go to file_statement; link
// operations, stacks, queues, arrays and structures each build one call or assignment, with the
// arguments converted to the types the action needs and hoisted calls flushed before it.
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
    return bare(converted(s.exprs.at(i), type, line));
  };
  std::string text;
  const std::string& t = p.type;
  if (type_class(t) == 'H') return file_statement(s, depth);
  const std::string element(element_type(t));
  // A link operation used as an action: allocation takes the variable, release takes the object
  // and the line, and a set takes the object, an optional index and the new value.
  if (const LinkOperation* o = link_operation(k, type_class(t))) {
    const std::string routine = op_name(t, std::string(o->routine), line);
    if (o->op == LinkOp::Allocate) {
      text = routine + "(" + address() + ")";
    } else if (o->op == LinkOp::Release) {
      text = routine + "(" + expr(p, line) + ", " + l + ")";
    } else {
      const std::string a = expr(p, line);
      const std::string index = o->indexed ? value(1, "E") + ", " : "";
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
    // The popped value is written straight into a variable, which must have exactly the element
    // type.
    if (s.exprs[1].kind != ExprKind::Variable || variable_type(s.exprs[1].text) != element)
      throw Untranslatable{line, k};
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
    // AFF_ELEMENT's arguments are the array, the value, then the indexes.
    const std::string target = element_access(p, {s.exprs.begin() + 2, s.exprs.end()}, line);
    text = target + " := " + value(1, element);
  } else if (k == "CREER_LISTE" || k == "CREER_LISTEBI" || k == "CREER_PILE" || k == "CREER_FILE" ||
             k == "INIT_TAB" || k == "INIT_VECT" || k == "CREER_ARB" || k == "CREER_ARM") {
    const std::string op = k == "CREER_LISTE"     ? "Creer_liste"
                           : k == "CREER_LISTEBI" ? "Creer_listebi"
                           : k == "CREER_PILE"    ? "Creer_pile"
                           : k == "CREER_FILE"    ? "Creer_file"
                           : k == "CREER_ARB"     ? "Creer_arb"
                           : k == "CREER_ARM"     ? "Creer_arm"
                                                  : "Init_tab";
    const bool array = op == "Init_tab";
    // Init_tab applies only to arrays, and the other creation actions only to machines of the
    // matching kind.
    if (array && type_class(t) != 'T' && type_class(t) != 'V') throw Untranslatable{line, k};
    if (!array && shape(t, line) == Shape::Array) throw Untranslatable{line, k};
    if ((op == "Creer_arb" && type_class(t) != 'A') || (op == "Creer_arm" && type_class(t) != 'M'))
      throw Untranslatable{line, k};
    // A creation whose items may change while it runs is refused.
    if (tree_items_may_change(tree_, *scope_->module, s)) throw Untranslatable{line, k};
    // An array is filled through a pointer to it; a machine variable is reassigned, so it must be
    // a variable.
    const std::string target = array ? object_pointer(p, line) : address();
    std::vector<std::string> texts;
    std::vector<const Expr*> operands;
    std::vector<size_t> ends;
    for (size_t i = 1; i < s.exprs.size(); ++i) {
      texts.push_back(value(i, element));
      operands.push_back(&s.exprs[i]);
      ends.push_back(pre_.size());
    }
    if (!texts.empty())
      keep_order(texts, operands, ends, std::vector<std::string>(texts.size(), element), line);
    std::string values;
    for (const std::string& v : texts) values += (values.empty() ? "" : ", ") + bare(v);
    // The values are passed as a Pascal open array constructor; only Init_tab also takes the line,
    // for its error tests.
    text =
        op_name(t, op, line) + "(" + target + ", [" + values + "]" + (array ? ", " + l : "") + ")";
  } else if (k == "INIT_STRUCT") {
    if (p.kind != ExprKind::Variable) throw Untranslatable{line, k};
    const std::vector<std::string_view> fields = structure_fields(t);
    std::vector<std::string> targets, texts, types;
    std::vector<const Expr*> operands;
    std::vector<size_t> ends;
    const auto assign = [&](const std::string& target, size_t i, const std::string& type) {
      targets.push_back(target);
      texts.push_back(value(i, type));
      types.push_back(type);
      operands.push_back(&s.exprs[i]);
      ends.push_back(pre_.size());
    };
    // A vector field takes a whole vector, or one value for each of its elements in turn.
    size_t next = 1;
    // Values are taken in turn across the fields; fields left over once the values run out keep
    // their contents.
    for (size_t f = 0; f < fields.size() && next < s.exprs.size(); ++f) {
      const std::string field_type(fields[f]);
      const std::string target = lvalue(field_access(p, static_cast<int>(f + 1)), line);
      // A non-vector field, or a vector field given a whole vector, takes a single value; a
      // dynamic vector field is refused.
      if (!class_in(field_type, "TV") || class_in(s.exprs[next].type, "TV")) {
        if (class_in(field_type, "TV") && is_dynamic(field_type)) throw Untranslatable{line, k};
        assign(target, next++, field_type);
        continue;
      }
      const TypeInfo& vector = info(field_type, line);
      if (vector.dynamic) throw Untranslatable{line, k};
      const std::string element_of_field = vector.element;
      const int count = total_of(vector.bounds);
      // Otherwise the vector field takes one value per element in slot order: a three-element
      // field given 7, 8, 9 sets Elements[0..2].
      for (int i = 0; i < count && next < s.exprs.size(); ++i)
        assign(target + ".Elements[" + std::to_string(i) + "]", next++, element_of_field);
    }
    if (!texts.empty()) keep_order(texts, operands, ends, types, line);
    flush_pre(depth);
    // A remark line for a dynamic or static structure is written before the field assignments.
    line_out(depth, std::string(info(t, line).dynamic ? pascal_texts::kDynamicStructureInit
                                                      : pascal_texts::kStructureInit));
    for (size_t i = 0; i < texts.size(); ++i)
      line_out(depth, targets[i] + " := " + bare(texts[i]) + ";");
    return;
  } else if (k == "AFF_STRUCT") {
    if (p.kind != ExprKind::Variable) throw Untranslatable{line, k};
    const std::vector<std::string_view> fields = structure_fields(t);
    // The field number is 1-based and must name an existing field.
    if (s.field < 1 || static_cast<size_t>(s.field) > fields.size()) throw Untranslatable{line, k};
    const std::string field_type(fields[static_cast<size_t>(s.field) - 1]);
    const std::string target = lvalue(field_access(p, s.field), line);
    text = target + " := " + value(1, field_type);
  } else {
    throw Untranslatable{line, k};
  }
  flush_pre(depth);
  line_out(depth, text + ";");
}

// ---------------------------------------------------------------- files

// A value of a simple letter put into the block being prepared.
std::string put_value(char letter, const std::string& value, const std::string& line) {
  // Only the string routine takes the line.
  if (letter == 'S') return "Fic_mettre_ch(" + value + ", " + line + ")";
  return "Fic_mettre_" + file_suffix(letter) + "(" + value + ")";
}

// Writes a file action; the file must be a variable, as it is passed by address.
void Emitter::file_statement(const Stmt& s, int depth) {
  const int line = s.line;
  const std::string l = std::to_string(line);
  const std::string& k = s.name;
  const Expr& p = s.exprs[0];
  if (p.kind != ExprKind::Variable) throw Untranslatable{line, k};
  const std::string& type = p.type;
  // info marks the program as using files even when this action adds no new type.
  info(type, line);
  const std::string f = variable_address(p.text, line);
  std::vector<std::string> lines;
  if (k == "OUVRIR") {
    const std::string name = converted(s.exprs[1], "S", line);
    const std::string mode = converted(s.exprs[2], "S", line);
    // Opening passes the file's header letters and its block size, as well as the name, the mode
    // and the line.
    lines.push_back("Fic_ouvrir(" + f + ", " + pascal_string_literal(header_letters(type)) + ", " +
                    std::to_string(files::block_size(type)) + ", " + bare(name) + ", " +
                    bare(mode) + ", " + l + ");");
  } else if (k == "FERMER") {
    lines.push_back("Fic_fermer(" + f + ", " + l + ");");
  } else if (k == "AFF_ENTETE") {
    const char letter = header_letter(type, s.field, line, k);
    const std::string value = converted(s.exprs[1], std::string(1, letter), line);
    lines.push_back("Fic_aff_entete_" + file_suffix(letter) + "(" + f + ", " +
                    std::to_string(s.field) + ", " + bare(value) + ", " + l + ");");
  } else if (k == "LIRESEQ" || k == "LIREDIR") {
    const bool direct = k == "LIREDIR";
    const Expr& buffer = s.exprs.at(1);
    // A direct read takes the record number as an integer; a sequential read passes 0.
    const std::string n = direct ? bare(converted(s.exprs.at(2), "E", line)) : "0";
    lines.push_back("Fic_avant_lecture(" + f + ", " + (direct ? "True" : "False") + ", " + n +
                    ", " + l + ");");
    const files::BlockShape shape = block_shape_of(buffer.type, line);
    if (shape.kind == files::BlockShape::Kind::Scalar) {
      const std::string take =
          "Fic_prendre_" + file_suffix(shape.parts[0].letter) + "(" + f + ", " + l + ")";
      // A constant given as the buffer reads its block but keeps its own value.
      if (buffer.kind == ExprKind::Variable)
        lines.push_back(variable_ref(buffer.text, line) + " := " + take + ";");
      else
        lines.push_back(take + ";");
    } else {
      // An array or structure buffer is filled through its Fic_prendre routine and must be a
      // variable.
      if (buffer.kind != ExprKind::Variable) throw Untranslatable{line, k};
      lines.push_back(op_name(buffer.type, "Fic_prendre", line) + "(" + f + ", " +
                      object_pointer(buffer, line) + ", " + l + ");");
    }
  } else if (k == "ECRIRESEQ" || k == "ECRIREDIR" || k == "RAJOUTER") {
    // The position kind passed to the runtime: 0 sequential, 1 direct, 2 appended at the end.
    const int where = k == "ECRIRESEQ" ? 0 : k == "ECRIREDIR" ? 1 : 2;
    const Expr& buffer = s.exprs.at(1);
    const std::string n = where == 1 ? bare(converted(s.exprs.at(2), "E", line)) : "0";
    const files::BlockShape shape = block_shape_of(buffer.type, line);
    std::string put;
    if (shape.kind == files::BlockShape::Kind::Scalar)
      put = put_value(shape.parts[0].letter, bare(expr(buffer, line)), l);
    else
      put = op_name(buffer.type, "Fic_mettre", line) + "(" + object_pointer(buffer, line) + ", " +
            l + ")";
    const std::string at = std::to_string(where) + ", " + n;
    // A write first prepares the block, then puts the value into it, then writes the block at the
    // position.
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
  const bool take = t.ops.count("Fic_prendre") != 0;
  const bool put = t.ops.count("Fic_mettre") != 0;
  if (!take && !put) return {};
  const std::string k = std::to_string(t.number);
  const std::string pointer = (t.shape == Shape::Array ? "Ptr_tableau_" : "Ptr_structure_") + k;
  const files::BlockShape shape = block_shape_of(t.type, 0);
  const std::string released =
      message(t.shape == Shape::Array ? kArrayNotAllocated : kStructureNotAllocated);
  const std::string check = "  if t = nil then Erreur_execution(" + released +
                            ", ligne);\n  if t^.Libere then Erreur_execution(" + released +
                            ", ligne);\n";
  // The places of the block's values, in order: an array's elements, or each field.
  std::vector<std::pair<std::string, const files::BlockPart*>> places;
  if (t.shape == Shape::Array) {
    // An array is one place looped over all its elements.
    places.push_back({"t^.Elements[i]", &shape.parts[0]});
  } else {
    for (size_t f = 0; f < shape.parts.size(); ++f) {
      const std::string field = "t^.Champ" + std::to_string(f + 1);
      // Each field is one place; a vector field is looped over its elements.
      places.push_back({shape.parts[f].array ? field + ".Elements[i]" : field, &shape.parts[f]});
    }
  }
  std::string out;
  for (const bool reading : {true, false}) {
    if (reading ? !take : !put) continue;
    out += std::string("procedure ") + (reading ? "Fic_prendre_" : "Fic_mettre_") + k + "(" +
           (reading ? "var f: Fichier; " : "") + "t: " + pointer +
           "; ligne: Longint);\nvar\n  i: Longint;\nbegin\n  i := 0;\n" + check;
    for (const auto& [place, part] : places) {
      const std::string value =
          reading ? place + " := Fic_prendre_" + file_suffix(part->letter) + "(f, ligne);"
                  : put_value(part->letter, place, "ligne") + ";";
      if (part->array)
        out += "  for i := 0 to " + std::to_string(part->count - 1) + " do " + value + "\n";
      else
        out += "  " + value + "\n";
    }
    out += "end;\n\n";
  }
  return out;
}

// ---------------------------------------------------------------- modules

std::string Emitter::heading(const ModuleNode& m) {
  std::string params;
  for (size_t i = 0; i < m.formals.size(); ++i) {
    const Variable* v = find_variable(m, m.formals[i]);
    if (v == nullptr) throw Untranslatable{m.line, m.formals[i]};
    params +=
        (i == 0 ? "var " : "; var ") + scope_->names.at(v->name) + ": " + p_type(v->type, m.line);
  }
  const std::string name = global_names_.at(m.name) + (params.empty() ? "" : "(" + params + ")");
  if (m.is_function) return "function " + name + ": " + p_type(m.result_type, m.line) + ";";
  return "procedure " + name + ";";
}

// Writes one module as a Pascal routine, or the main module as the program body. It sets scope_
// for the duration, writes the initial values and the depth guard, then the statements and the
// comments up to the module's end. Locals and temporaries go into a var section; the main module
// hands its temporaries to run to be declared as globals instead.
std::string Emitter::module_routine(const ModuleNode& m) {
  Scope scope;
  scope.module = &m;
  scope.names = local_names_.at(&m);
  scope_ = &scope;
  const bool main = m.name.empty();
  if (main) scope.temporaries.clear();

  body_.clear();
  // Comments before the module's first line go above its heading rather than inside its body.
  comments_until(m.line - 1, 0);
  const std::string head_comments = body_;
  body_.clear();
  const std::string header = main ? "" : heading(m);
  if (main && uses_random_) line_out(1, "Randomize;");
  // A function's result starts from its type's initial value.
  if (m.is_function) line_out(1, "Result := " + initial_value(m.result_type, m.line) + ";");
  for (const Variable& v : main ? m.variables : std::vector<Variable>{})
    if (shape(v.type, m.line) == Shape::Character) line_out(1, scope.names.at(v.name) + " := ' ';");
  for (const Variable& v : main ? std::vector<Variable>{} : m.variables) {
    // Formals are skipped: they arrive from the caller.
    if (v.formal != 0) continue;
    // Default() refuses a record that holds a file.
    if (shape(v.type, m.line) == Shape::File)
      line_out(1, "Fic_initialiser(" + scope.names.at(v.name) + ");");
    else
      line_out(1, scope.names.at(v.name) + " := " + initial_value(v.type, m.line) + ";");
  }
  const bool guarded = recursive_.count(m.name) != 0;
  if (guarded) {
    use(Routine::DepthGuard);
    // A recursive module calls Trop_profond on entry and decrements Profondeur at its end.
    line_out(1, "Trop_profond(" + std::to_string(m.line) + ");");
  }
  statements(m.body, 1);
  // Comments up to the module's last line end its body.
  comments_until(m.end_line, 1);
  if (guarded) line_out(1, "Dec(Profondeur);");

  if (main) {
    main_temporaries_ = scope.temporaries;
    std::string out =
        head_comments + std::string(pascal_texts::kMainBody) + "\nbegin\n" + body_ + "end.\n";
    scope_ = nullptr;
    return out;
  }
  std::string locals;
  for (const Variable& v : m.variables)
    if (v.formal == 0)
      locals += "  " + scope.names.at(v.name) + ": " + p_type(v.type, m.line) + ";\n";
  std::string out = head_comments + header + "\n";
  // The var section is written only when there are locals or temporaries.
  if (!locals.empty() || !scope.temporaries.empty()) out += "var\n";
  if (!locals.empty()) out += "  " + std::string(pascal_texts::kLocalVariables) + "\n" + locals;
  if (!scope.temporaries.empty()) {
    out += "  " + std::string(pascal_texts::kTemporaries) + "\n";
    for (const std::string& t : scope.temporaries) out += "  " + t + "\n";
  }
  out += "begin\n  " + std::string(pascal_texts::kModuleBody) + "\n" + body_ + "end;\n";
  scope_ = nullptr;
  return out;
}

// The comment line that opens the definitions of a kind of type.
std::string_view section_of(Shape shape, bool dynamic) {
  switch (shape) {
    case Shape::Array:
      return dynamic ? pascal_texts::kDynamicArrays : pascal_texts::kArrays;
    case Shape::Structure:
      return dynamic ? pascal_texts::kDynamicStructures : pascal_texts::kStructures;
    case Shape::List:
      return pascal_texts::kLists;
    case Shape::BiList:
      return pascal_texts::kBiLists;
    case Shape::Tree:
      return pascal_texts::kBinaryTrees;
    case Shape::MaryTree:
      return pascal_texts::kMaryTrees;
    case Shape::Stack:
      return pascal_texts::kStacks;
    default:
      return pascal_texts::kQueues;
  }
}

// Builds the whole program. It names modules and globals, writes every module body first to learn
// the types and routines in use, then writes the forward headings, the type definitions with their
// routines, and the remaining comments. The output is assembled in Pascal's required order: types,
// prelude, type routines, globals, prototypes, modules, main body.
std::string Emitter::run() {
  const ModuleNode& main = tree_.modules.front();
  recursive_ = recursive_modules(tree_);
  for (const ModuleNode& m : tree_.modules)
    if (!m.name.empty()) global_names_[m.name] = add_pascal_name(globals_, m.name);
  for (const Variable& v : main.variables)
    global_names_[v.name] = add_pascal_name(globals_, v.name);
  for (const ModuleNode& m : tree_.modules) {
    auto& names = local_names_[&m];
    if (m.name.empty()) {
      // The main module's local names are its global names.
      for (const Variable& v : m.variables) names[v.name] = global_names_.at(v.name);
      continue;
    }
    // Local names avoid the reserved words and the names of the modules.
    NameScope local(pascal_reserved_names());
    for (const ModuleNode& other : tree_.modules)
      if (!other.name.empty()) local.add(global_names_.at(other.name));
    for (const Variable& v : m.variables) names[v.name] = add_pascal_name(local, v.name);
  }

  // The bodies first: they tell which types and routines are used.
  std::vector<std::string> routines;
  // modules[0] is the main module, so routines[0] is the program body.
  for (const ModuleNode& m : tree_.modules) routines.push_back(module_routine(m));
  std::string globals;
  for (const Variable& v : main.variables)
    globals += "  " + global_names_.at(v.name) + ": " + p_type(v.type, main.line) + ";\n";
  for (const std::string& t : main_temporaries_) globals += "  " + t + "\n";
  std::string prototypes;
  // Headings need a scope for the formals' local names, so one is set up per module.
  for (const ModuleNode& m : tree_.modules) {
    if (m.name.empty()) continue;
    Scope scope;
    scope.module = &m;
    scope.names = local_names_.at(&m);
    scope_ = &scope;
    prototypes += heading(m) + " forward;\n";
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
    // A section comment is written whenever the kind of type changes from the previous one.
    if (section_of(t.shape, t.dynamic) != section) {
      section = section_of(t.shape, t.dynamic);
      types += "  " + std::string(section) + "\n";
    }
    types += type_definition(t) + "\n";
    type_routine_text += type_routines(t);
    type_routine_text += file_value_routines(t);
  }
  // The comments after the last module end the file.
  body_.clear();
  // A line number beyond any source line writes every comment still pending.
  comments_until(1 << 30, 0);
  const std::string trailing = body_;

  if (uses_files_) {
    use(Routine::RunError);
    // The file type definition comes after all the others, and the file runtime needs the
    // run-error routine.
    types += pascal_file_type();
  }
  close_over_pascal_dependencies(routines_);
  std::string out = std::string(pascal_texts::kBanner) + "\n\n" +
                    std::string(pascal_texts::kProgram) +
                    "\n\n{$mode objfpc}{$H+}{$B+}{$R-}{$Q-}\n\n";
  if (!types.empty()) out += "type\n" + types;
  if (!routines_.empty()) {
    out += std::string(pascal_texts::kStandardFunctions) + "\n\n";
    out += pascal_prelude(routines_, language_);
  }
  if (uses_files_) out += pascal_file_runtime(language_);
  if (!type_routine_text.empty())
    out += std::string(pascal_texts::kMacroOperations) + "\n\n" + type_routine_text;
  if (!globals.empty())
    out += std::string(pascal_texts::kMainVariables) + "\nvar\n" + globals + "\n";
  if (!prototypes.empty()) out += std::string(pascal_texts::kPrototypes) + "\n" + prototypes + "\n";
  // The main algorithm is the program's body: it comes last.
  for (size_t i = 1; i < routines.size(); ++i) out += routines[i] + "\n";
  out += routines.front();
  out += trailing;
  return out;
}

}  // namespace

// A new Emitter for each call, as its state serves a single translation.
std::string emit_pascal(const SyntaxTree& tree, Language language) {
  return Emitter(tree, language).run();
}

}  // namespace ormel::translate
