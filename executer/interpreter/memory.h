#pragma once
// Run-time memory of the interpreter: cells, value boxes, zones, operands and assignment.
//
// * A Cell is empty (no value yet, or NIL) or holds one counted reference to an Obj: a value
//   box (IntBox for integers and booleans, TextBox for characters and strings) or a machine
//   object (executer/machines/object_store.h). Cells cannot be copied: every change goes
//   through Memory, which keeps the counts, so a box or an object is freed as soon as its last
//   reference goes. Objects caught on a cycle (parent links, bidirectional lists) wait for their
//   release by the algorithm or for the end of the run; ~Memory frees everything still alive.
// * Storing a scalar writes into the box the cell already holds, so two cells that share one box
//   (a formal parameter and its argument, the result of VALEUR and the list cell) see each
//   other's stores. Only an empty cell, or one holding a constant's box, gets a new box.
//   Constants' boxes are flagged and never written.
// * An operand's cell (a zone's, a scratch cell) may instead hold an integer or boolean itself,
//   a word: the integer steps store words, so a temporary costs no box. A word is never
//   shared: share() turns it into a box in place before anything else refers to it, and an
//   object's own cells (elements, fields, list values) never hold one, except the values of
//   stacks and queues, which are only ever copied out.
// * Results that stand for a part of an object (VALEUR, ELEMENT, STRUCT, FG, ...) must be
//   stored with set(): the result shares the part's box instead of overwriting its own.
// * Every live byte (zones, boxes, strings, objects) is counted against a budget
//   (kDefaultMemoryBudget). Going over it throws std::bad_alloc, exactly as a failed allocation
//   does; the dispatch loop reports both as run-time error 11 at the line of the current
//   quadruple.
// * Zones are cut from a stack of fixed chunks, so a cell never moves while its zone lives.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "executer/compiler/program.h"
#include "executer/interpreter/memory_budget.h"

namespace ormel {

enum class ObjKind : std::uint8_t {
  Free,        // a pool slot not in use
  Int,         // IntBox: type letters E and B
  Text,        // TextBox: type letters C and S
  ListCell,    // list cell, also the element cell of stacks and queues
  BiCell,      // bidirectional cell
  BinaryNode,  // binary tree node
  MaryNode,    // m-ary tree node
  Queue,       // queue descriptor
  Array,       // array descriptor with its element block
  Fields,      // field block of a structure (also the header values of a file)
  File,        // file object
};

// Header of everything a cell may refer to.
struct Obj {
  static constexpr std::uint8_t kConstant = 1;  // a constant's box: never written
  static constexpr std::uint8_t kReleased = 2;  // released by the algorithm: a tombstone

  std::uint32_t refs = 0;
  ObjKind kind = ObjKind::Free;
  std::uint8_t flags = 0;

  bool is_box() const { return kind == ObjKind::Int || kind == ObjKind::Text; }
  bool is_constant() const { return (flags & kConstant) != 0; }
  bool released() const { return (flags & kReleased) != 0; }
};

struct IntBox : Obj {
  std::int32_t value = 0;
};

// A character box holds a text of one byte when written through a character operand.
struct TextBox : Obj {
  std::string text;
};

class Memory;

class Cell {
 public:
  Cell() = default;
  Cell(const Cell&) = delete;
  Cell& operator=(const Cell&) = delete;

  // The reference held; nullptr when the cell is empty or holds a word (see share()).
  Obj* get() const { return holds_word() ? nullptr : reinterpret_cast<Obj*>(w_); }
  bool empty() const { return w_ == 0; }
  // Same reference; a word is never shared, so only its own cell holds the same.
  bool same(const Cell& other) const { return w_ == other.w_ && (!holds_word() || this == &other); }
  bool holds_word() const { return is_word(w_); }
  std::int32_t word() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(w_)); }

  // The box held, or nullptr when the cell is empty or holds something else.
  IntBox* int_box() const {
    Obj* o = get();
    return o && o->kind == ObjKind::Int ? static_cast<IntBox*>(o) : nullptr;
  }
  TextBox* text_box() const {
    Obj* o = get();
    return o && o->kind == ObjKind::Text ? static_cast<TextBox*>(o) : nullptr;
  }
  // The integer or boolean held, as a word or in a box.
  bool holds_int() const {
    if (holds_word()) return true;
    const Obj* o = reinterpret_cast<const Obj*>(w_);
    return o && o->kind == ObjKind::Int;
  }
  // Only when holds_int().
  std::int32_t int_value() const {
    return holds_word() ? word() : static_cast<const IntBox*>(reinterpret_cast<Obj*>(w_))->value;
  }

 private:
  friend class Memory;
  // A word is its integer in the lower half with the top bit set: no user-space address has it,
  // and reading the integer takes no shift.
  static_assert(sizeof(std::uintptr_t) == 8, "a word holds its integer in the lower half");
  static constexpr std::uintptr_t kWord = std::uintptr_t{1} << 63;
  static bool is_word(std::uintptr_t w) { return static_cast<std::intptr_t>(w) < 0; }
  static std::uintptr_t word_of(std::int32_t v) {
    return static_cast<std::uintptr_t>(static_cast<std::uint32_t>(v)) | kWord;
  }
  static Obj* obj_of(std::uintptr_t w) { return is_word(w) ? nullptr : reinterpret_cast<Obj*>(w); }
  std::uintptr_t w_ = 0;
};

