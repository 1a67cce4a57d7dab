#pragma once
// Shared steps of the machine handlers: reading pointer operands, finding the object an
// operation works on (with errors 1, 21 and 6), index operands, and the common trace lines.

#include <string>
#include <string_view>

#include "common/language.h"
#include "executer/interpreter/run_state.h"
#include "executer/machines/memory_view.h"

namespace ormel::machine {

// Pointer value of an operand: NIL for the constant NIL, else what its cell holds.
inline Obj* pointer_value(Run& run, const Operand& o) {
  return o.is_nil_constant() ? nullptr : run.value(o);
}

// The object a pointer operand designates: run-time error 1 when it is NIL, 21 when the object
// was released, 6 when it is not of the expected kind (a pointer of another machine).
inline MachineObj& live_object(Run& run, const Operand& o, int line) {
  Obj* p = run.value(o);
  if (!p) raise(errors::kFirstParameterNil, line);
  if (p->released()) raise(errors::kReleasedObject, line);
  if (p->is_box()) raise(errors::kTypeMismatch, line);
  return *static_cast<MachineObj*>(p);
}

// A list cell, or the list part of a bidirectional cell.
inline ListCell& list_cell(Run& run, const Operand& o, int line) {
  MachineObj& m = live_object(run, o, line);
  if (m.kind != ObjKind::ListCell && m.kind != ObjKind::BiCell) raise(errors::kTypeMismatch, line);
  return static_cast<ListCell&>(m);
}

// Links `cell` on top of a stack whose top cell is `top` (nullptr when empty).
inline void push_cell(Memory& memory, Cell& stack, ListCell* top, ListCell* cell) {
  memory.set(cell->next_cell, top);
  memory.set(stack, cell);
}

// Links `cell` at the tail of a queue.
inline void append_cell(Memory& memory, QueueDesc& queue, ListCell* cell) {
  if (queue.head.empty())
    memory.set(queue.head, cell);
  else
    memory.set(static_cast<ListCell*>(queue.tail.get())->next_cell, cell);
  memory.set(queue.tail, cell);
}

template <class T>
T& live_as(Run& run, const Operand& o, ObjKind kind, int line) {
  MachineObj& m = live_object(run, o, line);
  if (m.kind != kind) raise(errors::kTypeMismatch, line);
  return static_cast<T&>(m);
}

// Child or value index of the m-ary operations and array indexes: an integer operand (a
// constant or a box); any other type is run-time error 6.
inline std::int32_t index_value(Run& run, const Operand& o, int line) {
  if (o.letter() != 'E') raise(errors::kTypeMismatch, line);
  return run.int_value(o, line);
}

// "<before><name><between><printed address>": the update lines of cells, nodes.
inline std::string update_line(std::string_view before, std::string_view name,
                               std::string_view between, const Obj* object) {
  std::string s(before);
  s += name;
  s += between;
  s += address_text(ObjectStore::printed_address(object));
  return s;
}

// Element line entry of a value cell.
inline std::string entry(std::string_view prefix, const Obj* v, char letter,
                         tesmir::Language language) {
  return element_entry(prefix, shown_value(v, letter), language);
}

}  // namespace ormel::machine
