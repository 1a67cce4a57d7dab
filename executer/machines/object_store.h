#pragma once
// Dynamic objects of the machines and the store that creates and releases them.
//
// * Every list cell, bidirectional cell, tree node, queue descriptor, array (descriptor and
//   element block in one object), field block and file object is made here, zero-filled: every
//   slot and link empty (NIL), degree 0. A pointer held by the algorithm is a counted reference
//   in a Cell (memory.h); links between objects are Cells too, changed through Memory::set.
// * A new object has no reference yet: store it into a cell (Memory::set) before anything else
//   can raise an error, or it waits for the end of the run to be freed.
// * release() is LIBERER / LIBERERNOEUD / LIBER_TAB / LIBER_STRUCT, release_first() the removal
//   of a stack or queue cell: the object becomes a tombstone. Its own slots and links are emptied
//   (a box shared elsewhere lives on), and every later machine operation that reaches it must raise
//   run-time error 21 (arrays: 14, structures: 15): test released() first.
// * The printed address of an object is 65536 + 16 x its creation number (counted from 0 for
//   the run): unique, positive, increasing, identical from run to run. Boxes have none.
// * Each object counts its bytes in the memory budget (std::bad_alloc over it).

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "executer/interpreter/memory.h"

namespace ormel {

struct MachineObj : Obj {
  std::uint32_t serial = 0;    // creation number
  MachineObj* prev = nullptr;  // objects of their own size are on the store's list
  MachineObj* next = nullptr;
};

// List cell (type letter "L"); also the element cell of stacks and queues.
struct ListCell : MachineObj {
  Cell value;
  Cell next_cell;  // "next" link; the right link of a bidirectional cell is the same member
};

// Bidirectional cell (type letter "D"): SUIVANT reads next_cell for both kinds of cell.
struct BiCell : ListCell {
  Cell left;
};

struct BinaryNode : MachineObj {
  Cell value;
  Cell left, right, parent;
};

// m-ary node: room for four values and four children whatever the order.
struct MaryNode : MachineObj {
  static constexpr int kSlots = 4;
  Cell values[kSlots];
  std::int32_t degree = 0;
  Cell children[kSlots];
  Cell parent;
};

struct QueueDesc : MachineObj {
  Cell head, tail;
};

// Array descriptor with its element block: element (i1, ..., id) is elements[Σ (ik - 1) ×
// Π_{j>k} bj], row-major. Each element is a cell: a value box, a field block for structure
// elements (empty until first stored), or a pointer.
struct ArrayObj : MachineObj {
  static constexpr int kMaxDims = 5;
  std::int32_t dims = 0;
  std::int32_t bounds[kMaxDims] = {};
  std::int32_t count = 0;    // product of the bounds
  Cell* elements = nullptr;  // count cells
};

// Field block of a structure, or the header values of an open file: field k (from 1) is
// fields[k - 1]; an array field holds, from creation, a one-dimensional ArrayObj.
struct FieldBlock : MachineObj {
  std::int32_t count = 0;
  Cell* fields = nullptr;
};

// File object of the file machine; the system file lives in the run's file slots.
struct FileObj : MachineObj {
  std::int32_t slot = 0;  // 1 to 5 while open, 0 otherwise
  bool open = false;
  std::int64_t block_size = 0;   // elements of one block
  std::int64_t header_size = 0;  // elements of the header
  std::string header_types;      // one letter per characteristic: E, B, C, S
  Cell header;                   // FieldBlock of the characteristics while open
};

class ObjectStore {
 public:
  explicit ObjectStore(Memory& memory) : memory_(memory) {
    list_cells_.slot_size = sizeof(ListCell);
    bi_cells_.slot_size = sizeof(BiCell);
    binary_nodes_.slot_size = sizeof(BinaryNode);
    mary_nodes_.slot_size = sizeof(MaryNode);
    queues_.slot_size = sizeof(QueueDesc);
  }
  ~ObjectStore();  // frees every object still alive, without following references
  ObjectStore(const ObjectStore&) = delete;
  ObjectStore& operator=(const ObjectStore&) = delete;

  ListCell* new_list_cell() { return make_pooled<ListCell>(list_cells_, ObjKind::ListCell); }
  BiCell* new_bi_cell() { return make_pooled<BiCell>(bi_cells_, ObjKind::BiCell); }
  BinaryNode* new_binary_node() {
    return make_pooled<BinaryNode>(binary_nodes_, ObjKind::BinaryNode);
  }
  MaryNode* new_mary_node() { return make_pooled<MaryNode>(mary_nodes_, ObjKind::MaryNode); }
  QueueDesc* new_queue() { return make_pooled<QueueDesc>(queues_, ObjKind::Queue); }
  // Elements all empty. Bounds below 1 count as 0 elements.
  ArrayObj* new_array(std::span<const std::int32_t> bounds);
  // Shaped after a field list (type string of a structure from its third character to its
  // last but one, or a file's header letters): every simple field empty, every array field a
  // vector of its bound with empty elements.
  FieldBlock* new_field_block(std::string_view field_list);
  // Shaped after a type string: a static or dynamic array type ("TS10,20E") gives its array, a
  // structure type ("(SEB)") its field block; anything else nullptr.
  MachineObj* new_shaped(std::string_view type);
  FileObj* new_file();