// Where an operand's cell is, fixed once when a module is loaded: a cell of the current
// activation zone, of the main zone, of the constant table, or a scratch cell for an operand
// that names no object.
enum class CellBase : std::uint8_t { Local = 0, Main = 1, Constant = 2, Scratch = 3 };

struct CellRef {
  static constexpr std::uint32_t kIndexMask = (1u << 30) - 1;
  std::uint32_t v = static_cast<std::uint32_t>(CellBase::Scratch) << 30;

  static constexpr CellRef make(CellBase base, std::uint32_t index) {
    return CellRef{(static_cast<std::uint32_t>(base) << 30) | (index & kIndexMask)};
  }
  // The cell that receives what must go nowhere (write-back into a constant).
  static CellRef sink() { return make(CellBase::Scratch, 1); }
  CellBase base() const { return static_cast<CellBase>(v >> 30); }
  std::uint32_t index() const { return v & kIndexMask; }
};

// A zone's cells as the compiler numbers them: a module's formal parameters from this one on.
inline constexpr std::uint32_t kFirstZoneCell = kFirstParameterCell;

// A quadruple operand resolved at load time. The fields describe the object named by the
// operand; for plain numbers (field numbers, counts, list numbers) only `raw` matters.
struct Operand {
  CellRef ref;
  std::int32_t raw = 0;   // the operand as the quadruple holds it
  std::uint8_t flag = 1;  // table flag: 1 current module, 0 main algorithm
  char kind = ' ';        // 'L' variable, 'C' constant, 'X' value temporary, 'Y' part temporary
  std::string_view type;  // type string ("" when no object)
  std::string_view name;  // object name as the trace writes it (Arabic script in Arabic)
  std::string_view text;  // a constant's text (numeric or string list)

  char letter() const { return type.empty() ? ' ' : type.front(); }
  bool is_constant() const { return kind == 'C'; }
  bool is_object() const { return kind != ' '; }
  // NIL constant (type "W").
  bool is_nil_constant() const { return kind == 'C' && letter() == 'W'; }
};

// The object name of an unnamed object: "Temp" + index, "ززز" + index in Arabic.
std::string temporary_name(int object_index, bool arabic);

class ObjectStore;
struct MachineObj;

class Memory {
 public:
  explicit Memory(std::uint64_t budget = kDefaultMemoryBudget);
  ~Memory();
  Memory(const Memory&) = delete;
  Memory& operator=(const Memory&) = delete;

  ObjectStore& objects() { return *objects_; }

  // ---- budget
  // Counts `bytes` more as live; throws std::bad_alloc (nothing counted) over the budget.
  void reserve(std::uint64_t bytes) {
    if (bytes > budget_ - live_) throw std::bad_alloc();
    live_ += bytes;
  }
  void unreserve(std::uint64_t bytes) { live_ -= bytes < live_ ? bytes : live_; }
  std::uint64_t live_bytes() const { return live_; }
  std::uint64_t budget() const { return budget_; }

