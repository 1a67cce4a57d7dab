/*
 * Bridges machine objects and the pure formatting of the drawings. shown_value turns a cell or
 * object into a ShownValue by the element's type letter, and block_content builds a field block's
 * ShownField list from its type's field list. Each *_display function reads the links and value of
 * a list cell or tree node and passes their printed addresses and shown value to the matching
 * drawing. It then appends the value's content lines when the value is a structure. Nothing here
 * changes memory.
 */
#include "executer/machines/memory_view.h"

#include <algorithm>

#include "executer/compiler/type_strings.h"

namespace ormel {

using tesmir::Language;

namespace {

// Content lines of a structure value held in a cell of a list, tree or node.
void value_content(Lines& out, std::string_view element, const Cell& value, Language language) {
  // Only structure element types have content lines, and an empty cell has no block to draw.
  if (!is_structure(element) || value.empty()) return;
  block_content(out, value.get(), field_list(element), language);
}

}  // namespace

ShownValue shown_value(const Cell& c, char letter) {
  // A cell holding an object goes through the object overload. A raw word reads as an integer for
  // 'E', a truth value for 'B', and an empty slot for any other letter.
  if (!c.holds_word()) return shown_value(c.get(), letter);
  return letter == 'E'   ? ShownValue::of_integer(c.word())
         : letter == 'B' ? ShownValue::of_boolean(c.word() != 0)
                         : ShownValue::empty();
}

ShownValue shown_value(const Obj* v, char letter) {
  switch (letter) {
    case 'E':
    case 'B':
      // A null or non-integer object shows as an empty slot rather than as a pointer.
      if (!v || v->kind != ObjKind::Int) return ShownValue::empty();
      return letter == 'E' ? ShownValue::of_integer(static_cast<const IntBox*>(v)->value)
                           : ShownValue::of_boolean(static_cast<const IntBox*>(v)->value != 0);
    case 'C':
    case 'S':
      if (!v || v->kind != ObjKind::Text) return ShownValue::empty();
      // A character keeps only the text's first byte, and an empty text shows as one space.
      if (letter == 'C') {
        const std::string& t = static_cast<const TextBox*>(v)->text;
        return ShownValue::of_text(t.empty() ? std::string_view(" ")
                                             : std::string_view(t).substr(0, 1));
      }
      return ShownValue::of_text(static_cast<const TextBox*>(v)->text);
    default:
      // Every other letter is a pointer type, shown by its printed address, the same number the
      // update lines use.
      return ShownValue::of_pointer(ObjectStore::printed_address(v));
  }
}

void block_content(Lines& out, const Obj* block, std::string_view field_list, Language language) {
  // A null, non-field or released block adds no lines at all, not even the address line.
  if (!block || block->kind != ObjKind::Fields || block->released()) return;
  const auto& b = *static_cast<const FieldBlock*>(block);
  const std::vector<TypeField> fields = fields_of(field_list);
  std::vector<ShownField> shown;
  shown.reserve(fields.size());
  // Stops at the shorter of the type's field list and the block's field count.
  for (std::size_t k = 0; k < fields.size() && k < static_cast<std::size_t>(b.count); ++k) {
    const TypeField& f = fields[k];
    ShownField s;
    s.letter = f.letter;
    if (f.is_array()) {
      s.element_letter = f.element;
      const Obj* a = b.fields[k].get();
      // An array slot that holds no array object leaves elements empty, so only the vector caption
      // is printed.
      if (a && a->kind == ObjKind::Array) {
        const auto& arr = *static_cast<const ArrayObj*>(a);
        for (std::int32_t i = 0; i < arr.count; ++i)
          s.elements.push_back(shown_value(arr.elements[i].get(), f.element));
      }
    } else {
      s.value = shown_value(b.fields[k].get(), f.letter);
    }
    shown.push_back(std::move(s));
  }
  // The address line names the block itself, by its printed address.
  content_lines(out, ObjectStore::printed_address(block), shown, language);
}

void one_way_display(Lines& out, std::string_view name, std::string_view type, const ListCell& cell,
                     Language language) {
  const std::string_view element = element_type(type);
  one_way_cell_display(out, name, shown_value(cell.value.get(), element.front()),
                       ObjectStore::printed_address(cell.next_cell.get()), language);
  value_content(out, element, cell.value, language);
}

void bidirectional_display(Lines& out, std::string_view name, std::string_view type,
                           const BiCell& cell, Language language) {
  const std::string_view element = element_type(type);
  bidirectional_cell_display(out, name, ObjectStore::printed_address(cell.left.get()),
                             shown_value(cell.value.get(), element.front()),
                             ObjectStore::printed_address(cell.next_cell.get()), language);
  value_content(out, element, cell.value, language);
}

void binary_display(Lines& out, std::string_view name, std::string_view type,
                    const BinaryNode& node, Language language) {
  const std::string_view element = element_type(type);
  binary_node_display(out, name, ObjectStore::printed_address(node.left.get()),
                      shown_value(node.value.get(), element.front()),
                      ObjectStore::printed_address(node.right.get()), language);
  value_content(out, element, node.value, language);
}

void mary_display(Lines& out, int order, std::string_view name, std::string_view type,
                  const MaryNode& node, Language language) {
  const std::string_view element = element_type(type);
  ShownMaryNode shown;
  shown.degree = node.degree;
  // Every slot is copied, and mary_node_display decides from the order and degree which of them to
  // draw.
  for (int k = 0; k < MaryNode::kSlots; ++k) {
    shown.children[k] = ObjectStore::printed_address(node.children[k].get());
    shown.values[k] = shown_value(node.values[k].get(), element.front());
  }
  mary_node_display(out, order, name, shown, language);
  // Only the values the drawing holds: never past the node's slots.
  const int last = std::min<int>(node.degree, std::min(order, MaryNode::kSlots) - 1);
  for (int k = 0; k < last; ++k) value_content(out, element, node.values[k], language);
}

}  // namespace ormel
