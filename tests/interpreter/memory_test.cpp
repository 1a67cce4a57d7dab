// Cells, boxes, the budget, objects and the general assignment.
#include "executer/interpreter/memory.h"

#include <gtest/gtest.h>

#include <new>

#include "executer/interpreter/run_error.h"
#include "executer/machines/object_store.h"

namespace ormel {
namespace {

// The first store into an empty cell makes an integer box. After set, b refers to that same box,
// so the store of 7 through b is seen through a.
TEST(Memory, FirstStoreMakesABoxLaterStoresWriteIntoTheSharedBox) {
  Memory m;
  Cell a, b;
  m.store_int(a, 5);
  m.set(b, a.get());  // a formal parameter sharing its argument's box
  m.store_int(b, 7);
  ASSERT_NE(a.int_box(), nullptr);
  EXPECT_EQ(a.int_box()->value, 7);
  EXPECT_EQ(a.get(), b.get());
  m.store_text(a, "x");  // a box of another kind is replaced, not reinterpreted
  EXPECT_EQ(b.int_box()->value, 7);
  m.clear(a);
  m.clear(b);
}

// A store through a cell whose box has kConstant gives that cell a new box holding 9, while the
// constant box keeps 3.
TEST(Memory, ConstantBoxesAreNeverWritten) {
  Memory m;
  Cell constant, variable;
  IntBox* box = m.new_int(3);
  box->flags |= Obj::kConstant;
  m.set(constant, box);
  m.set(variable, box);
  m.store_int(variable, 9);
  EXPECT_EQ(box->value, 3);
  EXPECT_EQ(variable.int_box()->value, 9);
  m.clear(constant);
  m.clear(variable);
}

// The budget is 1 MiB. The 1000-character text raises live bytes by at least 1000, and clearing it
// brings them back to the base. A 2 MiB text throws bad_alloc and leaves both the cell and the
// count unchanged.
TEST(Memory, LastReferenceFreesAndTheBudgetCountsLiveBytes) {
  Memory m(1 << 20);
  const auto base = m.live_bytes();
  {
    Cell a;
    m.store_text(a, std::string(1000, 'z'));
    EXPECT_GE(m.live_bytes(), base + 1000);
    m.clear(a);
  }
  EXPECT_EQ(m.live_bytes(), base);
  Cell big;
  EXPECT_THROW(m.store_text(big, std::string(2 << 20, 'z')), std::bad_alloc);
  EXPECT_TRUE(big.empty());
  EXPECT_EQ(m.live_bytes(), base);
}

// push_zone returns n empty cells, and pop_zone, given the same pointer and count in reverse order
// of pushing, drops every reference its cells hold. The box shared with inner[5] survives because
// outer[3] still refers to it.
TEST(Memory, ZonesAreEmptyAndGiveTheirReferencesBack) {
  Memory m;
  const auto base = m.live_bytes();
  Cell* outer = m.push_zone(10);
  m.store_int(outer[3], 1);
  // Larger than a chunk: the zone gets a chunk of its own, and outer's cells stay put.
  Cell* inner = m.push_zone(100000);
  for (int i = 0; i < 100000; i += 997) EXPECT_TRUE(inner[i].empty());
  m.set(inner[5], outer[3].get());
  m.pop_zone(inner, 100000);
  EXPECT_EQ(outer[3].int_box()->value, 1);
  Cell* again = m.push_zone(10);
  EXPECT_TRUE(again[3].empty());
  m.pop_zone(again, 10);
  m.pop_zone(outer, 10);
  EXPECT_EQ(m.live_bytes(), base);
}

// Printed addresses start at 65536 and grow by 16 for each object created, of any kind; nullptr
// prints as 0.
TEST(ObjectStore, AddressesFollowCreationAndNewObjectsAreEmpty) {
  Memory m;
  ObjectStore& s = m.objects();
  ListCell* first = s.new_list_cell();
  BinaryNode* second = s.new_binary_node();
  MaryNode* third = s.new_mary_node();
  EXPECT_EQ(ObjectStore::printed_address(first), 65536);
  EXPECT_EQ(ObjectStore::printed_address(second), 65552);
  EXPECT_EQ(ObjectStore::printed_address(third), 65568);
  EXPECT_EQ(ObjectStore::printed_address(nullptr), 0);
  EXPECT_TRUE(second->left.empty() && second->right.empty() && second->parent.empty());
  EXPECT_EQ(third->degree, 0);
  Cell keep;
  m.set(keep, first);
  m.set(keep, second);  // `first` freed; its number is not reused
  // The fourth object created gets 65536 + 3*16 = 65584, even though the first has been freed.
  EXPECT_EQ(ObjectStore::printed_address(s.new_queue()), 65584);
  m.clear(keep);
}

// Releasing empties the object's cells and marks it released while pointers still hold it. The box
// it referred to lives on through the cell `value`.
TEST(ObjectStore, ReleasedObjectIsATombstoneWhileReferenced) {
  Memory m;
  ObjectStore& s = m.objects();
  Cell p, q, value;
  ListCell* c = s.new_list_cell();
  m.set(p, c);
  m.set(q, c);
  m.store_int(value, 4);
  m.set(c->value, value.get());
  s.release(c);
  EXPECT_TRUE(c->released());
  EXPECT_EQ(p.get(), q.get());  // every pointer keeps the address
  EXPECT_TRUE(c->value.empty());
  EXPECT_EQ(value.int_box()->value, 4);  // the box shared elsewhere lives on
  s.release(c);                          // a second release changes nothing
  m.clear(p);
  m.clear(q);
  m.clear(value);
}

// Each cell's next_cell refers to the previous head, making a chain a million long. Freeing it by
// nested calls along next_cell would risk overflowing the call stack.
TEST(ObjectStore, LongChainsAreFreedWithoutRecursion) {
  Memory m;
  const auto base = m.live_bytes();
  Cell head;
  for (int i = 0; i < 1000000; ++i) {
    ListCell* c = m.objects().new_list_cell();
    m.set(c->next_cell, head.get());
    m.set(head, c);
  }
  m.clear(head);
  EXPECT_EQ(m.live_bytes(), base);
}

TEST(ObjectStore, CyclesAreFreedWithTheMemory) {
  // Counts cannot free a cycle: it stays alive, counted, until ~Memory frees it (the sanitizer
  // build checks for leaks).
  Memory m;
  const auto base = m.live_bytes();
  Cell a;
  BiCell* x = m.objects().new_bi_cell();
  BiCell* y = m.objects().new_bi_cell();
  m.set(x->next_cell, y);
  m.set(y->left, x);
  m.store_text(y->value, std::string(100, 's'));
  m.set(a, x);
  m.clear(a);
  // Even with no outside reference left, the two cells and their 100-character text are still
  // counted.
  EXPECT_GE(m.live_bytes(), base + 100);
  EXPECT_EQ(x->next_cell.get(), y);
  EXPECT_EQ(y->left.get(), x);
  EXPECT_EQ(static_cast<const TextBox*>(y->value.get())->text, std::string(100, 's'));
}

// 100000 * 100000 is 1e10 elements, far over 1 MiB. Three bounds of 2147483647 multiply past 64
// bits. Both are refused before any object counts as created.
TEST(ObjectStore, ArrayTooLargeForTheBudgetIsRefused) {
  Memory m(1 << 20);
  const std::int32_t bounds[] = {100000, 100000};
  EXPECT_THROW(m.objects().new_array(bounds), std::bad_alloc);
  const std::int32_t huge[] = {2147483647, 2147483647, 2147483647};
  EXPECT_THROW(m.objects().new_array(huge), std::bad_alloc);
  EXPECT_EQ(m.objects().created(), 0u);
}

// "(SETS4CB)" gives three fields. The E and B fields start empty, while the TS4C field is made at
// once as a one-dimension array of 4.
TEST(ObjectStore, FieldBlockShapedAfterItsFields) {
  Memory m;
  Cell s;
  m.set(s, m.objects().new_shaped("(SETS4CB)"));
  auto* b = static_cast<FieldBlock*>(s.get());
  ASSERT_EQ(b->count, 3);
  EXPECT_TRUE(b->fields[0].empty());
  ASSERT_NE(b->fields[1].get(), nullptr);
  auto* v = static_cast<ArrayObj*>(b->fields[1].get());
  EXPECT_EQ(v->dims, 1);
  EXPECT_EQ(v->count, 4);
  EXPECT_TRUE(b->fields[2].empty());
  m.clear(s);
}

class Assignment : public testing::Test {
 protected:
  Memory m;
  int error_of(Cell& dst, std::string_view type, Obj* src) {
    try {
      m.assign(dst, type, src, 17);
    } catch (const RunError& e) {
      EXPECT_EQ(e.line, 17);
      return e.number;
    }
    return 0;
  }
};

// The destination type picks the copy. "S" gets its own text box, and "C" takes the first
// character, or a space when the text is empty. Assigning to E gives 12 from an empty cell and 6
// from a text.
TEST_F(Assignment, ScalarsAreCopiedByTheDestinationType) {
  Cell src, dst, c;
  m.store_text(src, "hello");
  m.assign(dst, "S", src.get(), 1);
  EXPECT_NE(dst.get(), src.get());  // the destination keeps its own box
  m.store_text(dst, "changed");
  EXPECT_EQ(src.text_box()->text, "hello");
  m.assign(c, "C", src.get(), 1);
  EXPECT_EQ(c.text_box()->text, "h");
  m.store_text(src, "");
  m.assign(c, "C", src.get(), 1);
  EXPECT_EQ(c.text_box()->text, " ");
  Cell empty, n;
  EXPECT_EQ(error_of(n, "E", empty.get()), 12);
  EXPECT_EQ(error_of(n, "E", src.get()), 6);
  for (Cell* x : {&src, &dst, &c}) m.clear(*x);
}

// The empty destination is first made as a 2x2 array, then each of its four elements gets its own
// copy. Once an element of the source is cleared, the copy fails with 12.
TEST_F(Assignment, StaticArraysAreCopiedElementByElement) {
  Cell src, dst;
  m.set(src, m.objects().new_shaped("TS2,2E"));
  auto* a = static_cast<ArrayObj*>(src.get());
  for (int i = 0; i < 4; ++i) m.store_int(a->elements[i], i + 1);
  m.assign(dst, "TS2,2E", src.get(), 1);  // an empty destination gets its shape first
  auto* b = static_cast<ArrayObj*>(dst.get());
  ASSERT_NE(b, a);
  ASSERT_EQ(b->count, 4);
  m.store_int(b->elements[3], 40);
  EXPECT_EQ(a->elements[3].int_box()->value, 4);
  EXPECT_EQ(b->elements[2].int_box()->value, 3);
  m.clear(a->elements[1]);
  EXPECT_EQ(error_of(dst, "TS2,2E", src.get()), 12);
  m.clear(src);
  m.clear(dst);
}

// A static structure is copied with a fresh array for its vector field. The "(D" type makes the
// destination refer to the source object itself.
TEST_F(Assignment, StaticStructuresAreCopiedFieldByFieldAndDynamicOnesShared) {
  Cell src, dst, shared;
  m.set(src, m.objects().new_shaped("(SSVS2E)"));
  auto* a = static_cast<FieldBlock*>(src.get());
  m.store_text(a->fields[0], "name");
  auto* v = static_cast<ArrayObj*>(a->fields[1].get());
  m.store_int(v->elements[0], 1);
  m.store_int(v->elements[1], 2);
  m.assign(dst, "(SSVS2E)", src.get(), 1);
  auto* b = static_cast<FieldBlock*>(dst.get());
  ASSERT_NE(b, a);
  EXPECT_EQ(b->fields[0].text_box()->text, "name");
  EXPECT_NE(b->fields[1].get(), a->fields[1].get());
  EXPECT_EQ(static_cast<ArrayObj*>(b->fields[1].get())->elements[1].int_box()->value, 2);
  m.assign(shared, "(DSVS2E)", src.get(), 1);
  EXPECT_EQ(shared.get(), src.get());
  for (Cell* x : {&src, &dst, &shared}) m.clear(*x);
}

}  // namespace
}  // namespace ormel
