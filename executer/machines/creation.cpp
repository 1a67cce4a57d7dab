// Creation operations: CREER_LISTE, CREER_LISTEBI, CREER_PILE, CREER_FILE build a machine from a
// list of values; CREER_ARB and CREER_ARM build binary and m-ary search trees; INIT_TAB
// (INIT_VECT) and INIT_STRUCT fill an existing array or structure.
#include <algorithm>
#include <vector>

#include "executer/compiler/type_strings.h"
#include "executer/machines/machine_support.h"

namespace ormel {

using tesmir::Language;
using tesmir::Text3;

namespace {

constexpr Text3 kStructureListHeader{" Liste de structures créée ", " List of created structures ",
                                     " قائمة الهياكل التي تم إنشاؤها "};
constexpr Text3 kListHeader{"Liste créée : ", "Linked list created : ", "قائمة التي تم إنشاؤها : "};
constexpr Text3 kBiFirstHeader{"liste bidrectionnelle créée : ", "Doubly linked list created : ",
                               "قائمة ثنائية التي تم إنشاؤها :"};
constexpr Text3 kBiHeader{"Liste bidirectionnelle créée : ", "Doubly linked list created : ",
                          "قائمة ثنائية التي تم إنشاؤها : "};
constexpr Text3 kBiTextHeader{"Liste bidirectionnelle  créée : ", "Doubly linked list created : ",
                              "قائمة ثنائية التي تم إنشاؤها : "};
constexpr Text3 kStackHeader{"Pile Créée : ", "Stack created : ", "كومة التي تم إنشاؤها : "};
constexpr Text3 kQueueHeader{
    "File d'attente créée : ", "Queue created : ", "صف التي تم إنشاؤها : "};
constexpr Text3 kBinaryTreeHeader{
    "Arbre de recherche binaire créé : ", "Binary search tree created : ",
    "شجرة البحت الثنائي التي تم إنشاؤها : "};
constexpr Text3 kMaryTreeHeader{"Arbre de recherche m-aire créé : ", "M-ary search tree created : ",
                                "شجرة البحت المتعدد التي تم إنشاؤها  : "};
constexpr Text3 kArrayHeader{"Tableau créé : ", "Array created : ", "جدول الذي تم إنشاءه : "};
constexpr Text3 kStructureHeader{
    "Structure créée : ", "Structure created : ", "الهيكل التي تم إنشاؤه : "};

constexpr Text3 kNotFullyInitialised{"Vecteur non initialisé complètement",
                                     "Array not fully initialized", "جدول غير مهيأ بشكل كامل"};
constexpr Text3 kDuplicate{"Rencontre d'un double", "Meet of a double", "لقاء مزدوج"};

void warn(Run& run, const Text3& text) {
  run.frontend().message(text[run.language()], tesmir::MessageKind::Warning, tesmir::buttons::kOk,
                         0);
}

// ---- structure items

// One element of a machine of structures: a structure variable, or the field values of a group.
struct Item {
  const Operand* whole = nullptr;
  std::span<const Operand> values;
};

// The operand-3 items of the value list; a group takes as many operands as the structure has
// fields.
std::vector<Item> structure_items(const Instr& in, std::size_t field_count) {
  std::vector<Item> items;
  std::size_t pos = 0;
  for (std::int32_t n = 0; n < in.op3.raw && pos < in.list.size(); ++n) {
    if (is_structure(in.list[pos].type)) {
      items.push_back({&in.list[pos], {}});
      ++pos;
    } else {
      const std::size_t len = std::min(field_count, in.list.size() - pos);
      items.push_back({nullptr, in.list.subspan(pos, len)});
      pos += len;
    }
  }
  return items;
}

// Stores a group's values into the fields of `block`, each with its field's type.
void fill_fields(Run& run, FieldBlock& block, const std::vector<TypeField>& fields,
                 std::span<const Operand> values, int line) {
  for (std::size_t k = 0;
       k < values.size() && k < fields.size() && k < static_cast<std::size_t>(block.count); ++k)
    run.assign(block.fields[k], fields[k].type, values[k], line);
}

// The trace line of a group: "---> ( ", each field value after `prefix`, " ) ".
std::string group_line(const FieldBlock& block, const std::vector<TypeField>& fields,
                       std::size_t given, std::string_view prefix, Language language) {
  std::string s = "---> ( ";
  for (std::size_t k = 0;
       k < given && k < fields.size() && k < static_cast<std::size_t>(block.count); ++k)
    s += machine::entry(prefix, block.fields[k].get(), fields[k].letter, language);
  s += " ) ";
  return s;
}

std::string whole_line(const Item& item) {
  return "--->" + std::string(item.whole->name);
}

// Element of the built machine, made of one item: a structure variable copied whole by the
// general assignment (shared for dynamic structures), or a new field block for a group.
void store_item(Run& run, const Instr& in, Cell& slot, std::string_view element,
                const std::vector<TypeField>& fields, const Item& item, std::string_view prefix) {
  if (item.whole) {
    run.assign(slot, element, *item.whole, in.line);
    if (run.trace_on()) run.trace(in.line, whole_line(item));
    return;
  }
  FieldBlock* block = run.objects().new_field_block(field_list(element));
  run.memory().set(slot, block);
  fill_fields(run, *block, fields, item.values, in.line);
  if (run.trace_on())
    run.trace(in.line, group_line(*block, fields, item.values.size(), prefix, run.language()));
}

// Calls `add(item or value)` for every element to build: the items of a structure element
// type, else every operand of the list.
template <class OnValue, class OnItem>
void for_each_element(const Instr& in, std::string_view element,
                      const std::vector<TypeField>& fields, OnValue on_value, OnItem on_item) {
  if (is_structure(element)) {
    for (const Item& item : structure_items(in, fields.size())) on_item(item);
  } else {
    for (const Operand& o : in.list) on_value(o);
  }
}

std::vector<TypeField> element_fields(std::string_view element) {
  if (!is_structure(element)) return {};
  return fields_of(field_list(element));
}

// ---- lists, stacks, queues

void creer_list(Run& run, const Instr& in, bool bidirectional) {
  const Language l = run.language();
  const std::string_view element = element_type(in.op1.type);
  const std::vector<TypeField> fields = element_fields(element);
  const bool structures = is_structure(element);
  const char letter = element.front();
  Memory& memory = run.memory();

  if (bidirectional) run.trace(in.line, kBiFirstHeader[l]);
  if (structures && !bidirectional) run.trace(in.line, kStructureListHeader[l]);

  ListCell* previous = nullptr;
  auto append = [&](ListCell* cell) {
    if (previous) {
      memory.set(previous->next_cell, cell);
      if (bidirectional) memory.set(static_cast<BiCell*>(cell)->left, previous);
    } else {
      memory.set(run.cell(in.op1), cell);
    }
    previous = cell;
  };
  auto new_cell = [&]() -> ListCell* {
    return bidirectional ? run.objects().new_bi_cell() : run.objects().new_list_cell();
  };

  for_each_element(
      in, element, fields,
      [&](const Operand& value) {
        ListCell* cell = new_cell();
        run.assign(cell->value, element, value, in.line);
        const bool first = previous == nullptr;
        append(cell);
        if (!run.trace_on()) return;
        if (first) {
          run.show_variable(in.line, in.op1);
          std::string line =
              bidirectional ? std::string(is_text_letter(letter) ? kBiTextHeader[l] : kBiHeader[l])
                            : std::string(kListHeader[l]);
          // The first value is written apart from the entries: a NIL pointer reads "NIL" in
          // every language, where the later entries use the language's NIL word.
          if (!is_scalar_letter(letter) && cell->value.empty())
            line += "NIL";
          else
            line += machine::entry("", cell->value.get(), letter, l);
          run.trace_begin(in.line, line);
        } else {
          run.trace_more(
              machine::entry(bidirectional ? " <--> " : " --> ", cell->value.get(), letter, l));
        }
      },
      [&](const Item& item) {
        ListCell* cell = new_cell();
        store_item(run, in, cell->value, element, fields, item, "  ");
        append(cell);
      });
  run.trace_end();
}

void creer_liste(Run& run, const Instr& in) {
  creer_list(run, in, false);
}
void creer_listebi(Run& run, const Instr& in) {
  creer_list(run, in, true);
}

// Header of CREER_PILE, CREER_FILE, CREER_ARB, CREER_ARM, INIT_TAB: name and " = "; the line
// ends at once for structure elements and stays open for the values otherwise (trace_more,
// then trace_end).
void open_header(Run& run, const Instr& in, const Text3& header, bool structures) {
  if (!run.trace_on()) return;
  std::string line(header[run.language()]);
  line += in.op1.name;
  line += " = ";
  if (structures)
    run.trace(in.line, line);
  else
    run.trace_begin(in.line, line);
}

// Fills a stack or a queue with the creation's values, cell by cell: `place` links each new cell
// in (on top of the stack, at the tail of the queue).
template <class Place>
void fill_cells(Run& run, const Instr& in, const Text3& header, Place place) {
  const std::string_view element = element_type(in.op1.type);
  const std::vector<TypeField> fields = element_fields(element);
  open_header(run, in, header, is_structure(element));
  for_each_element(
      in, element, fields,
      [&](const Operand& value) {
        ListCell* cell = run.objects().new_list_cell();
        run.assign(cell->value, element, value, in.line);
        place(cell);
        if (run.trace_on())
          run.trace_more(
              machine::entry(" --> ", cell->value.get(), element.front(), run.language()));
      },
      [&](const Item& item) {
        ListCell* cell = run.objects().new_list_cell();
        store_item(run, in, cell->value, element, fields, item, "  ");
        place(cell);
      });
  run.trace_end();
}

void creer_pile(Run& run, const Instr& in) {
  Memory& memory = run.memory();
  Cell& stack = run.cell(in.op1);
  ListCell* below = nullptr;
  fill_cells(run, in, kStackHeader, [&](ListCell* cell) {
    machine::push_cell(memory, stack, below, cell);
    below = cell;
  });
  if (!below) memory.clear(stack);
}

void creer_file(Run& run, const Instr& in) {
  Memory& memory = run.memory();
  QueueDesc* q = run.objects().new_queue();
  memory.set(run.cell(in.op1), q);
  fill_cells(run, in, kQueueHeader,
             [&](ListCell* cell) { machine::append_cell(memory, *q, cell); });
}

// ---- search trees

// A search key: integers and booleans as signed integers, characters and strings as texts.
struct Key {
  bool text = false;
  std::int32_t number = 0;
  std::string_view chars;
};

bool comparable(char letter) {
  return is_scalar_letter(letter);
}

// Key of a stored value read by its letter; run-time error 12 when the value is missing.
Key key_of(const Obj* v, char letter, int line) {
  if (letter == 'E' || letter == 'B') {
    if (!v || v->kind != ObjKind::Int) raise(errors::kNoValue, line);
    return {false, static_cast<const IntBox*>(v)->value, {}};
  }
  if (!v || v->kind != ObjKind::Text) raise(errors::kNoValue, line);
  return {true, 0, static_cast<const TextBox*>(v)->text};
}

// Negative, zero or positive as a is below, equal to or above b.
int compare(const Key& a, const Key& b) {
  if (a.text) return a.chars.compare(b.chars);
  return a.number < b.number ? -1 : a.number > b.number ? 1 : 0;
}

class TreeBuilder {
 public:
  TreeBuilder(Run& run, const Instr& in, const Text3& header)
      : run_(run),
        in_(in),
        element_(element_type(in.op1.type)),
        fields_(element_fields(element_)),
        structures_(is_structure(element_)),
        key_letter_(structures_ ? (fields_.empty() ? ' ' : fields_.front().letter)
                                : element_.front()) {
    open_header(run, in, header, structures_);
  }