  // ---- references
  void retain(Obj* o) {
    if (o) ++o->refs;
  }
  void drop(Obj* o) {
    if (o && --o->refs == 0) {
      if (o->kind == ObjKind::Int)
        free_int(o);
      else
        destroy(o);
    }
  }
  // dst := src (shared); nullptr empties the cell.
  void set(Cell& dst, Obj* src) {
    retain(src);
    const std::uintptr_t old = dst.w_;
    dst.w_ = reinterpret_cast<std::uintptr_t>(src);
    drop(Cell::obj_of(old));
  }
  void clear(Cell& dst) { set(dst, nullptr); }
  // set() into a cell known to be empty (a new zone's).
  void fill(Cell& empty, Obj* src) {
    retain(src);
    empty.w_ = reinterpret_cast<std::uintptr_t>(src);
  }
  // The same from a cell: a word is copied, not shared (only where no one else can see either
  // cell while both live: the caller's own temporaries and variables given to a call).
  void fill_from(Cell& empty, const Cell& src) {
    const std::uintptr_t w = src.w_;
    if (!Cell::is_word(w)) retain(reinterpret_cast<Obj*>(w));
    empty.w_ = w;
  }
  // What the cell holds, ready to be shared: a word becomes a box of the cell's own first.
  Obj* share(Cell& c) {
    if (c.holds_word()) [[unlikely]] {
      IntBox* b = new_int(c.word());
      ++b->refs;
      c.w_ = reinterpret_cast<std::uintptr_t>(b);
      return b;
    }
    return reinterpret_cast<Obj*>(c.w_);
  }

  // ---- boxes
  IntBox* new_int(std::int32_t value) {
    reserve(sizeof(IntBox));
    void* slot = ints_.free ? ints_.pop() : take_slow(ints_, sizeof(IntBox));
    auto* b = new (slot) IntBox;
    b->kind = ObjKind::Int;
    b->value = value;
    return b;
  }
  TextBox* new_text(std::string_view text);
  // Stores into the cell's own box (or word), creating a box when the cell is empty.
  void store_int(Cell& dst, std::int32_t value) {
    const std::uintptr_t w = dst.w_;
    if (Cell::is_word(w)) {
      dst.w_ = Cell::word_of(value);
      return;
    }
    Obj* o = reinterpret_cast<Obj*>(w);
    if (o && o->kind == ObjKind::Int && !(o->flags & Obj::kConstant))
      static_cast<IntBox*>(o)->value = value;
    else
      set(dst, new_int(value));
  }
  // The same into an operand's cell: a word unless the cell holds a box of its own, which
  // someone may share.
  void store_word(Cell& dst, std::int32_t value) {
    const std::uintptr_t w = dst.w_;
    if (w == 0 || Cell::is_word(w)) {
      dst.w_ = Cell::word_of(value);
      return;
    }
    Obj* o = reinterpret_cast<Obj*>(w);
    if (o->kind == ObjKind::Int && !(o->flags & Obj::kConstant)) {
      static_cast<IntBox*>(o)->value = value;
      return;
    }
    dst.w_ = Cell::word_of(value);
    drop(o);
  }
  void store_text(Cell& dst, std::string_view text) {
    Obj* o = dst.get();
    if (o && o->kind == ObjKind::Text && !(o->flags & Obj::kConstant)) {
      std::string& t = static_cast<TextBox*>(o)->text;
      const std::size_t old = t.size(), n = text.size();
      if (n <= old) {  // in place: the text may be the box's own, or a part of it
        move_bytes(t.data(), text.data(), n);
        if (n < old) {
          t.resize(n);
          unreserve(old - n);
        }
        return;
      }
      // Longer, so not a part of the box's own text: written over, the rest appended, while
      // the capacity allows (assign takes the general, slower path).
      if (n <= t.capacity() && n - old <= budget_ - live_) {
        live_ += n - old;
        move_bytes(t.data(), text.data(), old);
        t.append(text.data() + old, n - old);
        return;
      }
    }
    store_text_slow(dst, text);
  }
  void store_char(Cell& dst, char c) {
    Obj* o = dst.get();
    if (o && o->kind == ObjKind::Text && !(o->flags & Obj::kConstant)) {
      std::string& t = static_cast<TextBox*>(o)->text;
      if (t.size() == 1) {
        t[0] = c;
        return;
      }
    }
    store_text(dst, std::string_view(&c, 1));
  }
  // What a part temporary receives from a part of an object (VALEUR, INFO) when nothing but
  // the next step reads it: an integer as a word (the temporary lets its own box go, which
  // another cell may share), anything else shared.
  void read_part(Cell& dst, const Cell& part) {
    if (!part.holds_int()) {
      set(dst, part.get());
      return;
    }
    const std::uintptr_t old = dst.w_;
    dst.w_ = Cell::word_of(part.int_value());
    drop(Cell::obj_of(old));
  }
  // The cell's own text box, created empty when needed, ready to be modified through
  // text_changed().
  TextBox& own_text(Cell& dst);
  // Call after changing a box's text in place: keeps the count of live bytes.
  void text_changed(std::size_t old_size, const TextBox& box);

