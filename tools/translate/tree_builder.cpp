/*
 * Re-reads an algorithm the compiler accepted, with the compiler's own Scanner, and builds the
 * SyntaxTree by recursive descent. The order is modules, then statements, then expressions by
 * precedence: relational below additive, below multiplicative, below factors. Types are not parsed
 * from the declarations but looked up by name in the compiled Program's tables, and each
 * expression node gets its type string as it is built. Builder keeps the current module number so
 * lookups find local names first, and it throws Untranslatable for the constructs it refuses.
 * source_comments is a separate byte scan that collects the comments with their lines.
 */
#include "tools/translate/tree_builder.h"

#include <array>

#include "executer/compiler/compile_error.h"
#include "executer/compiler/listing.h"
#include "executer/compiler/scanner.h"
#include "executer/compiler/type_strings.h"

namespace ormel::translate {

namespace {

// Result type of a machine function from its argument's type.
struct FunctionResult {
  std::string_view keyword;
  char rule;  // 'e' element, 's' same, 'E' integer, 'B' boolean
};
// standard_function looks a keyword up here after setting the default result "E", and a matching
// rule replaces that default. Rules 'e' and 's' use the first argument's type.
constexpr std::array<FunctionResult, 10> kMachineFunctions = {{
    {"VALEUR", 'e'},
    {"SUIVANT", 's'},
    {"PRECEDENT", 's'},
    {"INFO", 'e'},
    {"FG", 's'},
    {"FD", 's'},
    {"PERE", 's'},
    {"DEGRE", 'E'},
    {"PILEVIDE", 'B'},
    {"FILEVIDE", 'B'},
}};

// A type whose class is among "CS" gives "S", so a sign or an arithmetic operator on such an
// operand yields a string; any other type passes through.
std::string text_result(const std::string& type) {
  return class_in(type, "CS") ? "S" : type;
}

// Meant for one build() call: the scanner only moves forward, and module_ keeps the last module
// read.
class Builder {
 public:
  Builder(std::string_view source, const Program& program, const std::string& work_dir)
      : program_(program), listing_(work_dir), scanner_(source, listing_) {}

  SyntaxTree build() {
    SyntaxTree tree;
    // Primes the scanner so tok() holds the first token. The main algorithm comes first, then one
    // node for each ACTION or FONCTION that follows; the listing is closed once all have been
    // read.
    scanner_.next_token();
    tree.modules.push_back(module_node(0));
    while (tok() == Tok::Action || tok() == Tok::Fonction) tree.modules.push_back(module_node(1));
    listing_.close();
    return tree;
  }

 private:
  Tok tok() const { return scanner_.token(); }
  const std::string& text() const { return scanner_.text(); }
  void next() { scanner_.next_token(); }
  // Consumes the token only when it is there, so an absent closing token is tolerated.
  void skip(Tok expected) {
    if (tok() == expected) next();
  }
  std::string name() {
    std::string n = text();
    next();
    return n;
  }
  int line() const { return scanner_.logical_line(); }

  const ModuleTables& tables() const { return program_.module(module_).tables; }
  // Looks in the current module's tables, then in the main module's (number 1) when the name is
  // not local. An unknown name gives an empty type.
  std::string type_of(const std::string& n) const {
    const auto find = [&](const ModuleTables& t) -> std::string {
      for (size_t i = 0; i < t.ident_names.size(); ++i)
        if (t.ident_names[i] == n) return std::string(t.type_of(t.ident_objects[i]));
      return {};
    };
    std::string t = find(tables());
    if (t.empty() && module_ != 1) t = find(program_.module(1).tables);
    return t;
  }
  // Modules after the main one are numbered from 2 to module_count(); 0 means that no module has
  // the name.
  int module_number(const std::string& n) const {
    for (int m = 2; m <= program_.module_count(); ++m)
      if (program_.module(m).name == n) return m;
    return 0;
  }

