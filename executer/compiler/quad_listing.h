#pragma once

#include <string>

#include "executer/compiler/program.h"

namespace ormel {

// Developer view of the quadruples of every module, one per line.
std::string format_quads(const Program& program);

}  // namespace ormel