  ~TreeBuilder() {
    for (Obj* o : held_) run_.memory().drop(o);
  }
  TreeBuilder(const TreeBuilder&) = delete;
  TreeBuilder& operator=(const TreeBuilder&) = delete;

  // Number of values or items to insert. Structure items are all collected here, in order, as
  // their field blocks (a structure variable's own block, shared); simple values wait for
  // value(i), so that an error in a later value comes after the warnings of earlier ones.
  std::size_t collect() {
    if (structures_) {
      items_ = structure_items(in_, fields_.size());
      for (const Item& item : items_) blocks_.push_back(hold(item_block(item)));
      return blocks_.size();
    }
    return comparable(key_letter_) ? in_.list.size() : 0;
  }

  // Value or item i (in order): a simple value as a box of the element type.
  Obj* value(std::size_t i) {
    if (structures_) return blocks_[i];
    Cell scratch;
    run_.assign(scratch, element_, in_.list[i], in_.line);
    Obj* v = hold(scratch.get());
    run_.memory().clear(scratch);
    return v;
  }

  // True when later values can be compared (a structure whose first field is a scalar).
  bool inserts_more() const { return comparable(key_letter_); }

  Key key(const Obj* v) const {
    if (!structures_) return key_of(v, key_letter_, in_.line);
    const auto* block = static_cast<const FieldBlock*>(v);
    return key_of(block->count > 0 ? block->fields[0].get() : nullptr, key_letter_, in_.line);
  }

