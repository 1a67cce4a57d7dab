/*
 * Keeps the compiler's view of the tables inside Program: objects with their type-string pool,
 * identifiers, parameter lists, constants and quadruples. Every insertion goes to the current
 * module and checks its capacity, reporting overflow as a semantic error through the scanner so
 * the error carries the current token's column. Operands carry a flag choosing the current
 * module's tables (1) or module 1's (0), and lookup and the kind and type queries follow it.
 * Numeric and string constants live in program-wide lists; each entry remembers the module and
 * object that last stood for it.
 */
#include "executer/compiler/tables.h"

#include "executer/compiler/dump.h"
#include "executer/compiler/scanner.h"

namespace ormel {

Tables::Tables(Program& program, const Scanner& scanner, std::string output_dir)
    : program_(program), scanner_(scanner), output_dir_(std::move(output_dir)) {
  // The program always has at least one module once the tables exist.
  if (program_.modules.empty()) program_.modules.emplace_back();
}

void Tables::start_module(int module) {
  // Only module 1 has tables of its own; the other modules take turns in one shared set, so
  // the module that held it goes to its dump file first.
  if (shared_in_use_) dump(current_);
  // The first call finds nothing in use, so nothing is dumped.
  shared_in_use_ = true;
  current_ = module;
  program_.loaded_module = module;
}

void Tables::dump(int module) const {
  write_dump(program_, module, output_dir_);
}

const ModuleTables& Tables::module_tables(std::uint8_t flag) const {
  // Any nonzero flag means the current module; 0 means module 1.
  return program_.module(flag ? current_ : 1).tables;
}

int Tables::insert_identifier(std::string_view name) {
  ModuleTables& t = tables();
  if (static_cast<int>(t.ident_names.size()) >= kMaxIdentifiers)
    scanner_.semantic_error(SemanticError::IdentifierTableFull);
  // The new object keeps its default kind, type and address, since a blank kind, a blank type and
  // address 0 leave those fields untouched.
  const int index = new_object(' ', " ", 0);
  t.ident_names.emplace_back(name);
  t.ident_objects.push_back(index);
  return index;
}

bool Tables::is_local_identifier(std::string_view name) const {
  // Only the current module's names are searched here; module 1's are not.
  for (const std::string& n : module_tables(1).ident_names)
    if (n == name) return true;
  return false;
}

std::optional<Operand> Tables::lookup(std::string_view name) const {
  const auto find = [&](std::uint8_t flag) -> std::optional<Operand> {
    const ModuleTables& t = module_tables(flag);
    for (size_t i = 0; i < t.ident_names.size(); ++i)
      if (t.ident_names[i] == name) return Operand{t.ident_objects[i], flag};
    return std::nullopt;
  };
  // Names of the current module hide those of module 1. When module 1 is itself current, the
  // second search would repeat the first and is skipped.
  if (auto found = find(1)) return found;
  if (current_ != 1) return find(0);
  return std::nullopt;
}

int Tables::new_object(char kind, std::string_view type, int address) {
  ModuleTables& t = tables();
  if (static_cast<int>(t.objects.size()) >= kMaxObjects)
    scanner_.semantic_error(SemanticError::ObjectTableFull);
  t.objects.emplace_back();
  // Object indices are 1-based: the new object's index is the table's new size.
  const int index = static_cast<int>(t.objects.size());
  set_object(index, kind, type, address);
  return index;
}

void Tables::set_object(int index, char kind, std::string_view type, int address) {
  ModuleTables& t = tables();
  ObjectEntry& entry = t.object(index);
  if (kind != ' ') entry.kind = kind;
  if (address != 0) entry.address = address;
  if (type == " " || type.empty()) return;
  // Type strings share the pool: any earlier occurrence, even inside a longer one, is reused.
  size_t at = t.pool.find(type);
  if (at == std::string::npos) {
    if (static_cast<int>(t.pool.size() + type.size()) > kPoolLimit)
      scanner_.semantic_error(SemanticError::TypePoolFull);
    at = t.pool.size();
    t.pool += type;
  }
  entry.type_start = static_cast<std::int32_t>(at + 1);
  entry.type_length = static_cast<std::int32_t>(type.size());
}

char Tables::kind_of(Operand operand) const {
  const ModuleTables& t = module_tables(operand.flag);
  // An index outside the table, such as 0 for an absent operand, gives a blank kind rather than
  // reading past the table.
  if (operand.object < 1 || operand.object > static_cast<int>(t.objects.size())) return ' ';
  return t.object(operand.object).kind;
}

std::string_view Tables::type_of(Operand operand) const {
  const ModuleTables& t = module_tables(operand.flag);
  if (operand.object < 1 || operand.object > static_cast<int>(t.objects.size())) return {};
  return t.type_of(operand.object);
}

int Tables::new_list(Operand first) {
  ModuleTables& t = tables();
  if (static_cast<int>(t.lists.size()) >= kMaxLists)
    scanner_.semantic_error(SemanticError::ListTableFull);
  t.lists.push_back({ParamNode{first.object, first.flag}});
  // List indices are 1-based.
  return static_cast<int>(t.lists.size());
}

void Tables::append(int list, Operand node) {
  tables().list(list).push_back(ParamNode{node.object, node.flag});
}

int Tables::constant(std::vector<Constant>& list, std::string_view text, std::string_view type) {
  for (size_t rank = 1; rank <= list.size(); ++rank) {
    Constant& node = list[rank - 1];
    if (node.text != text) continue;
    // The object is reused only when this entry was last given an object in the current module. A
    // constant met in module 1, then module 2, then module 1 again gets a fresh object each time
    // the module changes.
    if (node.module == current_) return node.object;
    // Known from another module: a new object of this module points at the same rank.
    const int index = new_object('C', type, static_cast<int>(rank));
    node.module = current_;
    node.object = index;
    return index;
  }
  const int rank = static_cast<int>(list.size()) + 1;
  // The stored object index is the one new_object is about to return: the table's size plus one.
  list.push_back(Constant{std::string(text), static_cast<std::int32_t>(tables().objects.size()) + 1,
                          current_});
  return new_object('C', type, rank);
}

int Tables::numeric_constant(std::string_view text, std::string_view type) {
  return constant(program_.numeric_constants, text, type);
}

int Tables::string_constant(std::string_view text) {
  return constant(program_.string_constants, text, "S");
}

int Tables::emit(int line, OpCode op, int o1, int o2, int o3, int f1, int f2, int f3) {
  ModuleTables& t = tables();
  if (static_cast<int>(t.quads.size()) >= kMaxQuads)
    scanner_.semantic_error(SemanticError::QuadTableFull);
  Quad q;
  q.line = line;
  q.op = op;
  q.unknown_spelling.clear();
  q.o1 = o1;
  q.o2 = o2;
  q.o3 = o3;
  // Flags are narrowed to one byte; callers pass 0 or 1, and the default 1 means the current
  // module.
  q.f1 = static_cast<std::uint8_t>(f1);
  q.f2 = static_cast<std::uint8_t>(f2);
  q.f3 = static_cast<std::uint8_t>(f3);
  t.quads.push_back(std::move(q));
  // The returned index is 1-based and equals quad_count() after the push.
  return static_cast<int>(t.quads.size());
}

}  // namespace ormel
