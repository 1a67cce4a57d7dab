/*
 * Creates, counts and frees the machines' dynamic objects. Each creation first reserves its bytes
 * in the Memory budget and gives them back if the allocation then throws. Cells, nodes and queue
 * descriptors take fixed-size slots from one slab pool per kind. Arrays, field blocks and files
 * are heap objects chained on a doubly linked list headed by first_. release() turns an object
 * into a tombstone; once its last reference goes, free_object gives back its budget and its
 * storage, and the destructor frees whatever heap objects remain.
 */
#include "executer/machines/object_store.h"

#include <limits>
#include <type_traits>

#include "executer/compiler/type_strings.h"

namespace ormel {

namespace {
// Printed addresses start here and advance by kAddressStep per creation number; serial 3 prints as
// 65536 + 3 × 16 = 65584.
constexpr std::int64_t kFirstAddress = 65536;
constexpr std::int64_t kAddressStep = 16;
// Slots made by one grow() call, so a slab holds slot_size × 1024 bytes.
constexpr std::size_t kSlotsPerSlab = 1024;

// Slots are reused and whole slabs are dropped without running destructors, which holds only while
// these types need none.
static_assert(std::is_trivially_destructible_v<ListCell> &&
              std::is_trivially_destructible_v<BiCell> &&
              std::is_trivially_destructible_v<BinaryNode> &&
              std::is_trivially_destructible_v<MaryNode> &&
              std::is_trivially_destructible_v<QueueDesc>);
}  // namespace

// Carves a new slab into kSlotsPerSlab slots and threads every one of them onto the pool's free
// list.
void ObjectStore::SlotPool::grow() {
  // Left uninitialized: make_pooled value-initializes each slot with placement new before use.
  auto slab = std::make_unique_for_overwrite<std::byte[]>(slot_size * kSlotsPerSlab);
  slabs.reserve(slabs.size() + 1);  // nothing is chained when this throws
  // Given from the last slot down, so the free list ends in address order with slot 0 at its
  // front.
  for (std::size_t i = kSlotsPerSlab; i-- > 0;) give(slab.get() + i * slot_size);
  // The reserve above keeps this push_back from reallocating, so it cannot throw after the slots
  // are already chained.
  slabs.push_back(std::move(slab));
}

// Reached from make_pooled when the free list is empty; make_pooled has already reserved `counted`
// bytes, so a failing grow() hands them back before the exception goes on.
void* ObjectStore::take_slow(SlotPool& pool, std::size_t counted) {
  try {
    return pool.take();
  } catch (...) {
    memory_.unreserve(counted);
    throw;
  }
}

// Walks only the list of heap objects; cells are not followed, so no reference count changes here.
ObjectStore::~ObjectStore() {
  while (first_) {
    MachineObj* o = first_;
    first_ = o->next;
    o->prev = o->next = nullptr;
    // Element and field arrays are deleted before the object itself, which is deleted through its
    // own type.
    switch (o->kind) {
      case ObjKind::Array:
        delete[] static_cast<ArrayObj*>(o)->elements;
        break;
      case ObjKind::Fields:
        delete[] static_cast<FieldBlock*>(o)->fields;
        break;
      default:
        break;
    }
    // Pooled objects go with their slabs.
    switch (o->kind) {
      case ObjKind::Array:
        delete static_cast<ArrayObj*>(o);
        break;
      case ObjKind::Fields:
        delete static_cast<FieldBlock*>(o);
        break;
      case ObjKind::File:
        delete static_cast<FileObj*>(o);
        break;
      default:
        break;
    }
  }
}

// Reserves first, so an object over budget is refused before anything is allocated; the new object
// gets the next creation number and goes to the front of the list.
template <class T>
T* ObjectStore::make(ObjKind kind, std::size_t extra_bytes) {
  memory_.reserve(sizeof(T) + extra_bytes);
  T* o;
  try {
    o = new T();
  } catch (...) {
    memory_.unreserve(sizeof(T) + extra_bytes);
    throw;
  }
  o->kind = kind;
  // The same counter serves make_pooled, so creation numbers, and thus printed addresses, are
  // unique across all kinds.
  o->serial = serial_++;
  o->next = first_;
  if (first_) first_->prev = o;
  first_ = o;
  return o;
}

// Must match what creation reserved: a 3 × 4 array reserved 12 cells in new_array and
// sizeof(ArrayObj) in make, and gets back sizeof(ArrayObj) + 12 × sizeof(Cell).
std::size_t ObjectStore::bytes_of(const MachineObj& o) {
  switch (o.kind) {
    case ObjKind::ListCell:
      return sizeof(ListCell);
    case ObjKind::BiCell:
      return sizeof(BiCell);
    case ObjKind::BinaryNode:
      return sizeof(BinaryNode);
    case ObjKind::MaryNode:
      return sizeof(MaryNode);
    case ObjKind::Queue:
      return sizeof(QueueDesc);
    case ObjKind::Array:
      return sizeof(ArrayObj) + sizeof(Cell) * static_cast<const ArrayObj&>(o).count;
    case ObjKind::Fields:
      return sizeof(FieldBlock) + sizeof(Cell) * static_cast<const FieldBlock&>(o).count;
    case ObjKind::File:
      return sizeof(FileObj);
    default:
      return 0;
  }
}

// Frees the kinds that free_object does not handle inline: heap kinds are unlinked and deleted,
// pooled kinds return their slot.
void ObjectStore::free_other(MachineObj* o) {
  const bool own_size =
      o->kind == ObjKind::Array || o->kind == ObjKind::Fields || o->kind == ObjKind::File;
  // Only heap objects are on the list; pooled objects keep null prev and next from
  // value-initialization.
  if (own_size) {
    if (o->prev)
      o->prev->next = o->next;
    else
      first_ = o->next;
    if (o->next) o->next->prev = o->prev;
  }
  memory_.unreserve(bytes_of(*o));
  switch (o->kind) {
    case ObjKind::BiCell:
      bi_cells_.give(o);
      break;
    case ObjKind::BinaryNode:
      binary_nodes_.give(o);
      break;
    case ObjKind::MaryNode:
      mary_nodes_.give(o);
      break;
    case ObjKind::Queue:
      queues_.give(o);
      break;
    case ObjKind::Array: {
      auto* a = static_cast<ArrayObj*>(o);
      delete[] a->elements;
      delete a;
      break;
    }
    case ObjKind::Fields: {
      auto* b = static_cast<FieldBlock*>(o);
      delete[] b->fields;
      delete b;
      break;
    }
    case ObjKind::File:
      delete static_cast<FileObj*>(o);
      break;
    default:
      break;
  }
}

FileObj* ObjectStore::new_file() {
  return make<FileObj>(ObjKind::File);
}

// Bounds below 1 count as 0 and dimensions past kMaxDims are ignored: bounds {10, 20} give 200
// cells, {10, 0} give none.
ArrayObj* ObjectStore::new_array(std::span<const std::int32_t> bounds) {
  std::int64_t count = 1;
  const int dims = static_cast<int>(std::min<std::size_t>(bounds.size(), ArrayObj::kMaxDims));
  for (int k = 0; k < dims; ++k) {
    const std::int64_t b = bounds[k] < 1 ? 0 : bounds[k];
    count *= b;
    // Larger than any budget: refused before anything is made.
    if (count > std::numeric_limits<std::int32_t>::max()) throw std::bad_alloc();
  }
  // No bounds at all also means no elements, not the empty product 1.
  if (dims == 0) count = 0;
  // The element block is counted first, so that a huge array is refused before it exists.
  memory_.reserve(static_cast<std::uint64_t>(count) * sizeof(Cell));
  ArrayObj* a;
  try {
    a = make<ArrayObj>(ObjKind::Array);
  } catch (...) {
    // A throwing make has already given back its own bytes, so only the element reservation is
    // left to undo.
    memory_.unreserve(static_cast<std::uint64_t>(count) * sizeof(Cell));
    throw;
  }
  a->dims = dims;
  for (int k = 0; k < dims; ++k) a->bounds[k] = bounds[k];
  // One cell is allocated even for none, so elements is never null; count stays 0, and
  // for_each_cell and bytes_of go by count.
  a->elements = new Cell[count > 0 ? count : 1];
  a->count = static_cast<std::int32_t>(count);
  return a;
}

// One cell per field; each array field gets its vector at once, a separate array object counted on
// its own.
FieldBlock* ObjectStore::new_field_block(std::string_view field_list) {
  const std::vector<TypeField> fields = fields_of(field_list);
  const auto count = static_cast<std::int32_t>(fields.size());
  memory_.reserve(static_cast<std::uint64_t>(count) * sizeof(Cell));
  FieldBlock* b;
  try {
    b = make<FieldBlock>(ObjKind::Fields);
  } catch (...) {
    memory_.unreserve(static_cast<std::uint64_t>(count) * sizeof(Cell));
    throw;
  }
  b->fields = new Cell[count > 0 ? count : 1];
  b->count = count;
  for (std::int32_t k = 0; k < count; ++k) {
    if (!fields[k].is_array()) continue;
    const std::int32_t bound = fields[k].bound;
    // The new array gets its reference right away through Memory::set.
    memory_.set(b->fields[k], new_array(std::span<const std::int32_t>(&bound, 1)));
  }
  return b;
}

MachineObj* ObjectStore::new_shaped(std::string_view type) {
  if (is_array(type)) {
    const std::vector<std::int32_t> bounds = bound_values(type);
    return new_array(bounds);
  }
  if (is_structure(type)) return new_field_block(field_list(type));
  return nullptr;
}

void ObjectStore::release(MachineObj* o) {
  if (!o || o->released()) return;
  // The flag is set first, so a second release of the same object returns at once.
  o->flags |= Obj::kReleased;
  // Keep the object alive while its own cells are emptied.
  memory_.retain(o);
  for_each_cell(*o, [this](Cell& c) { memory_.clear(c); });
  // Gives back the reference taken by retain above.
  memory_.drop(o);
}

// A box, like nullptr, gets 0. The sum is cut to 32 bits and read as signed: serial 2 gives 65536
// + 32 = 65568.
std::int64_t ObjectStore::printed_address(const Obj* o) {
  if (!o || o->is_box()) return 0;
  const std::int64_t a = kFirstAddress + kAddressStep * static_cast<const MachineObj*>(o)->serial;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a));
}

}  // namespace ormel
