#pragma once
// What the C and Pascal emitters share: the shapes of the Ormel types, the table of operations
// on linked machines, the type descriptions of the "Implementation" comments, and the modules
// that can call themselves.

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/language.h"
#include "executer/compiler/type_strings.h"
#include "tools/translate/syntax_tree.h"

namespace ormel::translate {

enum class Shape {
  Integer,
  Boolean,
  Character,
  String,
  Array,
  Structure,
  List,
  BiList,
  Tree,
  MaryTree,
  Stack,
  Queue,
  Nil,
  File
};

// Machines whose objects are cells or nodes reached through links.
bool is_linked(Shape s);

// The operations on a linked machine: what each does with which field of the cell or node.
enum class LinkOp { Allocate, Release, Set, Get };
struct LinkOperation {
  std::string_view keyword;
  std::string_view routine;
  LinkOp op;
  std::string_view field;
  char value;               // 'e' the element, 's' a link of the machine's own type, 'E' integer
  std::string_view shapes;  // 'L' list, 'D' bidirectional list, 'A' binary, 'M' m-ary tree
  bool indexed = false;     // a child or a value of an m-ary node, by its index
};
std::span<const LinkOperation> link_operations();
const LinkOperation* link_operation(std::string_view keyword, char machine);

// Run-time errors of the executer used by the type routines.
namespace run_errors {
inline constexpr int kNilParameter = 1;
inline constexpr int kEmptyStack = 2;
inline constexpr int kEmptyQueue = 3;
inline constexpr int kChildIndex = 4;
inline constexpr int kArrayIndex = 5;
inline constexpr int kTypeMismatch = 6;
inline constexpr int kArgumentCount = 8;
inline constexpr int kNoValue = 12;
inline constexpr int kQueueNotCreated = 13;
inline constexpr int kArrayNotAllocated = 14;
inline constexpr int kStructureNotAllocated = 15;
inline constexpr int kReleased = 21;
}  // namespace run_errors

// The warning of a search tree's creation that meets a value already in the tree.
inline constexpr tesmir::Text3 kDuplicate{"Rencontre d'un double", "Meet of a double",
                                          "لقاء مزدوج"};

// The name of a construct the translator refuses, from its type string.
std::string construct_of(std::string_view type);

// An expression without the parentheses that enclose it whole.
std::string bare(const std::string& text);

// The French description of a type, in the words the editor's English rewriting knows.
std::string describe_type(std::string_view type);

// The modules an expression or a list of statements calls, added to `out`.
void collect_calls(const Expr& e, std::set<std::string>& out);
void collect_calls(const std::vector<Stmt>& list, std::set<std::string>& out);

// Modules that can call themselves, directly or through others.
std::set<std::string> recursive_modules(const SyntaxTree& tree);

// A search tree of the executer holds a structure variable's own fields, not a copy: whether a
// structure variable given to the creation `s` in `here` may change afterwards, which a
// translation that copies cannot follow.
bool tree_items_may_change(const SyntaxTree& tree, const ModuleNode& here, const Stmt& s);

// The executer computes each operand that is not a name, a constant or a call into a temporary
// of its own, left to right: a call further right cannot change it.
bool computed_apart(const Expr& e);

// Operands written in order, ends[i] the count of statements hoisted before the statement once
// operand i is written (calls run there). The operands that a later operand's calls could
// change, last first: each must be computed at ends[i] among the hoisted statements.
std::vector<size_t> operands_to_settle(std::span<const Expr* const> operands,
                                       std::span<const size_t> ends);

}  // namespace ormel::translate