  // kind 0 reads the main algorithm, which has no heading; any other kind reads an ACTION or
  // FONCTION heading first. module_ is set before the declarations are read, so type_of searches
  // this module's tables.
  ModuleNode module_node(int kind) {
    ModuleNode node;
    node.line = line();
    module_ = 1;
    if (kind != 0) {
      node.is_function = tok() == Tok::Fonction;
      next();
      node.name = name();
      module_ = module_number(node.name);
      node.result_type = program_.module(module_).result_type;
      // A function announced with a type but written as an action fails when it is called.
      if (!node.is_function && !node.result_type.empty()) throw Untranslatable{node.line, "ACTION"};
      if (tok() == Tok::LParen) {
        next();
        node.formals.push_back(name());
        while (tok() == Tok::Comma) {
          next();
          node.formals.push_back(name());
        }
        skip(Tok::RParen);
      }
      // The result type comes from the tables, so its words are skipped up to the end of the
      // heading.
      if (node.is_function) {
        skip(Tok::Colon);
        while (tok() != Tok::Semicolon && tok() != Tok::Soit && tok() != Tok::Debut) next();
      }
      skip(Tok::Semicolon);
    }
    if (tok() == Tok::Soit) declarations(node);
    next();  // DEBUT
    node.body = statement_list();
    node.end_line = line();
    next();  // FIN
    return node;
  }

  void declarations(ModuleNode& node) {
    next();
    for (;;) {
      std::vector<std::string> names{name()};
      while (tok() == Tok::Comma) {
        next();
        names.push_back(name());
      }
      next();  // ":" or UN
      const bool announcement = tok() == Tok::Action || tok() == Tok::Fonction;
      // The type itself comes from the tables: skip its words. The buffers of a file are
      // variables of their own.
      std::vector<std::string> buffers;
      int depth = 0;
      bool buffer = false;
      // Tokens are skipped until a ';' at parenthesis depth 0, so a ';' inside a parenthesized
      // type does not end the declaration. Identifiers after BUFFER are collected as buffer
      // variables.
      while (depth > 0 || tok() != Tok::Semicolon) {
        if (tok() == Tok::LParen) ++depth;
        if (tok() == Tok::RParen) --depth;
        if (tok() == Tok::Buffer) buffer = true;
        if (buffer && tok() == Tok::Ident) buffers.push_back(text());
        next();
      }
      // Names that announce a module are not variables, so neither they nor any buffers are added.
      if (!announcement) names.insert(names.end(), buffers.begin(), buffers.end());
      if (!announcement) {
        for (const std::string& n : names) {
          Variable v{n, type_of(n), 0};
          // A formal's position is its 1-based index in the heading: with formals (A, B),
          // declaring B gives formal 2.
          for (size_t k = 0; k < node.formals.size(); ++k)
            if (node.formals[k] == n) v.formal = static_cast<int>(k) + 1;
          node.variables.push_back(std::move(v));
        }
      }
      next();  // ";"
      // Another SOIT or a further identifier starts the next declaration; any other token ends the
      // part.
      if (tok() == Tok::Soit)
        next();
      else if (tok() != Tok::Ident)
        break;
    }
  }

  // statement adds nothing at a closing word or a ';', so empty statements between ';' are
  // allowed. The list stops at the token that closes the block, which the caller consumes.
  std::vector<Stmt> statement_list() {
    std::vector<Stmt> list;
    statement(list);
    while (tok() == Tok::Semicolon) {
      next();
      statement(list);
    }
    return list;
  }

  std::vector<Expr> argument_list() {
    std::vector<Expr> args;
    // The opening parenthesis is consumed without a check; the closing one is consumed only if
    // present.
    next();  // "("
    args.push_back(expression());
    while (tok() == Tok::Comma) {
      next();
      args.push_back(expression());
    }
    skip(Tok::RParen);
    return args;
  }

