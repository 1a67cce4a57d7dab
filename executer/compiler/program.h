#pragma once
// The compiled program: modules, quadruples, object tables, type-string pools, identifier
// tables, parameter lists and the two constant lists. Filled by the compiler, run by the
// interpreter; its external form is the dump file. All indexes given to the accessors are
// 1-based, as the quadruples hold them.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "executer/compiler/op_code.h"

namespace ormel {

// Capacities of one module (and of the program).
inline constexpr int kMaxQuads = 350;
inline constexpr int kMaxObjects = 200;
inline constexpr int kMaxIdentifiers = 100;
inline constexpr int kMaxLists = 99;
inline constexpr int kPoolLimit = 254;  // characters of one type-string pool
inline constexpr int kMaxModules = 50;  // main algorithm included
inline constexpr int kMaxOpLength = 15;
// Cell of a module's first formal parameter (a function's result comes first); the cells before
// it hold the module's own links.
inline constexpr int kFirstParameterCell = 3;

struct Quad {
  std::int32_t line = 0;
  OpCode op = OpCode::Unknown;
  std::string unknown_spelling = " ";  // the text of an Unknown op (a dump may hold any)
  std::int32_t o1 = 0, o2 = 0, o3 = 0;
  std::uint8_t f1 = 1, f2 = 1, f3 = 1;  // 1: current module's table, 0: module 1's
  bool operator==(const Quad&) const = default;

  // The op as dump files and listings write it.
  std::string_view spelling() const {
    return op == OpCode::Unknown ? std::string_view(unknown_spelling) : op_code_text(op);
  }
  void set_spelling(std::string_view text) {
    op = op_code_of(text);
    unknown_spelling = op == OpCode::Unknown ? std::string(text) : std::string();
  }
};

struct ObjectEntry {
  char kind = ' ';  // 'L' variable/parameter/result, 'C' constant, 'X' value temp, 'Y' part temp
  std::int32_t type_start = 0;  // 1-based position in the pool
  std::int32_t type_length = 0;
  std::int32_t address = 0;  // cell number, or rank in a constant list for 'C'
  bool operator==(const ObjectEntry&) const = default;
};

struct ParamNode {
  std::int32_t object = 0;
  std::uint8_t flag = 1;
  bool operator==(const ParamNode&) const = default;
};
using ParamList = std::vector<ParamNode>;

struct ModuleTables {
  std::vector<Quad> quads;               // quad(i) is quads[i - 1]
  std::vector<ObjectEntry> objects;      // object(i) is objects[i - 1]
  std::vector<ParamList> lists;          // list(i) is lists[i - 1]
  std::string pool;                      // type strings; pool end = pool.size() + 1
  std::vector<std::string> ident_names;  // upper case
  std::vector<std::int32_t> ident_objects;

  bool operator==(const ModuleTables&) const = default;

  const Quad& quad(int i) const { return quads[i - 1]; }
  Quad& quad(int i) { return quads[i - 1]; }
  const ObjectEntry& object(int i) const { return objects[i - 1]; }
  ObjectEntry& object(int i) { return objects[i - 1]; }
  const ParamList& list(int i) const { return lists[i - 1]; }
  ParamList& list(int i) { return lists[i - 1]; }

  // Type string of object i, a slice of the pool.
  std::string_view type_of(int i) const {
    const ObjectEntry& e = object(i);
    if (e.type_start < 1 || e.type_length <= 0) return {};
    return std::string_view(pool).substr(e.type_start - 1, e.type_length);
  }
  // Source name of object i, or "" when it has none (temporaries, constants).
  std::string_view name_of(int i) const {
    for (size_t k = 0; k < ident_objects.size(); ++k)
      if (ident_objects[k] == i) return ident_names[k];
    return {};
  }
};

struct Module {
  std::string name;  // upper case; empty for module 1
  bool defined = false;
  bool is_function = false;
  std::string result_type;  // a function's result type string (at most 10 characters)
  std::int32_t zone_length = 0;
  ModuleTables tables;
};

// A node of the numeric or string constant list.
struct Constant {
  std::string text;         // numeric list: digits, "VRAI", "FAUX" or "NIL"
  std::int32_t object = 0;  // object index in the module that used it last
  std::int32_t module = 0;
};

struct Program {
  std::vector<Module> modules;  // module(n) is modules[n - 1]; module 1 is the main algorithm
  std::vector<Constant> numeric_constants;  // numeric(r) is numeric_constants[r - 1]
  std::vector<Constant> string_constants;
  std::int32_t loaded_module = 1;  // the module compiled last

  int module_count() const { return static_cast<int>(modules.size()); }
  const Module& module(int n) const { return modules[n - 1]; }
  Module& module(int n) { return modules[n - 1]; }
  const Constant& numeric(int rank) const { return numeric_constants[rank - 1]; }
  const Constant& string_constant(int rank) const { return string_constants[rank - 1]; }
};

}  // namespace ormel
