#pragma once
// The compiler's side of the tables: objects with their type-string pool, identifiers, parameter
// lists, constant lists and quadruples of the module being compiled, with every capacity check.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "executer/compiler/program.h"

namespace ormel {

class Scanner;

// An object index with its table flag (1: current module, 0: module 1).
struct Operand {
  std::int32_t object = 0;
  std::uint8_t flag = 1;
};

class Tables {
 public:
  // Starts module 1; dumps are written in output_dir.
  Tables(Program& program, const Scanner& scanner, std::string output_dir);

  Program& program() { return program_; }
  int current() const { return current_; }
  ModuleTables& tables() { return program_.module(current_).tables; }

  // Makes `module` the current module, dumping the module that used the shared tables before.
  void start_module(int module);
  // Writes the dump file of a module.
  void dump(int module) const;

  // Data cells of the current module.
  int next_cell() const { return next_cell_; }
  void set_next_cell(int cell) { next_cell_ = cell; }
  int take_cell() { return next_cell_++; }

  // Identifiers (errors 2 and 13).
  int insert_identifier(std::string_view name);
  bool is_local_identifier(std::string_view name) const;
  // Current module first, then module 1 (flag 0) unless the current module is module 1.
  std::optional<Operand> lookup(std::string_view name) const;

  // Objects (errors 13 and 26). A blank kind, a type of one blank or an address of 0 leaves
  // that field as it was.
  int new_object(char kind, std::string_view type, int address);
  void set_object(int index, char kind, std::string_view type, int address);
  int new_temporary(char kind, std::string_view type) {
    return new_object(kind, type, take_cell());
  }
  char kind_of(Operand operand) const;
  std::string_view type_of(Operand operand) const;
  bool is_nil(Operand operand) const { return kind_of(operand) == 'C' && type_of(operand) == "W"; }

  // Parameter lists (SemanticError::ListTableFull).
  int new_list(Operand first);
  void append(int list, Operand node);

  // Constants: the object of the current module that stands for the constant.
  int numeric_constant(std::string_view text, std::string_view type);
  int string_constant(std::string_view text);

  // Quadruples (SemanticError::QuadTableFull); the new quadruple's index.
  int emit(int line, OpCode op, int o1, int o2, int o3, int f1 = 1, int f2 = 1, int f3 = 1);
  Quad& quad(int index) { return tables().quad(index); }
  int quad_count() { return static_cast<int>(tables().quads.size()); }

 private:
  const ModuleTables& module_tables(std::uint8_t flag) const;
  int constant(std::vector<Constant>& list, std::string_view text, std::string_view type);

  Program& program_;
  const Scanner& scanner_;
  std::string output_dir_;
  int current_ = 1;
  int next_cell_ = 3;
  bool shared_in_use_ = false;
};

}  // namespace ormel
