#pragma once
// Dump files "$$$" + module number + ".Tmp": the tables of one module as text, CR LF.

#include <string>

#include "executer/compiler/program.h"

namespace ormel {

// "$$$7.Tmp" in output_dir (a directory part ending with "/", or "").
std::string dump_path(const std::string& output_dir, int module);

// The file's text: data-zone length, objects, pool, quadruples, identifiers, lists.
std::string format_dump(const Module& module);

// Writes the dump of module n of the program; throws tesmir::IoError.
void write_dump(const Program& program, int module, const std::string& output_dir);

// What a dump holds: the data-zone length and the tables.
struct ModuleDump {
  std::int32_t zone_length = 0;
  ModuleTables tables;
};

// Parses a dump's text; throws DumpFormatError when it is short or malformed.
struct DumpFormatError {
  std::string what;
};
ModuleDump parse_dump(std::string_view text);

// Reads and parses a dump file; throws tesmir::IoError or DumpFormatError.
ModuleDump read_dump(const std::string& output_dir, int module);

}  // namespace ormel
