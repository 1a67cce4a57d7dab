/*
 * Builds the machine handler table by calling each machine's registration function in turn.
 */
#include "executer/interpreter/machine_table.h"

namespace ormel {

MachineTable make_machine_table() {
  MachineTable table;
  register_list_ops(table);
  register_stack_queue_ops(table);
  register_tree_ops(table);
  register_array_structure_ops(table);
  register_creation_ops(table);
  register_file_ops(table);
  return table;
}

}  // namespace ormel
