// Lists and bidirectional lists: ALLOUER, LIBERER, VALEUR, SUIVANT, PRECEDENT, AFF_ADR,
// AFF_ADRD, AFF_ADRG, AFF_VAL.
#include "executer/compiler/type_strings.h"
#include "executer/machines/machine_support.h"

namespace ormel {

using tesmir::Text3;

namespace {

constexpr Text3 kAllocation{"Allocation d'un maillon ", "Cell allocation ", "حجز خلية "};
constexpr Text3 kUpdate{"Mise à jour du maillon ", "Updating cell ", "تحديث الخلية "};
constexpr Text3 kOfAddress{" d'adresse : ", " of adress : ", " بعنوان : "};

// Update line, then the display of the cell by the kind of the list.
void trace_update(Run& run, const Instr& in, const ListCell& cell, bool bidirectional) {
  // With tracing off, no update line and no drawing are built.
  if (!run.trace_on()) return;
  const tesmir::Language l = run.language();
  Lines lines{machine::update_line(kUpdate[l], in.op1.name, kOfAddress[l], &cell)};
  // The bidirectional drawing also needs the cell to really be a BiCell; a one-way cell reached
  // through a bidirectional operation gets the one-way drawing.
  if (bidirectional && cell.kind == ObjKind::BiCell)
    bidirectional_display(lines, in.op1.name, in.op1.type, static_cast<const BiCell&>(cell), l);
  else
    one_way_display(lines, in.op1.name, in.op1.type, cell, l);
  run.trace(in.line, lines);
}

void allouer(Run& run, const Instr& in) {
  // Type letter 'L' on the receiving pointer gives a one-way cell; any other letter gives a
  // bidirectional cell.
  MachineObj* cell = in.op3.letter() == 'L'
                         ? static_cast<MachineObj*>(run.objects().new_list_cell())
                         : run.objects().new_bi_cell();
  // The pointer is stored before tracing, so show_variable shows the new cell's address.
  run.memory().set(run.cell(in.op3), cell);
  if (!run.trace_on()) return;
  run.trace(in.line, kAllocation[run.language()]);
  run.show_variable(in.line, in.op3);
}

// AFF_ADR and AFF_ADRD share the next (right) link.
void aff_adr(Run& run, const Instr& in) {
  // list_cell accepts both cell kinds, so AFF_ADRD writes a bidirectional cell's next link, which
  // is its right link; in.code then picks the drawing.
  ListCell& cell = machine::list_cell(run, in.op1, in.line);
  run.memory().set(cell.next_cell, machine::pointer_value(run, in.op3));
  trace_update(run, in, cell, in.code == OpCode::AffAdrd);
}

void aff_adrg(Run& run, const Instr& in) {
  // Only a BiCell has a left link; any other live object is run-time error 6.
  auto& cell = machine::live_as<BiCell>(run, in.op1, ObjKind::BiCell, in.line);
  run.memory().set(cell.left, machine::pointer_value(run, in.op3));
  trace_update(run, in, cell, true);
}

void aff_val(Run& run, const Instr& in) {
  ListCell& cell = machine::list_cell(run, in.op1, in.line);
  run.assign(cell.value, in.element, in.op3, in.line);
  // Letter 'L' means a one-way list; other letters ask for the bidirectional drawing, which
  // trace_update still gates on the cell's kind.
  trace_update(run, in, cell, in.op1.letter() != 'L');
}

// VALEUR, SUIVANT and PRECEDENT copy the value or link they read into op3's cell and draw nothing.
void valeur(Run& run, const Instr& in) {
  ListCell& cell = machine::list_cell(run, in.op1, in.line);
  run.memory().set(run.cell(in.op3), cell.value.get());
}

void suivant(Run& run, const Instr& in) {
  ListCell& cell = machine::list_cell(run, in.op1, in.line);
  run.memory().set(run.cell(in.op3), cell.next_cell.get());
}

void precedent(Run& run, const Instr& in) {
  auto& cell = machine::live_as<BiCell>(run, in.op1, ObjKind::BiCell, in.line);
  run.memory().set(run.cell(in.op3), cell.left.get());
}

void liberer(Run& run, const Instr& in) {
  // The freed cell comes from op3; a NIL, released or wrong-kind pointer raises its error before
  // anything is released.
  ListCell& cell = machine::list_cell(run, in.op3, in.line);
  run.objects().release(&cell);
}

}  // namespace

void register_list_ops(MachineTable& table) {
  table.set(OpCode::Allouer, allouer);
  table.set(OpCode::AffAdr, aff_adr);
  // AFF_ADR and AFF_ADRD share one handler, which tells them apart by in.code.
  table.set(OpCode::AffAdrd, aff_adr);
  table.set(OpCode::AffAdrg, aff_adrg);
  table.set(OpCode::AffVal, aff_val);
  table.set(OpCode::Valeur, valeur);
  table.set(OpCode::Suivant, suivant);
  table.set(OpCode::Precedent, precedent);
  table.set(OpCode::Liberer, liberer);
}

}  // namespace ormel
