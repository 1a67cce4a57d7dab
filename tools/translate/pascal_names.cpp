/*
 * Builds, once on first use, the lower-case names that a user's Pascal name must avoid and the
 * patterns that a string literal is split at. The reserved list joins Pascal words, system names
 * and the fixed generated names, each also in the form the English rewriting gives it. A user name
 * ending in '_' and digits gets a '_V' suffix before the scope makes it unique.
 */
#include "tools/translate/pascal_names.h"

#include <algorithm>
#include <set>

#include "editor/conversion/english_names.h"
#include "executer/compiler/keywords.h"
#include "tools/translate/pascal_texts.h"

namespace ormel::translate {

namespace {

// All entries are lower case; an entry listed twice is merged by the set in make_reserved.
constexpr std::string_view kPascalWords[] = {
    // Reserved words and modifiers of Free Pascal (objfpc mode).
    "absolute", "abstract", "alias", "and", "array", "as", "asm", "assembler", "begin", "break",
    "case", "cdecl", "class", "const", "constructor", "continue", "cppdecl", "default",
    "destructor", "dispose", "div", "do", "downto", "else", "end", "except", "exit", "export",
    "exports", "external", "false", "far", "file", "finalization", "finally", "for", "forward",
    "function", "generic", "goto", "if", "implementation", "in", "index", "inherited",
    "initialization", "inline", "interface", "is", "label", "library", "local", "message", "mod",
    "name", "near", "new", "nil", "nostackframe", "not", "object", "of", "oldfpccall", "on",
    "operator", "or", "otherwise", "out", "override", "packed", "pascal", "private", "procedure",
    "program", "property", "protected", "public", "published", "raise", "read", "record",
    "register", "reintroduce", "repeat", "resourcestring", "result", "safecall", "self", "set",
    "shl", "shr", "softfloat", "specialize", "stdcall", "string", "then", "threadvar", "to", "true",
    "try", "type", "unit", "until", "uses", "var", "virtual", "while", "with", "write", "xor",
    // System names the generated program uses.
    "longint", "integer", "boolean", "char", "ansistring", "shortstring", "byte", "word",
    "longword", "int64", "qword", "cardinal", "real", "double", "single", "extended", "pointer",
    "text", "input", "output", "stderr", "stdout", "ord", "chr", "length", "copy", "pos", "halt",
    "flush", "allocmem", "randomize", "random", "inc", "dec", "writeln", "readln", "eof",
    "setlength", "upcase", "sizeof", "fillchar", "high", "low", "succ", "pred", "abs", "sqr",
    "assigned", "getmem", "freemem", "system", "objpas", "tobject", "exception", "pchar",
    // Fixed generated names: the program, the run-time routines and their variables.
    "mon_programme", "my_program", "profondeur", "allocation", "erreur_execution", "erreur_lecture",
    "lire_ligne", "lire_ent", "lire_bool", "lire_car", "lire_ch", "ecrire_ent", "ecrire_bool",
    "ecrire_car", "ecrire_ch", "ecrire_cst", "ecrire_fin", "comparer_ch", "ch_car", "car_ch",
    "div_ent", "mod_ent", "exp_ent", "min_ent", "max_ent", "longchaine_ch", "caract_ch",
    "aleanombre_ent", "aleachaine_ch", "trop_profond", "ou_ent",
    // The file machine.
    "fichier", "fic_initialiser", "fic_ouverts", "fic_tampon", "fic_nombre", "fic_taille_lettre",
    "fic_taille", "fic_blocs", "fic_verifier", "fic_lire", "fic_ecrire", "fic_prendre_ent",
    "fic_prendre_bool", "fic_prendre_car", "fic_prendre_ch", "fic_mettre", "fic_mettre_ent",
    "fic_mettre_bool", "fic_mettre_car", "fic_mettre_ch", "fic_ouvrir", "fic_fermer",
    "fic_avant_lecture", "fic_avant_ecriture", "fic_ecrire_bloc", "fic_finfich", "fic_alloc_bloc",
    "fic_caracteristique", "fic_entete_ent", "fic_entete_bool", "fic_entete_car", "fic_entete_ch",
    "fic_aff_entete_ent", "fic_aff_entete_bool", "fic_aff_entete_car", "fic_aff_entete_ch",
    "int64"};

// Only ASCII letters change; other bytes, including those of UTF-8 letters, are kept as they are.
std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Lower case with an upper-case first letter, the form a fixed routine name has in the program:
// 'FIC_OUVRIR' and 'fic_ouvrir' both give 'Fic_ouvrir'.
std::string capitalised_name(std::string_view s) {
  std::string out = lower(s);
  if (!out.empty() && out[0] >= 'a' && out[0] <= 'z')
    out[0] = static_cast<char>(out[0] - 'a' + 'A');
  return out;
}

// The set sorts and drops duplicates, including an English form equal to the French word, so the
// returned list is sorted with no repeats.
std::vector<std::string> make_reserved() {
  std::set<std::string> names;
  for (std::string_view w : kPascalWords) {
    names.emplace(w);
    // The English form a fixed routine name takes in the rewritten program.
    const std::string english = tesmir::conversion::english_names(
        capitalised_name(w), tesmir::conversion::TargetLanguage::Pascal);
    names.insert(lower(english));
  }
  return {names.begin(), names.end()};
}

// True when one or more trailing digits follow an underscore: 'x_12' and '_7' give true, while
// 'x12' and '12' give false, the last because no character comes before the digits.
bool ends_in_number(std::string_view name) {
  size_t digits = 0;
  while (digits < name.size() && name[name.size() - 1 - digits] >= '0' &&
         name[name.size() - 1 - digits] <= '9')
    ++digits;
  return digits > 0 && digits < name.size() && name[name.size() - 1 - digits] == '_';
}

// The patterns are the fixed '__' and the two Aff_struct spellings, then two per keyword (its
// capitalised form and its word as stored, each followed by '_'), and last the texts that the
// English rewriting replaces.
std::vector<std::string> make_patterns() {
  std::vector<std::string> patterns{"__", "Aff_struct", "AFF_STRUCT"};
  for (const Keyword& k : keyword_table()) {
    patterns.push_back(capitalised_name(k.word) + "_");
    patterns.push_back(std::string(k.word) + "_");
  }
  for (std::string_view t : pascal_texts::rewritten_texts()) patterns.emplace_back(t);
  return patterns;
}

}  // namespace

// Built on the first call; the span views a static vector, so it stays valid for the rest of the
// program's run.
std::span<const std::string> pascal_reserved_names() {
  static const std::vector<std::string> names = make_reserved();
  return names;
}

// Only the test uses the lower-case form: 'A_1' becomes a request for 'a_1_V', while 'ABC' is
// passed to the scope unchanged.
std::string add_pascal_name(NameScope& scope, std::string_view ormel_name) {
  const std::string name = lower(ormel_name);
  if (ends_in_number(name)) return scope.add(name + "_V");
  return scope.add(ormel_name);
}

std::vector<std::string> pascal_literal_pieces(std::string_view text) {
  static const std::vector<std::string> patterns = make_patterns();
  return split_at_patterns(text, patterns);
}

}  // namespace ormel::translate