  // ---- reading (nullptr / nullopt style: the caller raises its own error)
  // A character as a character destination takes it: first byte, a space for the empty text.
  static char first_char(std::string_view text) { return text.empty() ? ' ' : text.front(); }

  // ---- general assignment
  // dst := src by the destination type: integers and booleans by value, strings by text,
  // characters by their first byte, static arrays element by element and static structures
  // field by field (creating the destination's shape when it is empty; a source element or
  // field without value is run-time error 12 at `line`), anything else by sharing the
  // reference. A source box of the wrong kind is run-time error 6; an empty scalar source is 12.
  void assign(Cell& dst, std::string_view dst_type, Obj* src, int line);
  // The same from an operand's cell: a word is read, not boxed.
  void assign(Cell& dst, std::string_view dst_type, Cell& src, int line);

  // ---- zones
  // A zone of `size` empty cells; released zones must be popped in reverse order.
  Cell* push_zone(std::size_t size) {
    if (static_cast<std::size_t>(zone_end_ - zone_top_) >= size &&
        size * sizeof(Cell) + kZoneOverhead <= budget_ - live_) {
      live_ += size * sizeof(Cell) + kZoneOverhead;
      Cell* cells = zone_top_;
      zone_top_ += size;
      return cells;
    }
    return push_zone_slow(size);
  }
  // Drops every reference of the zone and gives its cells back; cells before `first` are known
  // to be empty.
  void pop_zone(Cell* cells, std::size_t size, std::size_t first = 0) {
    if (holds_reference(cells + first, size - first)) [[unlikely]]
      drop_cells(cells + first, size - first);
    else
      zero_cells(cells + first, size - first);
    give_zone(size);
  }
  // The same for a zone known to hold words and empty cells only.
  void pop_word_zone(Cell* cells, std::size_t size, std::size_t first) {
    zero_cells(cells + first, size - first);
    give_zone(size);
  }
  // The same, leaving `from` as it was: only for a cell emptied next without a look.
  void move_out(Cell& to, const Cell& from) {
    const std::uintptr_t old = to.w_;
    to.w_ = from.w_;
    drop(Cell::obj_of(old));
  }
  // Moves the reference of `from` into `to`, which held an object that still counts the
  // reference `to` had: the caller lets it go itself.
  void take_over(Cell& to, Cell& from) {
    to.w_ = from.w_;
    from.w_ = 0;
  }
  // Moves the reference of `from` into `to` (whose old reference is dropped); `from` ends empty.
  void move(Cell& to, Cell& from) {
    const std::uintptr_t old = to.w_;
    to.w_ = from.w_;
    from.w_ = 0;
    drop(Cell::obj_of(old));
  }

 private:
  friend class ObjectStore;

  static constexpr std::size_t kZoneOverhead = 32;  // the frame that goes with a zone