  // Makes `o` a tombstone (see the header comment). Releasing a tombstone again does nothing.
  void release(MachineObj* o);
  // The removal of the first cell of a stack or queue: `holder`, which holds `first` (live),
  // moves to its successor and `first` becomes a tombstone.
  void release_first(Cell& holder, ListCell& first) {
    first.flags |= Obj::kReleased;
    memory_.clear(first.value);
    // The successor's reference moves into the holder, whose reference to the cell goes: the
    // cell's own cells are empty now, nothing more to follow.
    memory_.take_over(holder, first.next_cell);
    if (--first.refs == 0) free_object(&first);
  }

  // Number of objects created so far.
  std::uint32_t created() const { return serial_; }

  // 65536 + 16 × creation number, as a signed 32-bit value; 0 for nullptr.
  static std::int64_t printed_address(const Obj* o);

  // Runs every cell held by an object (slots, links, elements, fields, header).
  template <class F>
  static void for_each_cell(MachineObj& o, F&& f);

 private:
  friend class Memory;
  // Objects of their own size, on the store's list (freed by ~ObjectStore).
  template <class T>
  T* make(ObjKind kind, std::size_t extra_bytes = 0);
  // No reference count work: the cells are already empty.
  void free_object(MachineObj* o) {
    if (o->kind == ObjKind::ListCell) {  // lists, stacks and queues: the common case
      memory_.unreserve(sizeof(ListCell));
      list_cells_.give(o);
      return;
    }
    free_other(o);
  }
  void free_other(MachineObj* o);
  static std::size_t bytes_of(const MachineObj& o);

  // Cells, nodes and queue descriptors come from slabs of fixed slots, one pool per kind: no
  // allocator overhead per object, and a freed slot serves the next object of its kind.
  struct SlotPool {
    std::size_t slot_size = 0;
    std::vector<std::unique_ptr<std::byte[]>> slabs;
    void* free = nullptr;
    void* take() {
      if (!free) grow();
      void* slot = free;
      free = *static_cast<void**>(slot);
      return slot;
    }
    void give(void* slot) {
      *static_cast<void**>(slot) = free;
      free = slot;
    }
    void grow();
  };
  // A slot of an empty pool; the counted bytes are given back when no slab can be made.
  void* take_slow(SlotPool& pool, std::size_t counted);
  // Cells, nodes and queue descriptors: not on the store's list, their slabs go at the end.
  template <class T>
  T* make_pooled(SlotPool& pool, ObjKind kind) {
    memory_.reserve(sizeof(T));
    void* slot = pool.free;
    if (slot) [[likely]]
      pool.free = *static_cast<void**>(slot);
    else
      slot = take_slow(pool, sizeof(T));
    T* o = new (slot) T();
    o->kind = kind;
    o->serial = serial_++;
    return o;
  }

  Memory& memory_;
  std::uint32_t serial_ = 0;
  MachineObj* first_ = nullptr;  // objects of their own size
  SlotPool list_cells_, bi_cells_, binary_nodes_, mary_nodes_, queues_;
};

template <class F>
void ObjectStore::for_each_cell(MachineObj& o, F&& f) {
  switch (o.kind) {
    case ObjKind::ListCell: {
      auto& c = static_cast<ListCell&>(o);
      f(c.value);
      f(c.next_cell);
      break;
    }
    case ObjKind::BiCell: {
      auto& c = static_cast<BiCell&>(o);
      f(c.value);
      f(c.next_cell);
      f(c.left);
      break;
    }
    case ObjKind::BinaryNode: {
      auto& n = static_cast<BinaryNode&>(o);
      f(n.value);
      f(n.left);
      f(n.right);
      f(n.parent);
      break;
    }
    case ObjKind::MaryNode: {
      auto& n = static_cast<MaryNode&>(o);
      for (Cell& c : n.values) f(c);
      for (Cell& c : n.children) f(c);
      f(n.parent);
      break;
    }
    case ObjKind::Queue: {
      auto& q = static_cast<QueueDesc&>(o);
      f(q.head);
      f(q.tail);
      break;
    }
    case ObjKind::Array: {
      auto& a = static_cast<ArrayObj&>(o);
      for (std::int32_t i = 0; i < a.count; ++i) f(a.elements[i]);
      break;
    }
    case ObjKind::Fields: {
      auto& b = static_cast<FieldBlock&>(o);
      for (std::int32_t i = 0; i < b.count; ++i) f(b.fields[i]);
      break;
    }
    case ObjKind::File:
      f(static_cast<FileObj&>(o).header);
      break;
    default:
      break;
  }
}

}  // namespace ormel
