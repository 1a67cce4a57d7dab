#pragma once
// One table of handlers for the machine op codes (lists to creation operations, and the file
// machine). Each machine fills its entries from its own folder with one register_* function,
// called from register_machines(); an entry left empty ends the run as an unknown operation.

#include <array>

#include "executer/compiler/op_code.h"

namespace ormel {

class Run;
struct Instr;

// Runs one quadruple. Errors are raised with ormel::raise(number, instr.line).
using MachineHandler = void (*)(Run& run, const Instr& instr);

struct MachineTable {
  std::array<MachineHandler, kOpCodeCount> handlers{};

  void set(OpCode code, MachineHandler handler) { handlers[static_cast<int>(code)] = handler; }
  MachineHandler get(OpCode code) const { return handlers[static_cast<int>(code)]; }
};

// One per machine, each defined in its own file.
void register_list_ops(MachineTable& table);             // machines/lists
void register_stack_queue_ops(MachineTable& table);      // machines/stacks_queues
void register_tree_ops(MachineTable& table);             // machines/trees
void register_array_structure_ops(MachineTable& table);  // machines/arrays_structures
void register_creation_ops(MachineTable& table);         // machines/creation
void register_file_ops(MachineTable& table);             // interpreter/file_machine

// Calls every register_* above.
MachineTable make_machine_table();

}  // namespace ormel