  void destroy(Obj* o);
  // Empties a cell of an object being destroyed: what it held goes too when it was the last
  // reference (objects wait in doomed_, so that a long chain frees without recursion).
  [[gnu::always_inline]] void let_go(Cell& c) {
    Obj* r = c.get();
    c.w_ = 0;
    if (r && --r->refs == 0) {
      if (r->is_box())
        free_box(r);
      else
        doomed_.push_back(r);
    }
  }
  void store_text_slow(Cell& dst, std::string_view text);
  // memmove, with the short texts of most runs copied without a call.
  static void move_bytes(char* to, const char* from, std::size_t n) {
    if (n <= 16) {
      if (n >= 8) {
        std::uint64_t x, y;
        std::memcpy(&x, from, 8);
        std::memcpy(&y, from + n - 8, 8);
        std::memcpy(to, &x, 8);
        std::memcpy(to + n - 8, &y, 8);
      } else if (n >= 4) {
        std::uint32_t x, y;
        std::memcpy(&x, from, 4);
        std::memcpy(&y, from + n - 4, 4);
        std::memcpy(to, &x, 4);
        std::memcpy(to + n - 4, &y, 4);
      } else if (n > 0) {
        const char a = from[0], b = from[n / 2], c = from[n - 1];
        to[0] = a;
        to[n / 2] = b;
        to[n - 1] = c;
      }
      return;
    }
    std::memmove(to, from, n);
  }
  void free_box(Obj* o);
  void free_int(Obj* o) {
    unreserve(sizeof(IntBox));
    ints_.give(o);
  }
  Cell* push_zone_slow(std::size_t size);
  void give_zone(std::size_t size) {
    zone_top_ -= size;
    if (zone_top_ == zone_base_ && chunk_ > 0) [[unlikely]]
      leave_chunk();
    live_ -= size * sizeof(Cell) + kZoneOverhead;  // reserved by its push
  }
  // The current chunk is empty: the one before holds the top zone again.
  void leave_chunk();
  // The free part of the current chunk, from its `used` count.
  void enter_chunk();
  // Empties the cells, dropping their references.
  void drop_cells(Cell* cells, std::size_t n);
  // Most zones end with words and empty cells only: two cells at a time, no branch per cell.
  using CellPair = std::intptr_t __attribute__((vector_size(16)));
  static bool holds_reference(const Cell* cells, std::size_t n) {
    CellPair refs{};
    std::size_t i = 0;
    for (; i + 2 <= n; i += 2) {
      CellPair w;
      __builtin_memcpy(&w, static_cast<const void*>(cells + i), sizeof w);
      refs |= w & ~(w >> 63);  // w itself for a reference, 0 for a word or nothing
    }
    std::intptr_t r = refs[0] | refs[1];
    if (i < n) {
      const auto w = static_cast<std::intptr_t>(cells[i].w_);
      r |= w & ~(w >> 63);
    }
    return r != 0;
  }
  // Two cells at a time; an odd count ends with a pair that overlaps the one before.
  static void zero_cells(Cell* cells, std::size_t n) {
    using Pair = std::uintptr_t __attribute__((vector_size(16), aligned(8), may_alias));
    if (n < 2) {
      if (n == 1) cells->w_ = 0;
      return;
    }
    auto* pairs = reinterpret_cast<Pair*>(cells);
    std::size_t k = n / 2;
    for (; k > 8; --k) *pairs++ = Pair{};
    // Most zones are small: one jump into a row of stores rather than a loop.
    switch (k) {
      case 8:
        pairs[7] = Pair{};
        [[fallthrough]];
      case 7:
        pairs[6] = Pair{};
        [[fallthrough]];
      case 6:
        pairs[5] = Pair{};
        [[fallthrough]];
      case 5:
        pairs[4] = Pair{};
        [[fallthrough]];
      case 4:
        pairs[3] = Pair{};
        [[fallthrough]];
      case 3:
        pairs[2] = Pair{};
        [[fallthrough]];
      case 2:
        pairs[1] = Pair{};
        [[fallthrough]];
      default:
        pairs[0] = Pair{};
    }
    *reinterpret_cast<Pair*>(cells + n - 2) = Pair{};
  }

  // Fixed-size slots for boxes, in slabs; a freed slot is kind Free and chains to the next.
  struct FreeSlot : Obj {
    FreeSlot* next = nullptr;
  };
  struct Pool {
    std::size_t slot_size = 0;
    std::vector<std::unique_ptr<std::byte[]>> slabs;
    FreeSlot* free = nullptr;
    void* pop() {
      FreeSlot* f = free;
      free = f->next;
      return f;
    }
    void give(Obj* o) {
      auto* f = new (o) FreeSlot;
      f->next = free;
      free = f;
    }
    void grow();
  };
  // A slot of an empty pool; counted bytes are given back when no slab can be made.
  void* take_slow(Pool& pool, std::size_t counted);

  struct Chunk {
    std::unique_ptr<Cell[]> cells;
    std::size_t size = 0;
    std::size_t used = 0;
  };

  std::uint64_t budget_;
  std::uint64_t live_ = 0;
  Pool ints_;
  Pool texts_;
  std::vector<Chunk> chunks_;
  std::size_t chunk_ = 0;  // the chunk holding the top zone
  // The current chunk's cells, its first free cell and its end: its `used` count is written
  // back only when another chunk becomes the current one.
  Cell* zone_base_ = nullptr;
  Cell* zone_top_ = nullptr;
  Cell* zone_end_ = nullptr;
  std::vector<Obj*> doomed_;  // objects whose last reference went, freed without recursion
  bool destroying_ = false;
  std::unique_ptr<ObjectStore> objects_;
};

}  // namespace ormel