  // Trace of the value at position i, as it is added.
  void added(std::size_t i, const Obj* v) {
    if (!run_.trace_on()) return;
    if (!structures_) {
      const char letter = element_.front() == 'B' ? 'E' : element_.front();
      run_.trace_more(machine::entry("", v, letter, run_.language()) + "  ");
      return;
    }
    const Item& item = items_[i];
    if (item.whole)
      run_.trace(in_.line, whole_line(item));
    else
      run_.trace(in_.line, group_line(*static_cast<const FieldBlock*>(v), fields_,
                                      item.values.size(), "   ", run_.language()));
  }

  void duplicate() { warn(run_, kDuplicate); }

  void finish() { run_.trace_end(); }

 private:
  Obj* hold(Obj* o) {
    run_.memory().retain(o);
    held_.push_back(o);
    return o;
  }

  // A structure variable's own field block (error 15 when it has none), or a new block
  // filled from a group.
  Obj* item_block(const Item& item) {
    if (item.whole) {
      Obj* b = run_.value(*item.whole);
      if (!b || b->released() || b->kind != ObjKind::Fields)
        raise(errors::kStructureNotAllocated, in_.line);
      return b;
    }
    FieldBlock* block = run_.objects().new_field_block(field_list(element_));
    fill_fields(run_, *block, fields_, item.values, in_.line);
    return block;
  }