  void statement(std::vector<Stmt>& list) {
    Stmt s;
    s.line = line();
    // At the scanner's sentinel no statement is added and the scanner is forced to its end.
    if (scanner_.at_sentinel()) {
      scanner_.force_end();
      return;
    }
    switch (tok()) {
      case Tok::FinTantque:
      case Tok::Sinon:
      case Tok::FinSi:
      case Tok::Fin:
      case Tok::FinPour:
      case Tok::Semicolon:
      case Tok::End:
        return;
      case Tok::Tantque:
        next();
        s.kind = StmtKind::While;
        s.exprs.push_back(expression());
        skip(Tok::Colon);
        s.body = statement_list();
        next();  // FTQ
        break;
      case Tok::Si:
        next();
        s.kind = StmtKind::If;
        s.exprs.push_back(expression());
        skip(Tok::Colon);
        s.body = statement_list();
        if (tok() == Tok::Sinon) {
          next();
          s.has_else = true;
          s.else_body = statement_list();
        }
        next();  // FSI
        break;
      case Tok::Pour:
        next();
        s.kind = StmtKind::For;
        s.name = name();
        next();  // ":="
        s.exprs.push_back(expression());
        next();  // ","
        s.exprs.push_back(expression());
        if (tok() == Tok::Comma) {
          next();
          s.exprs.push_back(expression());
        }
        skip(Tok::Colon);
        s.body = statement_list();
        next();  // FPOUR
        break;
      case Tok::Lire:
        s.kind = StmtKind::Read;
        next();
        s.exprs = argument_list();
        break;
      case Tok::Ecrire:
        s.kind = StmtKind::Write;
        next();
        s.exprs = argument_list();
        break;
      case Tok::Appel:
        s.kind = StmtKind::Call;
        next();
        s.name = name();
        if (tok() == Tok::LParen) s.exprs = argument_list();
        break;
      case Tok::Action1:
      case Tok::Action2:
      case Tok::Action3:
      case Tok::SeqFile:
      case Tok::Ouvrir:
        s.kind = StmtKind::Machine;
        s.name = name();
        s.exprs = argument_list();
        // The second argument of AFF_STRUCT and AFF_ENTETE is a field number written as a literal.
        // It moves to s.field and is removed from exprs.
        if (s.name == "AFF_STRUCT" || s.name == "AFF_ENTETE") {
          s.field = std::stoi(s.exprs[1].text);
          s.exprs.erase(s.exprs.begin() + 1);
        }
        break;
      case Tok::AffElement: {
        // exprs: the array, the value, then the indexes.
        s.kind = StmtKind::Machine;
        s.name = name();
        next();  // "("
        s.exprs.push_back(expression());
        next();  // "["
        // For example, AFF_ELEMENT(T[I, J], V) gives exprs T, V, I, J.
        std::vector<Expr> indexes{expression()};
        while (tok() == Tok::Comma) {
          next();
          indexes.push_back(expression());
        }
        next();  // "]"
        next();  // ","
        s.exprs.push_back(expression());
        for (Expr& e : indexes) s.exprs.push_back(std::move(e));
        skip(Tok::RParen);
        break;
      }
      case Tok::Creation: {
        s.kind = StmtKind::Machine;
        s.name = name();
        next();  // "("
        // The first argument is a plain name, read as a variable so that its type is known when
        // typing the groups.
        s.exprs.push_back(variable(name()));
        next();  // ","
        next();  // "["
        for (;;) {
          // A bracketed group holds one element's field values and is typed with the element type
          // of the created object; a plain expression is one element.
          if (tok() == Tok::LBracket) {
            Expr group;
            group.kind = ExprKind::Group;
            group.type = element_type(s.exprs[0].type);
            next();
            group.args.push_back(expression());
            while (tok() == Tok::Comma) {
              next();
              group.args.push_back(expression());
            }
            next();  // "]"
            s.exprs.push_back(std::move(group));
            if (tok() != Tok::Comma) break;
            next();
            continue;
          }
          s.exprs.push_back(expression());
          // A ',' continues the element list; any other token ends it, and the closing ']' and ')'
          // follow.
          if (tok() != Tok::Comma) break;
          next();
        }
        next();  // "]"
        skip(Tok::RParen);
        break;
      }
      default:
        // Any other token starts an assignment: a name, a ':=' consumed without a check, and one
        // expression.
        s.kind = StmtKind::Assign;
        s.name = name();
        next();  // ":="
        s.exprs.push_back(expression());
        break;
    }
    list.push_back(std::move(s));
  }

  Expr variable(const std::string& n) {
    Expr e;
    e.kind = ExprKind::Variable;
    e.text = n;
    e.type = type_of(n);
    return e;
  }

