// Registration functions of the machines not written yet: each machine's own file defines its
// register_* and its line here goes away. An op code nobody registers ends the run as an
// unknown operation.
#include "executer/interpreter/machine_table.h"

namespace ormel {}  // namespace ormel
