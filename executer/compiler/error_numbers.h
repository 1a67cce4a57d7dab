/*
 * Each enum numbers the errors of one ErrorKind; a CompileError carries its kind with one of these
 * numbers as an int, which error_text turns back into a message and is_capacity_error into a
 * category.
 */
#pragma once
// Numbers of the compile errors, named after what they report (their texts are in
// error_texts.cpp and diagnostics.cpp). The numbers are what listings and outcome files show.

#include <cstdint>

namespace ormel {

// clang-format off
enum class LexicalError : std::uint8_t {
  // kLexical in diagnostics.cpp holds these texts at index number-1, so they must stay 1 to 8 in
  // this order.
  IdentifierTooLong = 1,
  StringTooLong = 2,
  InvalidCharacter = 3,
  EndOfFileInComment = 4,
  EndOfFileInString = 5,
  BadNumber = 6,
  LineTooLong = 7,
  LeadingUnderscore = 8,
};

enum class SyntaxError : std::uint8_t {
  // Syntax numbering starts at 0, unlike the other two kinds.
  Unexpected = 0,
  LParenExpected = 1,
  NumberExpected = 2,
  RParenExpected = 3,
  SemicolonOrEndwhileExpected = 4,
  SemicolonOrEndifExpected = 5,
  CommaExpected = 6,
  IdentifierExpected = 7,
  AssignExpected = 8,
  ColonExpected = 9,
  SemicolonOrEndExpected = 10,
  ExpressionError = 11,
  DeclarationError = 12,
  ToExpected = 13,
  ActionOrFunctionExpected = 14,
  SemicolonExpected = 15,
  WrongIdentifierInList = 16,
  LBracketExpected = 17,
  RBracketExpected = 18,
  TypeIdentifierExpected = 19,
  OfExpected = 20,
  BufferExpected = 21,
};

// Numbers 24 and 25 are not used.
enum class SemanticError : std::uint8_t {
  DoubleDeclaration = 1,
  // This, NestingTooDeep, ObjectTableFull, ListTableFull, TypePoolFull, QuadTableFull and
  // TooManyModules are the capacity errors of is_capacity_error.
  IdentifierTableFull = 2,
  UndeclaredIdentifier = 3,
  SpecificationIgnored = 4,
  DoubleSpecification = 5,
  NonBooleanExpression = 6,
  NotAList = 7,
  NestingTooDeep = 8,
  NotATree = 9,
  NotAStack = 10,
  NotAQueue = 11,
  NonIntegerIndex = 12,
  ObjectTableFull = 13,
  IncompatibleTypes = 14,
  TypeOperatorMismatch = 15,
  MisusedIdentifier = 16,
  ParametersIncompatible = 17,
  IncompatibleAssignment = 18,
  NonIntegerExpression = 19,
  IndexCountMismatch = 20,
  ParameterIncompatible = 21,
  PointerNotAllowed = 22,
  ListTableFull = 23,
  TypePoolFull = 26,
  ExpressionNotAllowed = 27,
  ParameterNotDefined = 28,
  // 29 and 30 show their limits: error_text appends 5 and 4, matching kMaxBounds and kMaxDegree.
  ArrayDimensionTooLarge = 29,
  SearchTreeDegreeTooLarge = 30,
  NotAStructure = 31,
  FieldNumberNotConstant = 32,
  QuadTableFull = 33,
  ModuleNameTaken = 34,
  DoubleModuleDefinition = 35,
  ModuleNotAnnounced = 36,
  FunctionTypeMismatch = 37,
  NoSuchFieldNumber = 38,
  NotADynamicStructure = 39,
  NotADynamicArray = 40,
  ModuleAnnouncedInModule = 41,
  ModuleNotDefined = 42,
  ParameterNotAFile = 43,
  NotAFile = 44,
  NoSuchField = 45,
  TooManyModules = 46,
  FileWithoutHeader = 47,
  NotAString = 48,
  ObjectNotADynamicArray = 49,
  // 50 and 51 are raised before the number is accepted, so a written 0 never reaches a type
  // string.
  ZeroUpperBound = 50,
  ZeroTreeDegree = 51,
  ActionInExpression = 52,
};
// clang-format on

}  // namespace ormel