  Expr expression() {
    Expr left = simple_expression();
    // An expression holds at most one relational operator: in a < b < c only a < b is read here,
    // and the second operator is left to the caller.
    if (tok() != Tok::RelOp) return left;
    std::string op = text();
    // The spellings #, #= and ^= are all stored as <>, so the emitters see one form.
    if (op == "#" || op == "#=" || op == "^=") op = "<>";
    next();
    return binary(std::move(left), op, simple_expression());
  }

  Expr simple_expression() {
    Expr left;
    // A leading sign applies to the first term only: -A + B is read as (-A) + B.
    if (tok() == Tok::AddOp) {
      Expr sign;
      sign.kind = ExprKind::Sign;
      sign.text = name();
      sign.args.push_back(term());
      sign.type = text_result(sign.args[0].type);
      left = std::move(sign);
    } else {
      left = term();
    }
    while (tok() == Tok::AddOp) {
      // ! is stored as OU, as & is stored as ET in term.
      const std::string op = text() == "!" ? "OU" : text();
      next();
      left = binary(std::move(left), op, term());
    }
    return left;
  }

  Expr term() {
    Expr left = factor();
    while (tok() == Tok::MulOp) {
      const std::string op = text() == "&" ? "ET" : text();
      next();
      left = binary(std::move(left), op, factor());
    }
    return left;
  }

  static Expr binary(Expr a, const std::string& op, Expr b) {
    Expr e;
    e.kind = ExprKind::Binary;
    e.text = op;
    const bool relational =
        op != "+" && op != "-" && op != "*" && op != "/" && op != "ET" && op != "OU";
    // Relational operators give "B"; the others take the left operand's type through text_result.
    // For example, 2 * 3 is "E", A < B is "B", and an operand of class C or S gives "S".
    e.type = relational ? "B" : text_result(a.type);
    e.args.push_back(std::move(a));
    e.args.push_back(std::move(b));
    return e;
  }

  Expr factor() {
    Expr e;
    switch (tok()) {
      case Tok::Number:
        e.kind = ExprKind::Number;
        e.type = "E";
        e.text = name();
        return e;
      case Tok::String:
        e.kind = ExprKind::String;
        e.type = "S";
        e.text = name();
        return e;
      case Tok::BoolConst:
        e.kind = ExprKind::Bool;
        e.type = "B";
        e.text = name();
        return e;
      case Tok::Nil:
        e.kind = ExprKind::Nil;
        e.type = "W";
        next();
        return e;
      case Tok::LParen: {
        next();
        Expr inner = expression();
        skip(Tok::RParen);
        return inner;
      }
      case Tok::Not:
        next();
        e.kind = ExprKind::Not;
        e.type = "B";
        e.args.push_back(factor());
        return e;
      case Tok::Ident: {
        const std::string n = name();
        // A name followed by "(" is a function call, typed with the result type of the module of
        // that name.
        if (tok() != Tok::LParen) return variable(n);
        e.kind = ExprKind::Call;
        e.text = n;
        e.type = program_.module(module_number(n)).result_type;
        e.args = argument_list();
        return e;
      }
      default:
        return standard_function();
    }
  }

