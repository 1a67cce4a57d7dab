// Declaration sections: types as type strings, declared names, announcements of modules.
#include <algorithm>

#include "executer/compiler/parser.h"
#include "executer/compiler/type_strings.h"

namespace ormel {

namespace {

// Letter of a simple type name: ENTIER E, BOOLEEN B, CAR/CARACTERE C, CHAINE S.
char simple_letter(std::string_view word) {
  // The CH test comes first because CHAINE shares its first letter with CAR; any other word gives
  // its own first letter, and an empty word gives E.
  if (word.starts_with("CH")) return 'S';
  return word.empty() ? 'E' : word[0];
}

// Letter of a machine type name: ARB A, FILE F, LISTE L, LISTEBI D, PILE P.
char machine_letter(std::string_view word) {
  // LISTEBI is matched whole because its first letter is L, as for LISTE; an empty word gives L.
  if (word == "LISTEBI") return 'D';
  return word.empty() ? 'L' : word[0];
}

// Caps on the number of array bounds and on the tree degree; error_text appends the same 5 and 4
// to messages 29 and 30.
constexpr int kMaxBounds = 5;
constexpr int kMaxDegree = 4;

}  // namespace

// Each declaration must end in a semicolon; after it a Soit token restarts a group, an identifier
// starts the next declaration, and any other token ends the section and stays current for the
// caller.
void Parser::declaration_section() {
  accept(Tok::Soit, SyntaxError::Unexpected);
  for (;;) {
    declaration();
    accept(Tok::Semicolon, SyntaxError::SemicolonExpected);
    if (tok() == Tok::Soit)
      next();
    else if (tok() != Tok::Ident)
      break;
  }
}

// At least one name is required; the Comma accept in the loop always succeeds because the loop
// test has just seen a comma.
std::vector<std::string> Parser::identifier_list() {
  std::vector<std::string> names{accept_name(SyntaxError::WrongIdentifierInList)};
  while (tok() == Tok::Comma) {
    accept(Tok::Comma, SyntaxError::RParenExpected);
    names.push_back(accept_name(SyntaxError::WrongIdentifierInList));
  }
  return names;
}

void Parser::declaration() {
  // Reset for each declaration: machine_type sets it on Tok::Pointeur, and declare and announce
  // test it later in the same declaration.
  pointer_ = false;
  const std::vector<std::string> names = identifier_list();
  // Either a colon or Tok::Un may follow the names; whichever it is, the next() below skips it.
  if (tok() != Tok::Colon && tok() != Tok::Un) syntax(SyntaxError::ColonExpected);
  next();
  if (tok() == Tok::Action) {
    // Module announcements are allowed only while tables_.current() is 1.
    if (tables_.current() != 1) semantic(SemanticError::ModuleAnnouncedInModule);
    next();
    announce(names, false, "");
  } else if (tok() == Tok::Fonction) {
    if (tables_.current() != 1) semantic(SemanticError::ModuleAnnouncedInModule);
    next();
    accept(Tok::LParen, SyntaxError::LParenExpected);
    const std::string result = parse_type();
    accept(Tok::RParen, SyntaxError::RParenExpected);
    announce(names, true, result);
  } else {
    const std::string type = parse_type();
    const std::vector<Declared> declared = declare(names, type);
    // Files go on to file_part, which needs the Df quadruple indices that declare returns.
    if (type_class(type) == 'H') file_part(declared, type);
  }
}

// A simple type gives one letter, e.g. ENTIER gives "E"; a parenthesis or Tok::Structure gives a
// structure whose fields may be vectors, and pointer, tree, array and machine tokens go to
// machine_type.
std::string Parser::parse_type() {
  switch (tok()) {
    case Tok::SimpleType:
      next();
      return std::string(1, simple_letter(scanner_.previous_text()));
    case Tok::Fichier:
      return file_type();
    case Tok::LParen:
    case Tok::Structure:
      return structure(false);
    case Tok::Pointeur:
    case Tok::Arm:
    case Tok::Tableau:
    case Tok::MachineType:
      return machine_type();
    default:
      syntax(SyntaxError::DeclarationError);
  }
}

// The element is a simple letter, a vector field or a static structure; e.g. a file of (ENTIER,
// CHAINE) builds "H(SES)" before complete_type.
std::string Parser::file_type() {
  next();
  accept(Tok::De, SyntaxError::OfExpected);
  std::string element;
  if (tok() == Tok::SimpleType) {
    next();
    element = simple_letter(scanner_.previous_text());
  } else if (tok() == Tok::Tableau) {
    element = vector_field();
  } else {
    // A structure of blocks: static, no DYNAMIQUE.
    if (tok() == Tok::Structure) next();
    accept(Tok::LParen, SyntaxError::DeclarationError);
    element = "(S" + structure_field(false);
    while (tok() == Tok::Comma) {
      next();
      element += structure_field(false);
    }
    accept(Tok::RParen, SyntaxError::RParenExpected);
    element += ')';
  }
  return complete_type("H" + element);
}

// simple_fields limits every field to a simple type, as machine elements require; e.g. (ENTIER,
// CAR) DYNAMIQUE gives "(DEC)", and without DYNAMIQUE "(SEC)".
std::string Parser::structure(bool simple_fields) {
  if (tok() == Tok::Structure) next();
  accept(Tok::LParen, SyntaxError::Unexpected);
  std::string fields = structure_field(simple_fields);
  while (tok() == Tok::Comma) {
    next();
    fields += structure_field(simple_fields);
  }
  accept(Tok::RParen, SyntaxError::RParenExpected);
  // Only the singular makes a structure dynamic; the plural is read and ignored.
  const bool dynamic = tok() == Tok::Dynamique && text() == "DYNAMIQUE";
  if (tok() == Tok::Dynamique) next();
  return std::string("(") + (dynamic ? 'D' : 'S') + fields + ")";
}

std::string Parser::structure_field(bool simple_only) {
  // With simple_only any non-simple token fails the accept; otherwise a non-simple field must be a
  // vector.
  if (simple_only || tok() == Tok::SimpleType) {
    accept(Tok::SimpleType, SyntaxError::TypeIdentifierExpected);
    return std::string(1, simple_letter(scanner_.previous_text()));
  }
  return vector_field();
}

// Letter, S, bound, element: a V vector with bound 10 of CAR gives "VS10C". The zero test runs
// before the accept so a bound of 0 is reported as error 50.
std::string Parser::vector_field() {
  accept(Tok::Tableau, SyntaxError::DeclarationError);
  const char letter = scanner_.previous_text()[0];  // V or T, as written
  accept(Tok::LParen, SyntaxError::LParenExpected);
  if (tok() == Tok::Number && text() == "0") semantic(SemanticError::ZeroUpperBound);
  accept(Tok::Number, SyntaxError::NumberExpected);
  const std::string bound = scanner_.previous_text();
  accept(Tok::RParen, SyntaxError::RParenExpected);
  // The element type is written after DE, or left out for integers.
  char element = 'E';
  if (tok() == Tok::De) {
    next();
    accept(Tok::SimpleType, SyntaxError::TypeIdentifierExpected);
    element = simple_letter(scanner_.previous_text());
  }
  return std::string(1, letter) + "S" + bound + element;
}

std::string Parser::machine_type() {
  // The pointer prefix only sets pointer_ and leaves no mark in the type; constructors then chain
  // through DE, and a DE followed by anything else leaves the element pending.
  if (tok() == Tok::Pointeur) {
    next();
    pointer_ = true;
    accept(Tok::Vers, SyntaxError::ToExpected);
    if (tok() == Tok::Un) next();
  }
  std::string type = constructor();
  bool pending = false;
  while (tok() == Tok::De) {
    next();
    if (tok() == Tok::MachineType || tok() == Tok::Arm || tok() == Tok::Tableau) {
      type += constructor();
    } else {
      pending = true;
      break;
    }
  }
  // With no pending element, only a semicolon, a right parenthesis, Tok::Debut or Tok::Soit may
  // end the type.
  if (!pending && tok() != Tok::Semicolon && tok() != Tok::RParen && tok() != Tok::Debut &&
      tok() != Tok::Soit)
    syntax(SyntaxError::OfExpected);
  // E.g. PILE DE LISTE DE ENTIER: constructors give "P" then "L", the third DE is pending, and
  // ENTIER completes "PLE".
  if (tok() == Tok::SimpleType) {
    next();
    type += simple_letter(scanner_.previous_text());
  } else if (tok() == Tok::LParen || tok() == Tok::Structure) {
    type += structure(true);
  } else if (pending) {
    syntax(SyntaxError::TypeIdentifierExpected);
  }
  return complete_type(std::move(type));
}

std::string Parser::constructor() {
  switch (tok()) {
    // A tree passes the degree checks only with one digit from 1 to 4, giving e.g. "M3"; an array
    // gives T, then D or S, then its bounds joined by commas, e.g. bounds 3,4 with DYNAMIQUE give
    // "TD3,4".
    case Tok::MachineType:
      next();
      return std::string(1, machine_letter(scanner_.previous_text()));
    case Tok::Arm: {
      next();
      accept(Tok::LParen, SyntaxError::LParenExpected);
      if (tok() == Tok::Number) {
        if (text() == "0") semantic(SemanticError::ZeroTreeDegree);
        if (text().size() > 1 || text()[0] - '0' > kMaxDegree)
          semantic(SemanticError::SearchTreeDegreeTooLarge);
      }
      accept(Tok::Number, SyntaxError::NumberExpected);
      const std::string degree = scanner_.previous_text();
      accept(Tok::RParen, SyntaxError::RParenExpected);
      return "M" + degree;
    }
    case Tok::Tableau: {
      next();
      accept(Tok::LParen, SyntaxError::LParenExpected);
      std::string bounds;
      for (;;) {
        if (tok() == Tok::Number && text() == "0") semantic(SemanticError::ZeroUpperBound);
        accept(Tok::Number, SyntaxError::NumberExpected);
        bounds += scanner_.previous_text();
        if (tok() != Tok::Comma) break;
        next();
        bounds += ',';
      }
      accept(Tok::RParen, SyntaxError::RParenExpected);
      const bool dynamic = tok() == Tok::Dynamique;
      if (dynamic) next();
      return std::string("T") + (dynamic ? 'D' : 'S') + bounds;
    }
    default:
      syntax(SyntaxError::TypeIdentifierExpected);
  }
}

// Returns each name's object with its Df quadruple index, 0 when it is not a file.
std::vector<Parser::Declared> Parser::declare(const std::vector<std::string>& names,
                                              const std::string& type) {
  // The bounds of an array become one list of numeric constants, shared by all the names.
  int bounds_list = 0;
  int bounds = 0;
  if (class_in(type, "TV")) {
    const auto texts = bound_texts(type);
    // Six or more bounds is error 29.
    if (static_cast<int>(texts.size()) > kMaxBounds)
      semantic(SemanticError::ArrayDimensionTooLarge);
    for (std::string_view bound : texts) {
      // The first bound starts a new list and later ones are appended, so bounds_list stays 0 for
      // types without bounds.
      const Operand c{tables_.numeric_constant(bound, "E"), 1};
      if (bounds_list == 0)
        bounds_list = tables_.new_list(c);
      else
        tables_.append(bounds_list, c);
    }
    bounds = static_cast<int>(texts.size());
  }

  std::vector<Declared> declared;
  for (const std::string& name : names) {
    if (tables_.is_local_identifier(name)) semantic(SemanticError::DoubleSpecification);
    const int object = tables_.insert_identifier(name);
    const auto formal = std::find(formals_.begin(), formals_.end(), name);
    const bool is_formal = formal != formals_.end();
    int cell = 0;
    if (is_formal) {
      // Positions count from 1, and outside a function both cell and list slot are one lower: the
      // second formal of an action takes kFirstParameterCell + 1 and slot 1; in a function,
      // kFirstParameterCell + 2 and slot 2.
      const int position = static_cast<int>(formal - formals_.begin()) + 1;
      cell = kFirstParameterCell + position - (in_function_ ? 0 : 1);
      tables_.tables().list(1)[position - (in_function_ ? 0 : 1)] = ParamNode{object, 1};
    } else {
      cell = tables_.take_cell();
    }
    // A pointer declaration accepts only types of class L, M, A or D.
    if (pointer_ && !class_in(type, "LMAD")) semantic(SemanticError::PointerNotAllowed);
    tables_.set_object(object, 'L', type, cell);

    int quad = 0;
    // Dt (with the bounds list and count) and Ds are skipped for formals; Df is emitted for every
    // file and may be patched by file_part.
    if (is_static_array(type) && !is_formal) emit(OpCode::Dt, object, bounds_list, bounds);
    if (type_class(type) == 'H') quad = emit(OpCode::Df, object, 1, 0);
    if (is_static_structure(type) && !is_formal) emit(OpCode::Ds, object, 0, 0);
    declared.push_back(Declared{object, quad});
  }
  return declared;
}

void Parser::file_part(const std::vector<Declared>& files, const std::string& type) {
  // Header letters are appended to every file's type after "*", e.g. (ENTIER, CHAINE) gives "*ES";
  // each Df then gets o2 = 2 and o3 = the header string constant with f3 = 1.
  if (tok() == Tok::Func2) {  // ENTETE
    next();
    accept(Tok::LParen, SyntaxError::DeclarationError);
    std::string letters;
    accept(Tok::SimpleType, SyntaxError::TypeIdentifierExpected);
    letters += simple_letter(scanner_.previous_text());
    while (tok() == Tok::Comma) {
      next();
      accept(Tok::SimpleType, SyntaxError::TypeIdentifierExpected);
      letters += simple_letter(scanner_.previous_text());
    }
    accept(Tok::RParen, SyntaxError::RParenExpected);
    // The header belongs to every file of the list.
    for (const Declared& file : files)
      tables_.set_object(file.object, ' ', type + "*" + letters, 0);
    const int header = tables_.string_constant(letters);
    for (const Declared& file : files) {
      Quad& df = tables_.quad(file.declaration_quad);
      df.o2 = 2;
      df.o3 = header;
      df.f3 = 1;
    }
  }
  // The buffer names are declared with the file's element type.
  accept(Tok::Buffer, SyntaxError::BufferExpected);
  declare(identifier_list(), std::string(element_type(type)));
}

void Parser::announce(const std::vector<std::string>& names, bool function,
                      const std::string& result) {
  // All checks for a name come before its Module is appended, so modules stay in source order.
  for (const std::string& name : names) {
    if (tables_.is_local_identifier(name)) semantic(SemanticError::DoubleSpecification);
    if (find_module(name) != 0) semantic(SemanticError::DoubleModuleDefinition);
    // At most kMaxModules modules; one more is error 46.
    if (program_.module_count() + 1 > kMaxModules) semantic(SemanticError::TooManyModules);
    if (function && pointer_ && !class_in(result, "LMAD"))
      semantic(SemanticError::PointerNotAllowed);
    Module module;
    module.name = name;
    module.is_function = function;
    module.result_type = result;
    program_.modules.push_back(std::move(module));
  }
}

}  // namespace ormel
