// Stacks (CREERPILE, PILEVIDE, EMPILER, DEPILER) and queues (CREERFILE, FILEVIDE, ENFILER,
// DEFILER). Elements live in list cells; a stack variable holds its top cell, a queue variable
// its descriptor.
#include "executer/compiler/type_strings.h"
#include "executer/machines/machine_support.h"

namespace ormel {

using tesmir::Language;
using tesmir::Text3;

namespace {

// Trace headers, titles and removal labels in the three languages, picked with run.language().
constexpr Text3 kPushHeader{
    "Etat de la pile après empilement (Sommet  ... ) : ",
    "Stack state after a push operation (Top  ... ) : ", "حالة الكومة بعد عملية ‹ضف_كومة› : "};
constexpr Text3 kPopHeader{
    "Etat de la pile après dépilement (Sommet  ... ) : ",
    "Stack state after a pop operation (Top  ... ) : ", "حالة الكومة بعد عملية ‹نزع_كومة› : "};
constexpr Text3 kStackTitle{"Pile ", "Stack ", "كومة "};
constexpr Text3 kEnqueueHeader{
    "Etat de la file d'attente après enfilement : ", "File state after an enqueue operation : ",
    "حالة الصف بعد عملية ‹ضف_صف› : "};
constexpr Text3 kDequeueHeader{
    "Etat de la file d'attente après défilement : ", "File state after a dequeue operation : ",
    "حالة الصف بعد عملية ‹نزع_صف› : "};
constexpr Text3 kQueueTitle{"File d'attente ", "File ", "صف "};
constexpr Text3 kPopped{"Elément dépilé : ", "Item poped : ", "العنصر الذي تم نزعه : "};
constexpr Text3 kDequeued{"Elément défilé : ", "Item poped : ", "العنصر الذي تم نزعه : "};

// The stack or queue line: title, name, " : ", then every cell from `first` on.
std::string chain_line(std::string_view title, std::string_view name, std::string_view type,
                       const Obj* first, Language language) {
  // The first letter of the element type decides how every value on the line is shown.
  const char letter = element_type(type).front();
  std::string s(title);
  s += name;
  s += " : ";
  // Follows next_cell from the first cell and stops at an empty link or at an object that is not a
  // list cell.
  for (const Obj* c = first; c && c->kind == ObjKind::ListCell;) {
    const auto* cell = static_cast<const ListCell*>(c);
    s += element_entry("   ", shown_value(cell->value, letter), language);
    c = cell->next_cell.get();
  }
  return s;
}

// The top cell of a stack operand, nullptr for an empty stack; 21 when it was released.
ListCell* top_of(Run& run, const Operand& stack, int line) {
  // An empty stack variable means an empty stack; a released top raises kReleasedObject before the
  // kind is checked.
  Obj* top = run.value(stack);
  if (!top) return nullptr;
  if (top->released()) raise(errors::kReleasedObject, line);
  if (top->kind != ObjKind::ListCell) raise(errors::kTypeMismatch, line);
  return static_cast<ListCell*>(top);
}

// The descriptor of a queue operand: 13 when the queue was never created.
QueueDesc& queue_of(Run& run, const Operand& queue, int line) {
  // A queue variable stays empty until CREERFILE, so nullptr here means the queue was never
  // created, unlike an empty stack.
  Obj* q = run.value(queue);
  if (!q) raise(errors::kQueueNotCreated, line);
  if (q->kind != ObjKind::Queue) raise(errors::kTypeMismatch, line);
  return *static_cast<QueueDesc*>(q);
}

// Takes `cell` out: `holder` (the stack variable or the queue head) moves to its successor, the
// removed value goes into the receiving operand first, and the cell becomes a tombstone.
void remove_first(Run& run, const Instr& in, Cell& holder, ListCell& cell) {
  // The value is assigned before release_first clears the cell's value; in the other order the
  // receiving operand would get an empty value.
  run.memory().assign(run.cell(in.op3), in.op3.type, cell.value, in.line);
  run.objects().release_first(holder, cell);
}

void creerpile(Run& run, const Instr& in) {
  // Creating a stack only empties its variable: an empty stack is a null top, with no object
  // behind it.
  run.memory().clear(run.cell(in.op3));
}

void pilevide(Run& run, const Instr& in) {
  const bool empty = top_of(run, in.op1, in.line) == nullptr;
  // top_of raises for a released top, then 1 is stored for empty and 0 otherwise.
  run.memory().store_int(run.cell(in.op3), empty ? 1 : 0);
}

void trace_stack(Run& run, const Instr& in, const Text3& header) {
  const Language l = run.language();
  run.trace(in.line, header[l]);
  // Printed from the stack variable itself, so the chain starts at the current top.
  run.trace(in.line, chain_line(kStackTitle[l], in.op1.name, in.op1.type, run.value(in.op1), l));
}

void empiler(Run& run, const Instr& in) {
  Cell& stack = run.cell(in.op1);
  // The top is checked before the new cell is made, so a released or mistyped stack raises before
  // anything is created.
  ListCell* top = top_of(run, in.op1, in.line);
  ListCell* cell = run.objects().new_list_cell();
  run.assign(cell->value, in.element, in.op3, in.line);
  machine::push_cell(run.memory(), stack, top, cell);
  if (run.trace_on()) trace_stack(run, in, kPushHeader);
}

void depiler(Run& run, const Instr& in) {
  ListCell* top = top_of(run, in.op1, in.line);
  // A released top was already refused by top_of; only emptiness is left to test.
  if (!top) raise(errors::kEmptyStack, in.line);
  remove_first(run, in, run.cell(in.op1), *top);
  if (!run.trace_on()) return;
  trace_stack(run, in, kPopHeader);
  run.trace(in.line, kPopped[run.language()]);
  run.show_variable(in.line, in.op3);
}

void creerfile(Run& run, const Instr& in) {
  // Each CREERFILE makes a fresh descriptor with empty head and tail and stores it into the
  // variable at once.
  run.memory().set(run.cell(in.op3), run.objects().new_queue());
}

void filevide(Run& run, const Instr& in) {
  const QueueDesc& q = queue_of(run, in.op1, in.line);
  // Only the head is tested: an empty head means an empty queue.
  run.memory().store_int(run.cell(in.op3), q.head.empty() ? 1 : 0);
}

void trace_queue(Run& run, const Instr& in, const QueueDesc& q, const Text3& header) {
  const Language l = run.language();
  run.trace(in.line, header[l]);
  run.trace(in.line, chain_line(kQueueTitle[l], in.op1.name, in.op1.type, q.head.get(), l));
}

void enfiler(Run& run, const Instr& in) {
  // queue_of raises before the cell is made, so a missing queue creates nothing.
  QueueDesc& q = queue_of(run, in.op1, in.line);
  ListCell* cell = run.objects().new_list_cell();
  run.assign(cell->value, in.element, in.op3, in.line);
  machine::append_cell(run.memory(), q, cell);
  if (run.trace_on()) trace_queue(run, in, q, kEnqueueHeader);
}

void defiler(Run& run, const Instr& in) {
  QueueDesc& q = queue_of(run, in.op1, in.line);
  // The head is checked here instead of through top_of, so an empty queue raises kEmptyQueue
  // rather than a stack error.
  Obj* head = q.head.get();
  if (!head) raise(errors::kEmptyQueue, in.line);
  if (head->released()) raise(errors::kReleasedObject, in.line);
  // q.head is the holder: release_first moves it to the successor of the removed cell.
  remove_first(run, in, q.head, *static_cast<ListCell*>(head));
  if (!run.trace_on()) return;
  // Traced after the removal, so the line starts at the new head.
  trace_queue(run, in, q, kDequeueHeader);
  run.trace(in.line, kDequeued[run.language()]);
  run.show_variable(in.line, in.op3);
}

}  // namespace

// Binds each of the eight stack and queue opcodes to its handler.
void register_stack_queue_ops(MachineTable& table) {
  table.set(OpCode::Creerpile, creerpile);
  table.set(OpCode::Pilevide, pilevide);
  table.set(OpCode::Empiler, empiler);
  table.set(OpCode::Depiler, depiler);
  table.set(OpCode::Creerfile, creerfile);
  table.set(OpCode::Filevide, filevide);
  table.set(OpCode::Enfiler, enfiler);
  table.set(OpCode::Defiler, defiler);
}

}  // namespace ormel