  Expr standard_function() {
    Expr e;
    e.kind = ExprKind::Standard;
    e.text = name();
    const std::string& k = e.text;
    next();  // "("
    // FILS, INFOR and ELEMENT take a variable or a nested standard function as their first
    // argument, so a call such as FILS(FILS(A, 1), 2) is read in one pass.
    if (k == "FILS" || k == "INFOR" || k == "ELEMENT") {
      e.args.push_back(tok() == Tok::Ident ? variable(name()) : standard_function());
      if (k == "ELEMENT") {
        next();  // "["
        e.args.push_back(expression());
        while (tok() == Tok::Comma) {
          next();
          e.args.push_back(expression());
        }
        next();  // "]"
        // An ELEMENT result has the element type of the array, whatever the number of indexes.
        e.type = element_type(e.args[0].type);
      } else {
        next();  // ","
        e.args.push_back(expression());
        e.type = k == "FILS" ? e.args[0].type : std::string(element_type(e.args[0].type));
      }
    } else if (k == "STRUCT" || k == "ENTETE") {
      e.args.push_back(expression());
      next();  // ","
      // The field number must be a literal, because only the text of the parsed expression is
      // given to stoi.
      e.field = std::stoi(expression().text);
      if (k == "ENTETE") {
        // The letter of the characteristic, after the "*" of the file's type.
        const std::string& t = e.args[0].type;
        const size_t star = t.find('*');
        // The letter sits field places after the '*': with the '*' at index 3, field 2 reads index
        // 5. A type without '*', a field below 1 or a position past the end is not translated.
        const size_t at = star + static_cast<size_t>(e.field);
        if (star == std::string::npos || e.field < 1 || at >= t.size())
          throw Untranslatable{line(), k};
        e.type = std::string(1, t[at]);
      } else {
        const auto fields = structure_fields(e.args[0].type);
        // STRUCT takes the type of its field, counted from 1.
        e.type = std::string(fields[e.field - 1]);
      }
    } else if (k == "FINFICH" || k == "ALLOC_BLOC") {
      e.args.push_back(expression());
      e.type = k == "FINFICH" ? "B" : "E";
    } else {
      // Other keywords take one or two arguments and give "E", unless the keyword is CARACT or
      // ALEACHAINE or a kMachineFunctions rule sets another type.
      e.args.push_back(expression());
      if (tok() == Tok::Comma) {
        next();
        e.args.push_back(expression());
      }
      e.type = "E";
      if (k == "CARACT" || k == "ALEACHAINE") e.type = "S";
      for (const FunctionResult& f : kMachineFunctions) {
        if (f.keyword != k) continue;
        const std::string& t = e.args[0].type;
        e.type = f.rule == 'e'   ? std::string(element_type(t))
                 : f.rule == 's' ? t
                                 : std::string(1, f.rule);
      }
    }
    skip(Tok::RParen);
    return e;
  }

  // A reference: the Program given to the constructor must outlive the builder.
  const Program& program_;
  // Declared before scanner_ because members are built in declaration order, and the scanner's
  // constructor receives the listing.
  Listing listing_;
  Scanner scanner_;
  // Number of the module being read, 1 for the main algorithm; tables() and type_of use it.
  int module_ = 1;
};

}  // namespace

SyntaxTree build_tree(std::string_view source, const Program& program,
                      const std::string& work_dir) {
  SyntaxTree tree;
  try {
    tree = Builder(source, program, work_dir).build();
  } catch (const CompileError&) {
    throw Untranslatable{0, "?"};
  }
  // Comments are gathered by a separate pass over the raw source, independent of the scanner.
  tree.comments = source_comments(source);
  return tree;
}

std::vector<Comment> source_comments(std::string_view source) {
  std::vector<Comment> comments;
  int line = 1;
  size_t i = 0;
  // Moves one byte and counts lines: a '\n' or a lone '\r' ends a line, while '\r\n' counts once,
  // at its '\n'.
  const auto advance = [&]() {
    if (source[i] == '\n' ||
        (source[i] == '\r' && (i + 1 >= source.size() || source[i + 1] != '\n')))
      ++line;
    ++i;
  };
  while (i < source.size()) {
    const char c = source[i];
    if (c == '$') break;
    if (c == '\'') {
      advance();
      // A string ends at its closing quote or at the line end, so an unclosed quote cannot swallow
      // the rest of the file.
      while (i < source.size() && source[i] != '\'' && source[i] != '\n' && source[i] != '\r')
        advance();
      if (i < source.size()) advance();
    } else if (c == '{' || (c == '/' && i + 1 < source.size() && source[i + 1] == '*')) {
      // A comment keeps the line of its opening delimiter. A comment spanning several lines keeps
      // its '\n' bytes but loses every '\r'.
      Comment comment{line, {}};
      const bool brace = c == '{';
      advance();
      if (!brace) advance();
      while (i < source.size()) {
        if (brace && source[i] == '}') break;
        if (!brace && source[i] == '*' && i + 1 < source.size() && source[i + 1] == '/') break;
        if (source[i] != '\r') comment.text += source[i];
        advance();
      }
      // An unclosed comment runs to the end of the source and is still recorded.
      if (i < source.size()) advance();
      if (!brace && i < source.size()) advance();
      comments.push_back(std::move(comment));
    } else {
      advance();
    }
  }
  return comments;
}

}  // namespace ormel::translate
