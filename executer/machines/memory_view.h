#pragma once
// What the drawings read from run-time memory: a cell's content as a ShownValue, the content
// lines of a field block, and the cell and node displays of the machines' objects.

#include <string_view>

#include "common/language.h"
#include "executer/interpreter/memory.h"
#include "executer/machines/display.h"
#include "executer/machines/object_store.h"

namespace ormel {

// A cell's content for a type letter: integers and booleans from their box, characters and
// strings from their text, anything else as a pointer with its printed address. A scalar slot
// without a box of its kind is shown empty.
ShownValue shown_value(const Obj* v, char letter);
// The same for a cell, which may hold its integer or boolean as a word.
ShownValue shown_value(const Cell& c, char letter);

// Content lines of a field block (structure value or file header) whose fields are described by
// `field_list` (see field_list in type_strings.h). Nothing for an empty or released block.
void block_content(Lines& out, const Obj* block, std::string_view field_list,
                   tesmir::Language language);

// Cell and node displays of the trace; `type` is the pointer's type string (element letter
// second, or third for an m-ary tree). A structure value adds its content lines.
void one_way_display(Lines& out, std::string_view name, std::string_view type, const ListCell& cell,
                     tesmir::Language language);
void bidirectional_display(Lines& out, std::string_view name, std::string_view type,
                           const BiCell& cell, tesmir::Language language);
void binary_display(Lines& out, std::string_view name, std::string_view type,
                    const BinaryNode& node, tesmir::Language language);
void mary_display(Lines& out, int order, std::string_view name, std::string_view type,
                  const MaryNode& node, tesmir::Language language);

}  // namespace ormel
