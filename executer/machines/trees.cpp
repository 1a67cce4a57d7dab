// Binary trees (CREERNOEUD, LIBERERNOEUD, FG, FD, PERE, INFO, AFF_FG, AFF_FD, AFF_PERE,
// AFF_INFO) and m-ary search trees (FILS, DEGRE, INFOR, AFF_FILS, AFF_DEGRE, AFF_INFOR).
#include "executer/compiler/type_strings.h"
#include "executer/machines/machine_support.h"

namespace ormel {

using tesmir::Language;
using tesmir::Text3;

namespace {

// Trace texts in the three languages, picked with run.language().
constexpr Text3 kNodeAllocation{"Allocation d'un noeud ", "Node allocation ", "حجز عقدة "};
constexpr Text3 kNodeUpdate{"Mise à jour du noeud ", "Updating node ", "تحديث العقدة "};
constexpr Text3 kOfAddress{" d'adresse : ", " of address : ", " بعنوان : "};
constexpr Text3 kParentNil{" >> Champ Père =  NIL", " >> Parent field = NIL",
                           " >> حقل ‹أب› = لا شيء"};
constexpr Text3 kParent{" >> Champ Père = ", " >> Parent field = ", " >> حقل ‹أب› = "};

BinaryNode& binary(Run& run, const Operand& o, int line) {
  return machine::live_as<BinaryNode>(run, o, ObjKind::BinaryNode, line);
}
MaryNode& mary(Run& run, const Operand& o, int line) {
  return machine::live_as<MaryNode>(run, o, ObjKind::MaryNode, line);
}

// The update line names operand 1 and gives the node's printed address.
std::string node_update_line(Run& run, const Instr& in, const Obj* node) {
  const Language l = run.language();
  return machine::update_line(kNodeUpdate[l], in.op1.name, kOfAddress[l], node);
}

// The update line comes first, then binary_display adds the node's cell and node displays; nothing
// is built while tracing is off.
void trace_binary(Run& run, const Instr& in, const BinaryNode& node) {
  if (!run.trace_on()) return;
  Lines lines{node_update_line(run, in, &node)};
  binary_display(lines, in.op1.name, in.op1.type, node, run.language());
  run.trace(in.line, lines);
}

void creernoeud(Run& run, const Instr& in) {
  // The type letter of operand 3 chooses the kind: 'A' gives a binary node, any other letter an
  // m-ary node.
  MachineObj* node = in.op3.letter() == 'A'
                         ? static_cast<MachineObj*>(run.objects().new_binary_node())
                         : run.objects().new_mary_node();
  // Stored at once, so the new node has its reference before anything else can raise.
  run.memory().set(run.cell(in.op3), node);
  if (!run.trace_on()) return;
  run.trace(in.line, kNodeAllocation[run.language()]);
  run.show_variable(in.line, in.op3);
}

void liberernoeud(Run& run, const Instr& in) {
  // Only tree nodes may be released here; any other live object raises kTypeMismatch.
  MachineObj& node = machine::live_object(run, in.op3, in.line);
  if (node.kind != ObjKind::BinaryNode && node.kind != ObjKind::MaryNode)
    raise(errors::kTypeMismatch, in.line);
  run.objects().release(&node);
}

void fg(Run& run, const Instr& in) {
  // FG, FD and INFO give operand 3 the object held in the node's cell, or nullptr when that cell
  // is empty.
  run.memory().set(run.cell(in.op3), binary(run, in.op1, in.line).left.get());
}
void fd(Run& run, const Instr& in) {
  run.memory().set(run.cell(in.op3), binary(run, in.op1, in.line).right.get());
}
void info(Run& run, const Instr& in) {
  run.memory().set(run.cell(in.op3), binary(run, in.op1, in.line).value.get());
}

// Parent link of either kind of node.
Cell& parent_of(Run& run, const Operand& o, int line) {
  MachineObj& node = machine::live_object(run, o, line);
  if (node.kind == ObjKind::BinaryNode) return static_cast<BinaryNode&>(node).parent;
  if (node.kind == ObjKind::MaryNode) return static_cast<MaryNode&>(node).parent;
  raise(errors::kTypeMismatch, line);
}

void pere(Run& run, const Instr& in) {
  run.memory().set(run.cell(in.op3), parent_of(run, in.op1, in.line).get());
}

void aff_fg(Run& run, const Instr& in) {
  BinaryNode& node = binary(run, in.op1, in.line);
  // The new child is read from operand 3 as a pointer.
  run.memory().set(node.left, machine::pointer_value(run, in.op3));
  trace_binary(run, in, node);
}

void aff_fd(Run& run, const Instr& in) {
  BinaryNode& node = binary(run, in.op1, in.line);
  run.memory().set(node.right, machine::pointer_value(run, in.op3));
  trace_binary(run, in, node);
}

void aff_pere(Run& run, const Instr& in) {
  Cell& parent = parent_of(run, in.op1, in.line);
  run.memory().set(parent, machine::pointer_value(run, in.op3));
  if (!run.trace_on()) return;
  const Language l = run.language();
  const Obj* p = parent.get();
  // The node is read again from operand 1 for the update line; the second line gives the new
  // parent's printed address, or NIL.
  run.trace(in.line, node_update_line(run, in, run.value(in.op1)));
  run.trace(in.line, p ? std::string(kParent[l]) + address_text(ObjectStore::printed_address(p))
                       : std::string(kParentNil[l]));
}

void aff_info(Run& run, const Instr& in) {
  BinaryNode& node = binary(run, in.op1, in.line);
  run.assign(node.value, in.element, in.op3, in.line);
  trace_binary(run, in, node);
}

// The node, the 1-based slot i read from operand 2 and checked against the order: error 4.
struct MarySlot {
  MaryNode& node;
  int index;
  int order;
};
MarySlot mary_slot(Run& run, const Instr& in) {
  MaryNode& node = mary(run, in.op1, in.line);
  const std::int32_t i = machine::index_value(run, in.op2, in.line);
  // The order comes from the pointer's type string, while the node always has four slots, so an
  // index past either is refused: with order 3, i = 4 raises kChildIndex although the node has
  // room.
  const int m = mary_degree(in.op1.type);
  if (i < 1 || i > m || i > MaryNode::kSlots) raise(errors::kChildIndex, in.line);
  // The index stays 1-based; callers subtract 1.
  return {node, static_cast<int>(i), m};
}

void trace_mary(Run& run, const Instr& in, const MarySlot& s) {
  if (!run.trace_on()) return;
  Lines lines{node_update_line(run, in, &s.node)};
  mary_display(lines, s.order, in.op1.name, in.op1.type, s.node, run.language());
  run.trace(in.line, lines);
}

void fils(Run& run, const Instr& in) {
  const MarySlot s = mary_slot(run, in);
  // FILS reads children and INFOR reads values, both at index - 1.
  run.memory().set(run.cell(in.op3), s.node.children[s.index - 1].get());
}

void infor(Run& run, const Instr& in) {
  const MarySlot s = mary_slot(run, in);
  run.memory().set(run.cell(in.op3), s.node.values[s.index - 1].get());
}

void aff_fils(Run& run, const Instr& in) {
  const MarySlot s = mary_slot(run, in);
  run.memory().set(s.node.children[s.index - 1], machine::pointer_value(run, in.op3));
  trace_mary(run, in, s);
}

void aff_infor(Run& run, const Instr& in) {
  const MarySlot s = mary_slot(run, in);
  // The value slot is assigned with the element type, while AFF_FILS stores a pointer.
  run.assign(s.node.values[s.index - 1], in.element, in.op3, in.line);
  trace_mary(run, in, s);
}

void degre(Run& run, const Instr& in) {
  // DEGRE gives the stored degree; it is not derived from the filled slots.
  run.memory().store_int(run.cell(in.op3), mary(run, in.op1, in.line).degree);
}

void aff_degre(Run& run, const Instr& in) {
  MaryNode& node = mary(run, in.op1, in.line);
  // The degree is kept apart from the slots: setting it fills or empties none of them.
  node.degree = run.int_value(in.op3, in.line);
}

}  // namespace

// Binds each of the sixteen tree opcodes to its handler.
void register_tree_ops(MachineTable& table) {
  table.set(OpCode::Creernoeud, creernoeud);
  table.set(OpCode::Liberernoeud, liberernoeud);
  table.set(OpCode::Fg, fg);
  table.set(OpCode::Fd, fd);
  table.set(OpCode::Pere, pere);
  table.set(OpCode::Info, info);
  table.set(OpCode::AffFg, aff_fg);
  table.set(OpCode::AffFd, aff_fd);
  table.set(OpCode::AffPere, aff_pere);
  table.set(OpCode::AffInfo, aff_info);
  table.set(OpCode::Fils, fils);
  table.set(OpCode::Degre, degre);
  table.set(OpCode::AffDegre, aff_degre);
  table.set(OpCode::Infor, infor);
  table.set(OpCode::AffInfor, aff_infor);
  table.set(OpCode::AffFils, aff_fils);
}

}  // namespace ormel
