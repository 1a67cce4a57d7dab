/*
 * Renders the compiled quadruples as a text listing for developers. format_quads walks the
 * program's modules in order and writes a header for each. It then hands each module to
 * format_module_quads, which prints one fixed-width row per quadruple: index, source line,
 * operation and three operands.
 */
#include "executer/compiler/quad_listing.h"

#include <cstdio>

namespace ormel {

namespace {

std::string operand(std::int32_t value, std::uint8_t flag) {
  // Flag 0 marks an operand held in module 1's tables, so value 7 with flag 0 prints "7g" and with
  // flag 1 prints "7".
  return std::to_string(value) + (flag == 0 ? "g" : "");
}

}  // namespace

std::string format_module_quads(const Module& module) {
  std::string out;
  char buffer[200];
  // Quadruple indices are 1-based, the same indexing quad(i) expects.
  for (int i = 1; i <= static_cast<int>(module.tables.quads.size()); ++i) {
    const Quad& q = module.tables.quad(i);
    std::snprintf(buffer, sizeof buffer, "%3d %4d  %-12s %5s %5s %5s\n", i, q.line,
                  std::string(q.spelling()).c_str(), operand(q.o1, q.f1).c_str(),
                  operand(q.o2, q.f2).c_str(), operand(q.o3, q.f3).c_str());
    out += buffer;
  }
  return out;
}

std::string format_quads(const Program& program) {
  std::string out;
  for (int m = 1; m <= program.module_count(); ++m) {
    const Module& module = program.module(m);
    out += "module " + std::to_string(m);
    // Only modules after the first get a name and kind in their header; module 1's header is just
    // its number and zone.
    if (m > 1) out += " " + module.name + (module.is_function ? " function" : " action");
    out += ", zone " + std::to_string(module.zone_length) + "\n";
    out += format_module_quads(module);
  }
  return out;
}

}  // namespace ormel
