/*
 * Holds the interpreter's values under a byte budget. Integer and text boxes come from two slab
 * pools with free lists, machine objects come from an ObjectStore, and activation zones of cells
 * come from a stack of chunks. Each allocation first reserves its bytes and gives them back if
 * construction throws, so the live count follows what is actually held. Destroying a machine
 * object drains a queue of doomed objects rather than nesting. assign carries out general
 * assignment by the destination type, copying static arrays and structures element by element and
 * sharing other objects.
 */
#include "executer/interpreter/memory.h"

#include <algorithm>
#include <cstring>

#include "executer/compiler/type_strings.h"
#include "executer/interpreter/run_error.h"
#include "executer/machines/object_store.h"

namespace ormel {

namespace {
// Each grow of a pool allocates one slab of this many slots.
constexpr std::size_t kSlotsPerSlab = 4096;
// Later chunks get 16384 cells, or more when one zone needs more.
constexpr std::size_t kChunkCells = 1 << 14;
// The first chunk is small: a short run then zeroes (and faults in) two pages, not 32.
constexpr std::size_t kFirstChunkCells = 1 << 10;
}  // namespace

std::string temporary_name(int object_index, bool arabic) {
  // For example, index 12 gives "Temp12", or the Arabic-script prefix followed by 12.
  return (arabic ? std::string("ززز") : std::string("Temp")) + std::to_string(object_index);
}

// ---- pools

void Memory::Pool::grow() {
  // The slab bytes are left uninitialised; each slot becomes a FreeSlot through placement new.
  auto slab = std::make_unique_for_overwrite<std::byte[]>(slot_size * kSlotsPerSlab);
  std::byte* base = slab.get();
  // Pushing from the last slot down leaves slot 0 at the head, so pop hands out slots in ascending
  // address order.
  for (std::size_t i = kSlotsPerSlab; i-- > 0;) {
    auto* f = new (base + i * slot_size) FreeSlot;
    f->next = free;
    free = f;
  }
  slabs.push_back(std::move(slab));
}

// When grow throws, the amount the caller had counted is given back before rethrowing; new_text
// passes 0 because it undoes its own reservation.
void* Memory::take_slow(Pool& pool, std::size_t counted) {
  try {
    pool.grow();
  } catch (...) {
    unreserve(counted);
    throw;
  }
  return pool.pop();
}

Memory::Memory(std::uint64_t budget) : budget_(budget) {
  // A slot must hold either a box or a FreeSlot, so each slot size is the larger of the two.
  static_assert(sizeof(FreeSlot) <= sizeof(IntBox) || sizeof(FreeSlot) <= 16);
  ints_.slot_size = std::max(sizeof(IntBox), sizeof(FreeSlot));
  texts_.slot_size = std::max(sizeof(TextBox), sizeof(FreeSlot));
  // Reserved so that common destruction cascades do not reallocate the queue.
  doomed_.reserve(1024);
  objects_ = std::make_unique<ObjectStore>(*this);
}

// The object store goes first. Then every text slot whose kind is Text has its destructor run so
// its string storage is freed; integer boxes need no destructor.
Memory::~Memory() {
  // Everything goes at once: no reference is followed.
  objects_.reset();
  for (auto& slab : texts_.slabs)
    for (std::size_t i = 0; i < kSlotsPerSlab; ++i) {
      auto* o = reinterpret_cast<Obj*>(slab.get() + i * texts_.slot_size);
      if (o->kind == ObjKind::Text) static_cast<TextBox*>(o)->~TextBox();
    }
}

// ---- boxes

TextBox* Memory::new_text(std::string_view text) {
  // The reservation covers the box plus the bytes of the text. If taking the slot or assigning
  // throws, the box goes back to the pool and the reservation is undone.
  reserve(sizeof(TextBox) + text.size());
  TextBox* b = nullptr;
  try {
    b = new (texts_.free ? texts_.pop() : take_slow(texts_, 0)) TextBox;
    b->kind = ObjKind::Text;
    b->text.assign(text);
  } catch (...) {
    if (b) free_box(b);
    unreserve(sizeof(TextBox) + text.size());
    throw;
  }
  return b;
}

// A constant's box, an empty cell or another kind of content gets a box of its own; a text
// past the box's capacity goes through assign.
void Memory::store_text_slow(Cell& dst, std::string_view text) {
  // A text box that is not constant is reused in place, and only the difference in size is
  // counted: growing from 3 to 10 bytes reserves 7, shrinking from 10 to 3 unreserves 7.
  Obj* o = dst.get();
  if (o && o->kind == ObjKind::Text && !o->is_constant()) {
    std::string& t = static_cast<TextBox*>(o)->text;
    const std::size_t old = t.size();
    if (text.size() > old) reserve(text.size() - old);
    try {
      t.assign(text);
    } catch (...) {
      if (text.size() > old) unreserve(text.size() - old);
      throw;
    }
    if (old > text.size()) unreserve(old - text.size());
  } else {
    set(dst, new_text(text));
  }
}

// Returns a box the caller may edit in place; a constant box or any other content is replaced by a
// fresh empty box.
TextBox& Memory::own_text(Cell& dst) {
  Obj* o = dst.get();
  if (o && o->kind == ObjKind::Text && !o->is_constant()) return *static_cast<TextBox*>(o);
  TextBox* b = new_text({});
  set(dst, b);
  return *b;
}

// Called after a text has been edited in place. Growth is added to live_ directly because the
// bytes are already allocated, and shrinkage is given back through unreserve.
void Memory::text_changed(std::size_t old_size, const TextBox& box) {
  const std::size_t now = box.text.size();
  if (now > old_size)
    live_ += now - old_size;  // already made: counted even past the budget
  else
    unreserve(old_size - now);
}

// Only two kinds of box exist, so anything that is not Int is treated as text. Its string is
// destroyed before the slot goes back to the pool.
void Memory::free_box(Obj* o) {
  if (o->kind == ObjKind::Int) {
    unreserve(sizeof(IntBox));
    ints_.give(o);
  } else {
    auto* b = static_cast<TextBox*>(o);
    unreserve(sizeof(TextBox) + b->text.size());
    b->~TextBox();
    texts_.give(o);
  }
}

// let_go on a cell can bring another object back into destroy. While destroying_ is set, that
// object is queued in doomed_ rather than destroyed recursively, so releasing a long list runs as
// a loop of fixed depth.
void Memory::destroy(Obj* o) {
  if (o->is_box()) {
    free_box(o);
    return;
  }
  if (destroying_) {
    doomed_.push_back(o);
    return;
  }
  destroying_ = true;
  auto* m = static_cast<MachineObj*>(o);
  for (;;) {
    // List cells have their two cells released directly; every other machine object goes through
    // for_each_cell.
    if (m->kind == ObjKind::ListCell) {  // lists, stacks and queues: the common case
      auto* c = static_cast<ListCell*>(m);
      let_go(c->value);
      let_go(c->next_cell);
    } else {
      ObjectStore::for_each_cell(*m, [this](Cell& c) { let_go(c); });
    }
    objects_->free_object(m);
    // The queue is drained last in, first out until it is empty.
    if (doomed_.empty()) break;
    m = static_cast<MachineObj*>(doomed_.back());
    doomed_.pop_back();
  }
  destroying_ = false;
}

// ---- general assignment

void Memory::assign(Cell& dst, std::string_view dst_type, Obj* src, int line) {
  // For integer and boolean destinations the source must be an integer box, and for character and
  // string destinations a text box. A null source raises the no-value error and any other kind
  // raises a type mismatch; a character destination keeps only the first char.
  const char d = type_class(dst_type);
  switch (d) {
    case 'E':
    case 'B':
      if (!src) raise(errors::kNoValue, line);
      if (src->kind != ObjKind::Int) raise(errors::kTypeMismatch, line);
      store_int(dst, static_cast<IntBox*>(src)->value);
      return;
    case 'C':
      if (!src) raise(errors::kNoValue, line);
      if (src->kind != ObjKind::Text) raise(errors::kTypeMismatch, line);
      store_char(dst, first_char(static_cast<TextBox*>(src)->text));
      return;
    case 'S':
      if (!src) raise(errors::kNoValue, line);
      if (src->kind != ObjKind::Text) raise(errors::kTypeMismatch, line);
      store_text(dst, static_cast<TextBox*>(src)->text);
      return;
    default:
      break;
  }
  // A static array is copied into the destination's own array, allocating a new one of the
  // declared shape when the destination holds none or a released one. Only min(count) elements are
  // copied: with a destination of 5 and a source of 3, the last two stay as they were.
  if (is_static_array(dst_type)) {
    if (!src) raise(errors::kNoValue, line);
    if (src->kind != ObjKind::Array) raise(errors::kTypeMismatch, line);
    auto* s = static_cast<ArrayObj*>(src);
    if (s->released()) raise(errors::kArrayNotAllocated, line);
    Obj* here = dst.get();
    if (!here || here->kind != ObjKind::Array || here->released()) {
      here = objects_->new_shaped(dst_type);
      set(dst, here);
    }
    auto* t = static_cast<ArrayObj*>(here);
    if (t == s) return;
    const std::string_view element = element_type(dst_type);
    const std::int32_t n = std::min(t->count, s->count);
    for (std::int32_t i = 0; i < n; ++i)
      assign(t->elements[i], element, s->elements[i].get(), line);
    return;
  }
  // Structures follow the same rule, with the copy bounded by both blocks and the declared field
  // count.
  if (is_static_structure(dst_type)) {
    if (!src) raise(errors::kNoValue, line);
    if (src->kind != ObjKind::Fields) raise(errors::kTypeMismatch, line);
    auto* s = static_cast<FieldBlock*>(src);
    if (s->released()) raise(errors::kStructureNotAllocated, line);
    Obj* here = dst.get();
    if (!here || here->kind != ObjKind::Fields || here->released()) {
      here = objects_->new_shaped(dst_type);
      set(dst, here);
    }
    auto* t = static_cast<FieldBlock*>(here);
    if (t == s) return;
    const std::vector<TypeField> fields = fields_of(field_list(dst_type));
    const std::int32_t n = std::min({t->count, s->count, static_cast<std::int32_t>(fields.size())});
    for (std::int32_t k = 0; k < n; ++k)
      assign(t->fields[k], fields[k].type, s->fields[k].get(), line);
    return;
  }
  set(dst, src);
}

// Integers and texts are stored straight from the source cell; anything else is shared and passed
// to the general form.
void Memory::assign(Cell& dst, std::string_view dst_type, Cell& src, int line) {
  // The common cases first, without sharing the source or reading the type again.
  switch (type_class(dst_type)) {
    case 'E':
    case 'B':
      if (src.holds_int()) {
        store_int(dst, src.int_value());
        return;
      }
      break;
    case 'S':
      if (const TextBox* t = src.text_box()) {
        store_text(dst, t->text);
        return;
      }
      break;
    case 'C':
      if (const TextBox* t = src.text_box()) {
        store_char(dst, first_char(t->text));
        return;
      }
      break;
    default:
      break;
  }
  assign(dst, dst_type, share(src), line);
}

// ---- zones

void Memory::drop_cells(Cell* cells, std::size_t n) {
  // Each cell is zeroed before its content is dropped; plain words hold no object and need no
  // drop.
  for (std::size_t i = 0; i < n; ++i) {
    const std::uintptr_t w = cells[i].w_;
    cells[i].w_ = 0;
    if (!Cell::is_word(w)) drop(reinterpret_cast<Obj*>(w));
  }
}

// The current chunk is marked empty before stepping back to the previous one.
void Memory::leave_chunk() {
  chunks_[chunk_].used = 0;
  --chunk_;
  enter_chunk();
}

void Memory::enter_chunk() {
  Chunk& c = chunks_[chunk_];
  zone_base_ = c.cells.get();
  zone_top_ = zone_base_ + c.used;
  zone_end_ = zone_base_ + c.size;
}

// The zone's cells plus kZoneOverhead are reserved first. The first chunk holds at least 1024
// cells. The current chunk's fill is saved, and when it lacks room the next chunk is reused if it
// is large enough, replaced if it is too small, or appended when none exists. For example, with
// 1000 of 1024 cells used, a zone of 100 appends a chunk of 16384 cells.
Cell* Memory::push_zone_slow(std::size_t size) {
  reserve(size * sizeof(Cell) + kZoneOverhead);
  try {
    if (chunks_.empty()) {
      chunks_.push_back({std::make_unique<Cell[]>(std::max(size, kFirstChunkCells)),
                         std::max(size, kFirstChunkCells), 0});
      chunk_ = 0;
    } else {
      chunks_[chunk_].used = static_cast<std::size_t>(zone_top_ - zone_base_);
    }
    Chunk* c = &chunks_[chunk_];
    if (c->size - c->used < size) {
      const std::size_t next = chunk_ + 1;
      if (next == chunks_.size()) {
        chunks_.push_back({std::make_unique<Cell[]>(std::max(size, kChunkCells)),
                           std::max(size, kChunkCells), 0});
      } else if (chunks_[next].size < size) {
        chunks_[next] = {std::make_unique<Cell[]>(size), size, 0};
      }
      chunk_ = next;
      c = &chunks_[chunk_];
    }
    Cell* cells = c->cells.get() + c->used;
    c->used += size;
    enter_chunk();
    return cells;
  } catch (...) {
    // If a chunk allocation throws, the zone's reservation is given back before rethrowing.
    unreserve(size * sizeof(Cell) + kZoneOverhead);
    throw;
  }
}

}  // namespace ormel
