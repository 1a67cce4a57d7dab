// Arrays (ALLOC_TAB, LIBER_TAB, ELEMENT, AFF_ELEMENT) and structures (ALLOC_STRUCT,
// LIBER_STRUCT, STRUCT, AFF_STRUCT). The declarations of static ones ("Dt", "Ds") are run by
// the interpreter itself.
#include <algorithm>

#include "executer/compiler/type_strings.h"
#include "executer/machines/machine_support.h"

namespace ormel {

using tesmir::Language;
using tesmir::Text3;

namespace {

// Trace headings written when tracing is on, one text per interface language.
constexpr Text3 kArrayAllocation{"Allocation d'un tableau", "Array allocation", "حجز جدول"};
constexpr Text3 kStructureAllocation{"Allocation d'une structure", "Structure allocation",
                                     "حجز هيكل"};
constexpr Text3 kStructureUpdate{"Mise à jour de la structure ", "Updating structure ",
                                 "تحديث الهيكل"};

// The array an operand holds: 14 when it is NIL or was released.
ArrayObj& array_of(Run& run, const Operand& o, int line) {
  Obj* a = run.value(o);
  if (!a || a->released()) raise(errors::kArrayNotAllocated, line);
  // A live object of another kind is a type mismatch; the cast below relies on this check.
  if (a->kind != ObjKind::Array) raise(errors::kTypeMismatch, line);
  return *static_cast<ArrayObj*>(a);
}

// The field block a structure operand holds: 15 when it is NIL or was released.
FieldBlock& block_of(Run& run, const Operand& o, int line) {
  Obj* b = run.value(o);
  if (!b || b->released()) raise(errors::kStructureNotAllocated, line);
  if (b->kind != ObjKind::Fields) raise(errors::kTypeMismatch, line);
  return *static_cast<FieldBlock*>(b);
}

// The element cell named by the index list: every index an integer within its bound (5).
Cell& element_cell(Run& run, const Instr& in, ArrayObj& a) {
  // The number of indices must equal the array's number of dimensions, else a type mismatch is
  // raised.
  if (static_cast<std::int32_t>(in.list.size()) != a.dims) raise(errors::kTypeMismatch, in.line);
  std::int64_t slot = 0;
  for (std::int32_t k = 0; k < a.dims; ++k) {
    const std::int32_t i = machine::index_value(run, in.list[k], in.line);
    if (i < 1 || i > a.bounds[k]) raise(errors::kArrayIndex, in.line);
    // Row-major slot from 1-based indices. With bounds {3,4} and indices (2,3), slot goes 0*3+1 =
    // 1, then 1*4+2 = 6.
    slot = slot * a.bounds[k] + (i - 1);
  }
  return a.elements[slot];
}

// Type of field k (from 1) of a structure type, without building the field list; "" when the
// structure has fewer fields.
std::string_view field_type(std::string_view structure_type, std::int32_t k) {
  // For the list "ETS5EC", field 1 is "E", field 2 is the whole array field "TS5E" and field 3 is
  // "C". k = 4 gives an empty view.
  const std::string_view list = field_list(structure_type);
  std::size_t i = 0;
  for (std::int32_t n = 1; i < list.size(); ++n) {
    std::size_t end = i + 1;
    if (list[i] == 'T' || list[i] == 'V') {
      end = i + 2;
      while (end < list.size() && list[end] >= '0' && list[end] <= '9') ++end;
      // Skips the element letter after the bound digits; min keeps a truncated field inside the
      // list.
      end = std::min(end + 1, list.size());
    }
    if (n == k) return list.substr(i, end - i);
    i = end;
  }
  return {};
}

void alloc_tab(Run& run, const Instr& in) {
  MachineObj* a = run.objects().new_shaped(in.op3.type);
  // A type that builds nothing, or builds something other than an array, is reported as a type
  // mismatch before the variable is touched.
  if (!a || a->kind != ObjKind::Array) raise(errors::kTypeMismatch, in.line);
  run.memory().set(run.cell(in.op3), a);
  // The trace comes after the store, so show_variable displays the new array.
  if (!run.trace_on()) return;
  run.trace(in.line, kArrayAllocation[run.language()]);
  run.show_variable(in.line, in.op3);
}

void liber_tab(Run& run, const Instr& in) {
  // Checking first makes releasing a NIL or already released array raise error 14. Clearing the
  // cell afterwards leaves the variable empty.
  ArrayObj& a = array_of(run, in.op3, in.line);
  run.objects().release(&a);
  run.memory().clear(run.cell(in.op3));
}

void aff_element(Run& run, const Instr& in) {
  ArrayObj& a = array_of(run, in.op1, in.line);
  Cell& element = element_cell(run, in, a);
  // Stores into the element with the element type taken from the quadruple, not from op3's type.
  const std::string_view element_type = in.element;
  run.assign(element, element_type, in.op3, in.line);
  if (!run.trace_on()) return;
  // Builds a trace label such as "A[ 2 ,3 ]  " from the index values.
  std::string label(in.op1.name);
  label += "[ ";
  for (std::size_t k = 0; k < in.list.size(); ++k) {
    if (k > 0) label += " ,";
    label += std::to_string(run.int_value(in.list[k], in.line));
  }
  label += " ]  ";
  // Character elements are shown with type "C", others with the source operand's type.
  const std::string_view shown_type = element_type.front() == 'C' ? "C" : in.op3.type;
  run.show_variable(in.line, label, shown_type, element.get());
}

void element(Run& run, const Instr& in) {
  ArrayObj& a = array_of(run, in.op1, in.line);
  Cell& element = element_cell(run, in, a);
  const std::string_view element_type = in.element;
  // Only scalar and static-structure elements must hold a value. An empty element of any other
  // type is copied as it is.
  if (element.empty() &&
      (is_scalar_letter(type_class(element_type)) || is_static_structure(element_type)))
    raise(errors::kNoValue, in.line);
  run.memory().set(run.cell(in.op3), element.get());
}

void alloc_struct(Run& run, const Instr& in) {
  run.memory().set(run.cell(in.op3), run.objects().new_field_block(field_list(in.op3.type)));
  if (!run.trace_on()) return;
  run.trace(in.line, kStructureAllocation[run.language()]);
  run.show_variable(in.line, in.op3);
}

void liber_struct(Run& run, const Instr& in) {
  // Same order as liber_tab, with error 15 for a NIL or released structure.
  FieldBlock& b = block_of(run, in.op3, in.line);
  run.objects().release(&b);
  run.memory().clear(run.cell(in.op3));
}

// Field k of the structure: the quadruple holds k as a plain number.
Cell& field_cell(const Instr& in, FieldBlock& b) {
  // k is 1-based. A value outside 1..count is a type mismatch, so k - 1 is a valid field index.
  const std::int32_t k = in.op2.raw;
  if (k < 1 || k > b.count) raise(errors::kTypeMismatch, in.line);
  return b.fields[k - 1];
}

void aff_struct(Run& run, const Instr& in) {
  FieldBlock& b = block_of(run, in.op1, in.line);
  // field_cell has already checked k, so field_type looks up the same field of op1's type to get
  // the type for the assignment.
  Cell& field = field_cell(in, b);
  run.assign(field, field_type(in.op1.type, in.op2.raw), in.op3, in.line);
  if (!run.trace_on()) return;
  run.trace(in.line, std::string(kStructureUpdate[run.language()]) + std::string(in.op1.name));
  run.show_variable(in.line, in.op1);
}

void struct_field(Run& run, const Instr& in) {
  FieldBlock& b = block_of(run, in.op1, in.line);
  Cell& field = field_cell(in, b);
  // Every empty field raises the no-value error, whatever its type. element, by contrast, checks
  // the element type first.
  if (field.empty()) raise(errors::kNoValue, in.line);
  run.memory().set(run.cell(in.op3), field.get());
}

}  // namespace

void register_array_structure_ops(MachineTable& table) {
  // Binds each opcode to its handler; STRUCT maps to struct_field.
  table.set(OpCode::AllocTab, alloc_tab);
  table.set(OpCode::LiberTab, liber_tab);
  table.set(OpCode::AffElement, aff_element);
  table.set(OpCode::Element, element);
  table.set(OpCode::AllocStruct, alloc_struct);
  table.set(OpCode::LiberStruct, liber_struct);
  table.set(OpCode::AffStruct, aff_struct);
  table.set(OpCode::Struct, struct_field);
}

}  // namespace ormel
