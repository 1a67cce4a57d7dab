// Machine actions (statements) and machine functions (in expressions), with their checks.
#include <array>

#include "executer/compiler/parser.h"
#include "executer/compiler/type_strings.h"

namespace ormel {

namespace {

// A row describing an action with one argument. When the argument's type class or dynamic status
// fails the check, the row's error is reported.
struct OneParameterAction {
  std::string_view keyword;
  std::string_view classes;  // accepted classes of the parameter
  bool dynamic;              // the array or structure must be dynamic
  SemanticError error;
  OpCode op;
};

// one_parameter_action searches this table with the current token's text. The class letter "("
// stands for structure types.
constexpr std::array<OneParameterAction, 11> kOneParameterActions = {{
    {"ALLOUER", "LD", false, SemanticError::NotAList, OpCode::Allouer},
    {"LIBERER", "LD", false, SemanticError::NotAList, OpCode::Liberer},
    {"CREERNOEUD", "AM", false, SemanticError::NotATree, OpCode::Creernoeud},
    {"LIBERERNOEUD", "AM", false, SemanticError::NotATree, OpCode::Liberernoeud},
    {"CREERPILE", "P", false, SemanticError::NotAStack, OpCode::Creerpile},
    {"CREERFILE", "F", false, SemanticError::NotAQueue, OpCode::Creerfile},
    {"ALLOC_TAB", "TV", true, SemanticError::NotADynamicArray, OpCode::AllocTab},
    {"LIBER_TAB", "TV", true, SemanticError::NotADynamicArray, OpCode::LiberTab},
    {"ALLOC_STRUCT", "(", true, SemanticError::NotADynamicStructure, OpCode::AllocStruct},
    {"LIBER_STRUCT", "(", true, SemanticError::NotADynamicStructure, OpCode::LiberStruct},
    {"FERMER", "H", false, SemanticError::NotAFile, OpCode::Fermer},
}};

// How the second parameter of a two-parameter action is checked.
enum class ValueRule {
  SameOrNil,        // p's own type, or NIL
  ElementOrNil,     // p's element type; NIL when the elements are machine objects (AFF_VAL)
  Element,          // p's element type
  Integer,          // type E
  ElementVariable,  // p's element type, held by a declared variable
};

// A row for an action with two arguments: the classes allowed for the first argument and the rule
// that checks the second.
struct TwoParameterAction {
  std::string_view keyword;
  std::string_view classes;
  ValueRule rule;
  OpCode op;
};

// Used by two_parameter_action, which looks a row up by the keyword text.
constexpr std::array<TwoParameterAction, 13> kTwoParameterActions = {{
    {"AFF_ADR", "L", ValueRule::SameOrNil, OpCode::AffAdr},
    {"AFF_ADRD", "D", ValueRule::SameOrNil, OpCode::AffAdrd},
    {"AFF_ADRG", "D", ValueRule::SameOrNil, OpCode::AffAdrg},
    {"AFF_FG", "A", ValueRule::SameOrNil, OpCode::AffFg},
    {"AFF_FD", "A", ValueRule::SameOrNil, OpCode::AffFd},
    {"AFF_PERE", "AM", ValueRule::SameOrNil, OpCode::AffPere},
    {"AFF_VAL", "LD", ValueRule::ElementOrNil, OpCode::AffVal},
    {"AFF_INFO", "A", ValueRule::Element, OpCode::AffInfo},
    {"AFF_DEGRE", "M", ValueRule::Integer, OpCode::AffDegre},
    {"EMPILER", "P", ValueRule::Element, OpCode::Empiler},
    {"ENFILER", "F", ValueRule::Element, OpCode::Enfiler},
    {"DEPILER", "P", ValueRule::ElementVariable, OpCode::Depiler},
    {"DEFILER", "F", ValueRule::ElementVariable, OpCode::Defiler},
}};

// Classes of the variable that each creation operation fills.
struct Creation {
  std::string_view keyword;
  std::string_view classes;
};

// Used by creation to check the class of the variable being filled. INIT_VECT and INIT_TAB accept
// the same classes.
constexpr std::array<Creation, 9> kCreations = {{
    {"CREER_LISTE", "L"},
    {"CREER_LISTEBI", "D"},
    {"CREER_ARB", "A"},
    {"CREER_ARM", "M"},
    {"CREER_PILE", "P"},
    {"CREER_FILE", "F"},
    {"INIT_VECT", "TV"},
    {"INIT_TAB", "TV"},
    {"INIT_STRUCT", "("},
}};

// Machine functions of one argument: accepted classes, result kind and type, op text.
enum class ResultType { Element, Same, Integer, Boolean };

// kind is the letter passed to temporary for the result. In the table it is 'Y' for the seven node
// and list functions and 'X' for DEGRE, PILEVIDE and FILEVIDE.
struct MachineFunction {
  std::string_view keyword;
  std::string_view classes;
  char kind;
  ResultType result;
  OpCode op;
};

// Searched by machine_function first. Any name not found here falls through to the special cases
// that follow.
constexpr std::array<MachineFunction, 10> kMachineFunctions = {{
    {"VALEUR", "LD", 'Y', ResultType::Element, OpCode::Valeur},
    {"SUIVANT", "LD", 'Y', ResultType::Same, OpCode::Suivant},
    {"PRECEDENT", "D", 'Y', ResultType::Same, OpCode::Precedent},
    {"INFO", "A", 'Y', ResultType::Element, OpCode::Info},
    {"FG", "A", 'Y', ResultType::Same, OpCode::Fg},
    {"FD", "A", 'Y', ResultType::Same, OpCode::Fd},
    {"PERE", "A", 'Y', ResultType::Same, OpCode::Pere},
    {"DEGRE", "M", 'X', ResultType::Integer, OpCode::Degre},
    {"PILEVIDE", "P", 'X', ResultType::Boolean, OpCode::Pilevide},
    {"FILEVIDE", "F", 'X', ResultType::Boolean, OpCode::Filevide},
}};

// A linear scan comparing keyword text. The cast gives the null return the entry pointer type, so
// every return statement deduces the same auto type.
template <typename Table>
const auto* find_entry(const Table& table, std::string_view keyword) {
  for (const auto& entry : table)
    if (entry.keyword == keyword) return &entry;
  return static_cast<decltype(&table[0])>(nullptr);
}

// Type of field `number` of a structure type, or of characteristic `number` of a file's header;
// empty when there is no such field.
std::string numbered_field(std::string_view type, bool structure, long long number) {
  // Structure fields are numbered from 1. For a structure with three fields, number 2 reads
  // fields[1]. Zero, negative or larger numbers return an empty string, which the callers report
  // as an error.
  if (structure) {
    const std::vector<std::string_view> fields = structure_fields(type);
    if (number < 1 || number > static_cast<long long>(fields.size())) return {};
    return std::string(fields[number - 1]);
  }
  // Each header letter is the type of one characteristic, so the returned type is a single
  // character. For example, with header letters "ES", number 2 gives "S".
  const std::string_view letters = header_letters(type);
  if (number < 1 || number > static_cast<long long>(letters.size())) return {};
  return std::string(1, letters[number - 1]);
}

}  // namespace

// The argument may be any expression. It is checked against the row's classes and, for rows marked
// dynamic, also by is_dynamic. For example, ALLOC_TAB on an array that is not dynamic reports the
// row's error.
void Parser::one_parameter_action() {
  const auto* action = find_entry(kOneParameterActions, text());
  next();
  accept(Tok::LParen, SyntaxError::LParenExpected);
  const Operand p = expression();
  const std::string t = type(p);
  if (!class_in(t, action->classes) || (action->dynamic && !is_dynamic(t))) semantic(action->error);
  accept(Tok::RParen, SyntaxError::RParenExpected);
  // The argument is passed in the third operand position, and the two unused positions get 0 with
  // flag 1.
  emit(action->op, 0, 0, p.object, 1, 1, p.flag);
}

// The first argument's class is checked before the comma. The second argument is then judged by
// the row's ValueRule against the first argument's type or its element type.
void Parser::two_parameter_action() {
  const auto* action = find_entry(kTwoParameterActions, text());
  next();
  accept(Tok::LParen, SyntaxError::LParenExpected);
  const Operand p = expression();
  const std::string tp = type(p);
  if (!class_in(tp, action->classes)) semantic(SemanticError::ParametersIncompatible);
  accept(Tok::Comma, SyntaxError::CommaExpected);
  const Operand v = expression();
  const std::string tv = type(v);
  const std::string element(element_type(tp));
  bool fits = false;
  switch (action->rule) {
    case ValueRule::SameOrNil:
      // Example: AFF_FG(a, NIL) passes through the is_nil branch. AFF_FG(a, b) needs b to have
      // exactly a's type.
      fits = tv == tp || tables_.is_nil(v);
      break;
    case ValueRule::ElementOrNil:
      // Any value typed "W" is accepted here when the element class is not one of E, B, S, C, V, T
      // or "(". The test is on the "W" type, not on is_nil.
      fits = tv == element || (tv == "W" && !class_in(element, "EBSCVT("));
      break;
    case ValueRule::Element:
      fits = tv == element;
      break;
    case ValueRule::Integer:
      fits = tv == "E";
      break;
    case ValueRule::ElementVariable:
      // Kind 'L' requires the second argument to be a declared variable, so an expression or a
      // constant with the right type is still rejected.
      fits = tv == element && kind(v) == 'L';
      break;
  }
  if (!fits) semantic(SemanticError::ParametersIncompatible);
  accept(Tok::RParen, SyntaxError::RParenExpected);
  // The first argument goes into slot 1 and the value into slot 3. Slot 2 is unused and gets 0
  // with flag 1.
  emit(action->op, p.object, 0, v.object, p.flag, 1, v.flag);
}

// Three groups are chosen by name: AFF_STRUCT and AFF_ENTETE, then LIREDIR and ECRIREDIR, then
// AFF_FILS and AFF_INFOR for everything else.
void Parser::three_parameter_action() {
  const std::string name = text();
  next();
  accept(Tok::LParen, SyntaxError::LParenExpected);
  const Operand a = expression();
  const std::string ta = type(a);
  if (name == "AFF_STRUCT" || name == "AFF_ENTETE") {
    const bool structure = name == "AFF_STRUCT";
    if (structure && type_class(ta) != '(') semantic(SemanticError::NotAStructure);
    if (!structure && type_class(ta) != 'H') semantic(SemanticError::NotAFile);
    if (!structure && !has_header(ta)) semantic(SemanticError::FileWithoutHeader);
    accept(Tok::Comma, SyntaxError::CommaExpected);
    const Operand b = expression();
    // The field number must be an integer constant, kind 'C' and type "E", so numbered_field can
    // find the field type during compilation.
    if (kind(b) != 'C' || type(b) != "E") semantic(SemanticError::FieldNumberNotConstant);
    const long long number = constant_value(b);
    const std::string field = numbered_field(ta, structure, number);
    if (field.empty()) semantic(SemanticError::NoSuchField);
    accept(Tok::Comma, SyntaxError::CommaExpected);
    const Operand c = expression();
    const std::string tc = type(c);
    // Structure fields accept a character where a string is expected and the reverse, through
    // same_or_text. Header characteristics require the exact type.
    if (structure ? !same_or_text(field, tc) : field != tc)
      semantic(SemanticError::IncompatibleAssignment);
    accept(Tok::RParen, SyntaxError::RParenExpected);
    // The field number itself goes into slot 2 as a plain integer, not as a table object.
    emit(op_code_of(name), a.object, static_cast<int>(number), c.object, a.flag, 1, c.flag);
    return;
  }
  if (name == "LIREDIR" || name == "ECRIREDIR") {
    if (type_class(ta) != 'H') semantic(SemanticError::ParameterNotAFile);
    accept(Tok::Comma, SyntaxError::CommaExpected);
    const Operand b = expression();
    // The second argument must have exactly the file's element type, and the third must be an
    // integer.
    if (type(b) != element_type(ta)) semantic(SemanticError::ParameterIncompatible);
    accept(Tok::Comma, SyntaxError::CommaExpected);
    const Operand c = expression();
    if (type(c) != "E") semantic(SemanticError::ParameterIncompatible);
    accept(Tok::RParen, SyntaxError::RParenExpected);
    emit(op_code_of(name), a.object, b.object, c.object, a.flag, b.flag, c.flag);
    return;
  }
  // AFF_FILS, AFF_INFOR: an m-ary node, a child index, a child or a value.
  if (type_class(ta) != 'M') semantic(SemanticError::ParametersIncompatible);
  accept(Tok::Comma, SyntaxError::CommaExpected);
  const Operand b = expression();
  if (type(b) != "E") semantic(SemanticError::ParametersIncompatible);
  accept(Tok::Comma, SyntaxError::CommaExpected);
  const Operand c = expression();
  const std::string tc = type(c);
  const bool fils = name == "AFF_FILS";
  // AFF_FILS needs a child of the same m-ary type, or NIL. AFF_INFOR needs exactly the node's
  // element type.
  if (fils ? !(tc == ta || tables_.is_nil(c)) : tc != element_type(ta))
    semantic(SemanticError::ParametersIncompatible);
  accept(Tok::RParen, SyntaxError::RParenExpected);
  emit(fils ? OpCode::AffFils : OpCode::AffInfor, a.object, b.object, c.object, a.flag, b.flag,
       c.flag);
}

void Parser::aff_element() {
  next();
  accept(Tok::LParen, SyntaxError::LParenExpected);
  // Unlike ELEMENT's, this array is an ordinary argument: any expression, checked by its class.
  const Operand a = expression();
  const std::string ta = type(a);
  if (!class_in(ta, "TV")) semantic(SemanticError::ParametersIncompatible);
  accept(Tok::LBracket, SyntaxError::LBracketExpected);
  // false skips the integer check on the indexes, unlike ELEMENT, which passes true.
  const auto [list, count] = index_list(false);
  // The number of indexes must equal the number of bounds. For example, a two-bound array written
  // with [i] is rejected.
  if (count != bound_count(ta)) semantic(SemanticError::IndexCountMismatch);
  accept(Tok::Comma, SyntaxError::CommaExpected);
  const Operand v = expression();
  const std::string element(element_type(ta));
  const bool fits =
      same_or_text(element, type(v)) || (tables_.is_nil(v) && class_in(element, "ADFPLM"));
  if (!fits) semantic(SemanticError::ParametersIncompatible);
  accept(Tok::RParen, SyntaxError::RParenExpected);
  emit(OpCode::AffElement, a.object, list, v.object, a.flag, 1, v.flag);
}

// Both arguments must be plain names, not expressions. The variable's type must equal the file's
// element type.
void Parser::sequential_file_action() {
  const std::string name = text();
  next();
  accept(Tok::LParen, SyntaxError::LParenExpected);
  const Operand f = name_operand(accept_name(SyntaxError::IdentifierExpected));
  const std::string tf = type(f);
  if (type_class(tf) != 'H') semantic(SemanticError::ParametersIncompatible);
  accept(Tok::Comma, SyntaxError::CommaExpected);
  const Operand v = name_operand(accept_name(SyntaxError::IdentifierExpected));
  if (type(v) != element_type(tf)) semantic(SemanticError::ParameterIncompatible);
  accept(Tok::RParen, SyntaxError::RParenExpected);
  // The file is passed in slot 1 and the variable in slot 2. Slot 3 is unused, with flag 1.
  emit(op_code_of(name), f.object, v.object, 0, f.flag, v.flag, 1);
}

// Takes a file, a name of class C or S, and a mode expression. The mode passes only if its last
// token's text is "N" or "A".
void Parser::open_file() {
  next();
  accept(Tok::LParen, SyntaxError::LParenExpected);
  const Operand f = expression();
  if (type_class(type(f)) != 'H') semantic(SemanticError::ParameterNotAFile);
  accept(Tok::Comma, SyntaxError::CommaExpected);
  const Operand n = expression();
  if (!class_in(type(n), "CS")) semantic(SemanticError::ParameterIncompatible);
  accept(Tok::Comma, SyntaxError::CommaExpected);
  const Operand m = expression();
  // The mode is read from the last token of the expression: 'N' (new) or 'A' (existing).
  if (scanner_.previous_text() != "N" && scanner_.previous_text() != "A")
    semantic(SemanticError::ParameterIncompatible);
  accept(Tok::RParen, SyntaxError::RParenExpected);
  emit(OpCode::Ouvrir, f.object, n.object, m.object, f.flag, n.flag, m.flag);
}

// The target must be a name of the classes given in kCreations. The values follow inside "[ ]",
// and all of them go into one list.
void Parser::creation() {
  const std::string name = text();
  const auto* creation = find_entry(kCreations, name);
  next();
  accept(Tok::LParen, SyntaxError::LParenExpected);
  const Operand x = name_operand(accept_name(SyntaxError::IdentifierExpected));
  const std::string tx = type(x);
  if (!class_in(tx, creation->classes)) semantic(SemanticError::ParametersIncompatible);
  accept(Tok::Comma, SyntaxError::CommaExpected);
  accept(Tok::LBracket, SyntaxError::LBracketExpected);

  int list = 0, count = 0;
  // The first value creates the list and later values are appended to it. list stays 0 only until
  // then. An empty "[]" fails earlier, because expression rejects "]".
  const auto add = [&](Operand value) {
    if (list == 0)
      list = tables_.new_list(value);
    else
      tables_.append(list, value);
  };
  // Values checked one by one against the fields of a structure type; returns whether every
  // field received one.
  const auto field_values = [&](std::string_view structure_type) {
    // k counts the values read so far. One value more than the number of fields reports
    // NoSuchFieldNumber. The result is true only when the counts match, so three fields with "1,
    // 2" gives false.
    const std::vector<std::string_view> fields = structure_fields(structure_type);
    for (size_t k = 0;; ++k) {
      if (k >= fields.size()) semantic(SemanticError::NoSuchFieldNumber);
      const Operand value = expression();
      if (!same_or_text(fields[k], type(value))) semantic(SemanticError::ParametersIncompatible);
      add(value);
      if (tok() != Tok::Comma) return k + 1 == fields.size();
      next();
    }
  };

  if (name == "INIT_STRUCT") {
    // For INIT_STRUCT, count is the number of values actually stored in the list.
    field_values(tx);
    count = static_cast<int>(tables_.tables().list(list).size());
  } else {
    const std::string element(element_type(tx));
    for (;;) {
      if (tok() == Tok::LBracket) {
        // A group: the field values of one structure element.
        if (type_class(element) != '(') semantic(SemanticError::ParametersIncompatible);
        next();
        // The run takes one value per field from a group: a short group would shift the rest.
        if (!field_values(element)) semantic(SemanticError::ParametersIncompatible);
        accept(Tok::RBracket, SyntaxError::RBracketExpected);
      } else {
        const Operand value = expression();
        if (!same_or_text(element, type(value))) semantic(SemanticError::ParametersIncompatible);
        add(value);
      }
      // count counts elements, not values. For an array of two-field structures filled with
      // [[1,"a"],[2,"b"]], the list holds 4 values and count is 2.
      ++count;
      if (tok() != Tok::Comma) break;
      next();
    }
  }
  // This closes the value list. The ")" that closes the call must follow it.
  accept(Tok::RBracket, SyntaxError::RBracketExpected);
  accept(Tok::RParen, SyntaxError::RParenExpected);
  // The variable, the value list and the element count are emitted together.
  emit(op_code_of(name), x.object, list, count, x.flag);
}

// The caller has already consumed "[". This reads comma-separated expressions into one list,
// consumes "]", and returns the list together with the number of indexes.
std::pair<int, int> Parser::index_list(bool integer_indexes) {
  int list = 0, count = 0;
  for (;;) {
    const Operand index = expression();
    if (integer_indexes && type(index) != "E") semantic(SemanticError::NonIntegerIndex);
    if (list == 0)
      list = tables_.new_list(index);
    else
      tables_.append(list, index);
    ++count;
    if (tok() != Tok::Comma) break;
    next();
  }
  accept(Tok::RBracket, SyntaxError::RBracketExpected);
  return {list, count};
}

// The caller consumes the parentheses. A name matched in kMachineFunctions is handled generically,
// and the other names are checked one by one below.
Operand Parser::machine_function(const std::string& name) {
  if (const auto* function = find_entry(kMachineFunctions, name)) {
    const Operand p = expression();
    const std::string t = type(p);
    if (!class_in(t, function->classes)) semantic(SemanticError::ParameterIncompatible);
    std::string result;
    switch (function->result) {
      case ResultType::Element:
        result = element_type(t);
        break;
      case ResultType::Same:
        result = t;
        break;
      case ResultType::Integer:
        result = "E";
        break;
      case ResultType::Boolean:
        result = "B";
        break;
    }
    // The row's kind becomes the temporary's letter, and its result rule sets the type. For
    // example, VALEUR on a list gives the list's element type.
    const Operand r = temporary(function->kind, result);
    emit(function->op, p.object, 0, r.object, p.flag);
    return r;
  }
  if (name == "FILS" || name == "INFOR") {
    const Operand node = access_argument();
    const std::string t = type(node);
    if (type_class(t) != 'M') semantic(SemanticError::ParameterIncompatible);
    accept(Tok::Comma, SyntaxError::CommaExpected);
    const Operand index = expression();
    const bool fils = name == "FILS";
    // FILS gives a node of the same m-ary type, and INFOR gives the element type. Both results use
    // kind 'Y'.
    const Operand r = temporary('Y', fils ? t : std::string(element_type(t)));
    emit(fils ? OpCode::Fils : OpCode::Infor, node.object, index.object, r.object, node.flag,
         index.flag);
    return r;
  }
  if (name == "ELEMENT") {
    const Operand array = access_argument();
    const std::string t = type(array);
    if (!class_in(t, "TV")) semantic(SemanticError::ParameterIncompatible);
    accept(Tok::LBracket, SyntaxError::LBracketExpected);
    // Unlike AFF_ELEMENT, the indexes here must be integers, and their number must equal the
    // array's bound count.
    const auto [list, count] = index_list(true);
    if (count != bound_count(t)) semantic(SemanticError::IndexCountMismatch);
    const Operand r = temporary('Y', element_type(t));
    emit(OpCode::Element, array.object, list, r.object, array.flag, array.flag);
    return r;
  }
  // STRUCT reports a missing field as NoSuchFieldNumber, while ENTETE reports it as NoSuchField.
  // The field number must again be an integer constant.
  if (name == "STRUCT" || name == "ENTETE") {
    const bool structure = name == "STRUCT";
    const Operand s = expression();
    const std::string t = type(s);
    if (structure && type_class(t) != '(') semantic(SemanticError::NotAStructure);
    if (!structure && type_class(t) != 'H') semantic(SemanticError::NotAFile);
    if (!structure && !has_header(t)) semantic(SemanticError::FileWithoutHeader);
    accept(Tok::Comma, SyntaxError::CommaExpected);
    const Operand k = expression();
    if (kind(k) != 'C' || type(k) != "E") semantic(SemanticError::FieldNumberNotConstant);
    const long long number = constant_value(k);
    const std::string field = numbered_field(t, structure, number);
    if (field.empty())
      semantic(structure ? SemanticError::NoSuchFieldNumber : SemanticError::NoSuchField);
    const Operand r = temporary('Y', field);
    emit(op_code_of(name), s.object, static_cast<int>(number), r.object, s.flag);
    return r;
  }
  // FINFICH, ALLOC_BLOC: a file variable.
  const Operand f = name_operand(accept_name(SyntaxError::IdentifierExpected));
  if (type_class(type(f)) != 'H') semantic(SemanticError::NotAFile);
  const bool end = name == "FINFICH";
  // FINFICH gives a boolean result and ALLOC_BLOC an integer.
  const Operand r = temporary('X', end ? "B" : "E");
  emit(end ? OpCode::Finfich : OpCode::AllocBloc, f.object, 0, r.object, f.flag);
  return r;
}

}  // namespace ormel
