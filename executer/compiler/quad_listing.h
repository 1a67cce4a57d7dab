#pragma once

#include <string>

#include "executer/compiler/program.h"

namespace ormel {

// Developer view of the quadruples, one per line:
//   index  line  op  o1 o2 o3
// an operand whose flag is 0 (an object of module 1 used in another module) ends with "g".
std::string format_module_quads(const Module& module);

// Every module, each headed by "module n NAME (action|function), zone z".
std::string format_quads(const Program& program);

}  // namespace ormel