  Run& run_;
  const Instr& in_;
  std::string_view element_;
  std::vector<TypeField> fields_;
  bool structures_;
  char key_letter_;
  std::vector<Item> items_;
  std::vector<Obj*> blocks_;
  std::vector<Obj*> held_;
};

void creer_arb(Run& run, const Instr& in) {
  Memory& memory = run.memory();
  BinaryNode* root = run.objects().new_binary_node();
  memory.set(run.cell(in.op1), root);
  TreeBuilder tree(run, in, kBinaryTreeHeader);
  const std::size_t count = tree.collect();
  for (std::size_t i = 0; i < count; ++i) {
    Obj* v = tree.value(i);
    if (i == 0) {
      memory.set(root->value, v);
      tree.added(i, v);
      continue;
    }
    if (!tree.inserts_more()) break;
    const Key k = tree.key(v);
    BinaryNode* cur = root;
    BinaryNode* next = root;
    int order = 0;
    while ((order = compare(k, tree.key(cur->value.get()))) != 0 && next) {
      cur = next;
      next = static_cast<BinaryNode*>(
          compare(k, tree.key(cur->value.get())) < 0 ? cur->left.get() : cur->right.get());
    }
    if (order == 0) {
      tree.duplicate();
      continue;
    }
    BinaryNode* node = run.objects().new_binary_node();
    memory.set(order < 0 ? cur->left : cur->right, node);
    memory.set(node->value, v);
    memory.set(node->parent, cur);
    tree.added(i, v);
  }
  tree.finish();
}

void creer_arm(Run& run, const Instr& in) {
  Memory& memory = run.memory();
  const int m = std::clamp(mary_degree(in.op1.type), 1, MaryNode::kSlots);
  MaryNode* root = run.objects().new_mary_node();
  memory.set(run.cell(in.op1), root);
  TreeBuilder tree(run, in, kMaryTreeHeader);
  const std::size_t count = tree.collect();
  for (std::size_t i = 0; i < count; ++i) {
    Obj* v = tree.value(i);
    if (i == 0) {
      memory.set(root->values[0], v);
      root->degree = 1;
      tree.added(i, v);
      continue;
    }
    if (!tree.inserts_more()) break;
    const Key k = tree.key(v);
    MaryNode* node = root;
    MaryNode* last = root;
    int slot = 1;
    bool duplicate = false;
    while (node) {
      const int keys = std::clamp(node->degree, 0, MaryNode::kSlots - 1);
      slot = 1;
      int order = 1;
      while (slot <= keys && (order = compare(tree.key(node->values[slot - 1].get()), k)) < 0)
        ++slot;
      if (slot <= keys && order == 0) {
        duplicate = true;
        break;
      }
      last = node;
      node = static_cast<MaryNode*>(last->children[slot - 1].get());
    }
    if (duplicate) {
      tree.duplicate();
      continue;
    }
    if (last->degree < m - 1) {
      for (int j = last->degree; j >= slot; --j)
        memory.set(last->values[j], last->values[j - 1].get());
      memory.set(last->values[slot - 1], v);
      ++last->degree;
    } else {
      MaryNode* child = run.objects().new_mary_node();
      memory.set(last->children[slot - 1], child);
      memory.set(child->values[0], v);
      child->degree = 1;
      memory.set(child->parent, last);
    }
    tree.added(i, v);
  }
  tree.finish();
}

// ---- arrays and structures

void init_tab(Run& run, const Instr& in) {
  Obj* o = run.value(in.op1);
  if (!o || o->released()) raise(errors::kArrayNotAllocated, in.line);
  if (o->kind != ObjKind::Array) raise(errors::kTypeMismatch, in.line);
  ArrayObj& a = *static_cast<ArrayObj*>(o);
  const Language l = run.language();
  const std::string_view element = element_type(in.op1.type);
  const std::vector<TypeField> fields = element_fields(element);
  const bool structures = is_structure(element);

  if (in.op3.raw != a.count) warn(run, kNotFullyInitialised);
  open_header(run, in, kArrayHeader, structures);
  std::int32_t n = 0;
  for_each_element(
      in, element, fields,
      [&](const Operand& value) {
        if (n >= a.count) return;
        Cell& slot = a.elements[n++];
        run.assign(slot, element, value, in.line);
        if (run.trace_on()) run.trace_more(machine::entry("   ", slot.get(), element.front(), l));
      },
      [&](const Item& item) {
        if (n >= a.count) return;
        Cell& slot = a.elements[n++];
        if (item.whole) {
          run.assign(slot, element, *item.whole, in.line);
          if (run.trace_on()) run.trace(in.line, whole_line(item));
          return;
        }
        Obj* held = slot.get();
        if (!held || held->kind != ObjKind::Fields || held->released())
          run.memory().set(slot, run.objects().new_field_block(field_list(element)));
        auto& block = *static_cast<FieldBlock*>(slot.get());
        fill_fields(run, block, fields, item.values, in.line);
        if (!run.trace_on()) return;
        run.trace(in.line, "---> ( ");
        for (std::size_t k = 0; k < item.values.size() && k < fields.size() &&
                                k < static_cast<std::size_t>(block.count);
             ++k)
          run.trace(in.line, machine::entry("", block.fields[k].get(), fields[k].letter, l));
        run.trace(in.line, " ) ");
      });
  run.trace_end();
}

void init_struct(Run& run, const Instr& in) {
  Obj* o = run.value(in.op1);
  if (!o || o->released()) raise(errors::kStructureNotAllocated, in.line);
  if (o->kind != ObjKind::Fields) raise(errors::kTypeMismatch, in.line);
  FieldBlock& block = *static_cast<FieldBlock*>(o);
  const Language l = run.language();
  const std::vector<TypeField> fields = fields_of(field_list(in.op1.type));
  Memory& memory = run.memory();

  if (run.trace_on())
    run.trace(in.line, std::string(kStructureHeader[l]) + std::string(in.op1.name) + " = ");
  auto value_line = [&](const Obj* v, char letter) {
    if (run.trace_on()) run.trace(in.line, machine::entry("", v, letter, l));
  };

  std::size_t next = 0;
  const std::size_t taken =
      std::min<std::size_t>({fields.size(), static_cast<std::size_t>(std::max(in.op3.raw, 0)),
                             static_cast<std::size_t>(block.count)});
  for (std::size_t k = 0; k < taken && next < in.list.size(); ++k) {
    const TypeField& f = fields[k];
    Cell& field = block.fields[k];
    if (!f.is_array()) {
      run.assign(field, f.type, in.list[next++], in.line);
      value_line(field.get(), f.letter);
      continue;
    }
    Obj* held = field.get();
    if (!held || held->kind != ObjKind::Array || held->released())
      memory.set(field, run.objects().new_shaped(f.type));
    auto& vector = *static_cast<ArrayObj*>(field.get());
    // The compiler checks one value per field: a whole vector fills the field at once.
    if (is_array(in.list[next].type)) {
      run.assign(field, f.type, in.list[next++], in.line);
      for (std::int32_t i = 0; i < vector.count; ++i)
        value_line(vector.elements[i].get(), f.element);
      continue;
    }
    const std::string_view element_type(&f.element, 1);
    for (std::int32_t i = 0; i < vector.count && next < in.list.size(); ++i) {
      run.assign(vector.elements[i], element_type, in.list[next++], in.line);
      value_line(vector.elements[i].get(), f.element);
    }
  }
}

}  // namespace

void register_creation_ops(MachineTable& table) {
  table.set(OpCode::InitVect, init_tab);
  table.set(OpCode::InitTab, init_tab);
  table.set(OpCode::InitStruct, init_struct);
  table.set(OpCode::CreerListe, creer_liste);
  table.set(OpCode::CreerListebi, creer_listebi);
  table.set(OpCode::CreerPile, creer_pile);
  table.set(OpCode::CreerFile, creer_file);
  table.set(OpCode::CreerArb, creer_arb);
  table.set(OpCode::CreerArm, creer_arm);
}

}  // namespace ormel
