#include "executer/compiler/quad_listing.h"

#include <cstdio>

namespace ormel {

std::string format_quads(const Program& program) {
  std::string out;
  char buffer[160];
  for (int m = 1; m <= program.module_count(); ++m) {
    const Module& module = program.module(m);
    out += "module " + std::to_string(m) + " " + module.name + "\n";
    for (int i = 1; i <= static_cast<int>(module.tables.quads.size()); ++i) {
      const Quad& q = module.tables.quad(i);
      std::snprintf(buffer, sizeof buffer, "%3d [%3d] %-12s %5d%c %5d%c %5d%c\n", i, q.line,
                    q.op.c_str(), q.o1, q.f1 ? ' ' : '*', q.o2, q.f2 ? ' ' : '*', q.o3,
                    q.f3 ? ' ' : '*');
      out += buffer;
    }
  }
  return out;
}

}  // namespace ormel
