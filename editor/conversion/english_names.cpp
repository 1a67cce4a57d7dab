/*
 * Rewrites a generated Pascal or C program from French to English names with one long sequence of
 * plain substring replacements over the whole text. The steps run in order: generated routine
 * prefixes built from the keyword table, the translators' banners, the target's table of comments
 * and messages, the type descriptions inside implementation blocks, and last the field names. Each
 * step works on what the earlier ones left, so a text produced by one step can be matched again by
 * a later key, and moving a step changes the result. replace_all() is the shared tool for every
 * step, and no state is kept between calls.
 */
#include "editor/conversion/english_names.h"

#include <algorithm>
#include <array>

#include "common/keyword_table.h"

namespace tesmir::conversion {

namespace {

// A French text and the English text that replaces it, both views of string literals so that the
// tables can be constexpr.
struct Pair {
  std::string_view french, english;
};

// The banners of the two translators. Their credit lines have no pair: the translators are
// programs of their own and write none.
constexpr std::array<Pair, 2> kHeaders = {{
    {"/**       C o n v e r s i o n   Ormel vers C (Standard)        **/",
     "/**       T r a n s l a t i o n   Ormel to C (Standard)        **/"},
    {"/**       C o n v e r s i o n  Ormel vers PASCAL (Standard)    **/",
     "/**       T r a n s l a t i o n   Ormel to PASCAL (Standard)   **/"},
}};

// Pairs act on each other's output, in table order (FICHIER gives FILE, then FILE DE gives
// QUEUE OF); they are kept as the translators expect them.
constexpr std::array<Pair, 22> kTypeDescriptions = {{
    {"FICHIER", "FILE"},
    {"STRUCTURE", "STRUCTURE"},
    {"LISTE DE", "LIST Of"},
    {"LISTES DE", "LISTS OF"},
    {"FILE DE", "QUEUE OF"},
    {"FILES DE", "QUEUES OF"},
    {"PILE DE", "STACK OF"},
    {"PILES DE", "STACKS OF"},
    {"LISTE BIDIRECTIONNELLE DE", "BIDIRECTIONAL LIST OF"},
    {"LISTES BIDIRECTIONNELLES DE", "BIDIRECTIONAL LISTS OF"},
    {"ARBRE BINAIRE DE", "BINARY SERACH TREE OF"},
    {"ARBRES BINAIRES DE", "BINARY SERACH TREES OF"},
    {"ARBRE M-AIRE DE", "M-ARY SEARCH TREE OF"},
    {"ARBRES M-AIRES DE", "M-ARY SEARCH TREES OF"},
    {"TABLEAU DE", "ARRAY OF"},
    {"TABLEAUX DE", "ARRAYS OF"},
    {"ENTIERS", "INTEGERS"},
    {"CHAINES DE CARACTERES", "STRINGS"},
    {"CARACTERES", "CHARARCTERS"},
    {"BOOLEENS", "BOOLEANS"},
    {"STRUCTURES", "STRUCTURES"},
    {"TABLEAUX", "ARRAYS"},
}};

// Used only when the target is Pascal. Each pair replaces every occurrence of its key, in table
// order, with collapse on. Keys are matched anywhere in the text, not only inside comments. This
// includes string literals, as with the message texts near the end of the table.
constexpr std::array<Pair, 66> kPascalComments = {{
    {"{ Fichiers }", " { Files }"},
    {"{ Definition de la structure du bloc du fichier }", "{ Type of file block structure }"},
    {"{ Definition du bloc du fichier }", "{ Type of File data block }"},
    {"{ Definition du bloc d'entete }", "{ Type of file feature block }"},
    {"{ Declaration du buffer de l'en-tete }", "{ Declaration of header block }"},
    {"{ Operations sur les fichiers }", "{ Operations on files }"},
    {"{ Structures }", "{ Structures }"},
    {"{ Structures dynamiques }", "{ Dynamic structures }"},
    {"{ Tableaux }", "{ Arrays }"},
    {"{ Tableaux dynamiques }", "{ Dynamic arrays }"},
    {"{ Listes lineaires chainees }", "{ Linked lists }"},
    {"{ Listes bidirectionnelles  }", "{ Bidirectional linked lists }"},
    {"{ Files d'attente }", "{ Queues }"},
    {"{ Piles }", "{ Stacks }"},
    {"{ Arbres de recherche binaire }", "{ Binary search trees }"},
    {"{ Arbres de recherche m-aire }", "{ M-ary search trees }"},
    {"{ Initialisation d'une structure }", "{ Initializing a structure }"},
    {"{ Initialisation d'une structure dynamique }", "{ Initializing a dynamin structure }"},
    {"{ Initialisation d'un tableau }", "{ Initializing an array }"},
    {"{ Initialisation d'un tableau dynamique }", "{ Initializing a dynamic array }"},
    {"{ Creation d'une pile }", "{ Creating a stack }"},
    {"{ Creation d'une file d'attente }", "{ Creating a queue }"},
    {"{ Creation d'une liste }", "{ creating a linked list }"},
    {"{ Creation d'une liste bidirectionnelle }", "{ creating a bidirectional linked list }"},
    {"{ Creation d'un arbre de recherche binaire }", "{ creating a binary search tree }"},
    {"{ Creation d'un arbre de recherche m-aire }", "{ creating a M-ary search tree }"},
    {"{ Premiere Donnee }", "{ First data }"},
    {"{ Recherche de la donnee dans l'arbre }", "{ Searching for a data in the tree }"},
    {"{ Recherche dans le noeud }", "{ Searching inside the node }"},
    {"{ Partie declaration de variables }", "{ Declaration part of variables }"},
    {"{ Creation de la racine }", "{ Creation of the root }"},
    {"{ type du champ 'Adresse'  }", "{ Type of field 'Address' }"},
    {"{ type quelconque }", "{ Any type }"},
    {"{ Traitement des fichiers ouverts }", "{ Managing open files }"},
    {"{ Utilisation probable }", "{ Likely use }"},
    {"{ Variable de controle }", "{ Control variable }"},
    {"{ Types des champs du bloc}", "{ Types of block fields }"},
    {"{ Types des champs de l'en-tete}", "{ Types of header fields }"},
    {"{ Manipulation de la structure }", "{ Managing the structure }"},
    {"{ Manipulation de la structure (Buffer) }", "{ Managing the structure (Buffer) }"},
    {"{ Types des champs du bloc}", "{ Types of block fields }"},
    {"{ Fonctions standards }", "{ Standard functions }"},
    {"{ Macro operations }", "{ High level operations }"},
    {"{Corps du programme principal }", "{ Body of main program }"},
    {"{ Variables locales }", "{ Local variables }"},
    {"{ Files d'attente }", "{ Queues }"},
    {"{ Piles }", "{ Stacks} "},
    {"{ Prototypes des procedures et/ou fonctions }", "{ Procedure and/or function prototypes }"},
    {"/* Affectation globale de structure */", "/* Global assignment of structure */"},
    {"/* Affectation globale de vecteur */", "/* Global assignment of array */"},
    {"{ Ouvrir ou Re ouvrir le fichier }", "{ Open or re open the file }"},
    {"{ Position courante }", "{ Current position }"},
    {"{ Derniere position }", "{ Last position }"},
    {"{ Fin du fichier }", "{ End of file }"},
    {"{ Ignorer l'en_tete }", "{ Ignore the header }"},
    {"{ Le fichier est non ouvert }", "{ The file is not open }"},
    {"{ Ya-til un fichier ouvert avec le meme nom ? }",
     "{ Is there a file open with the same name? }"},
    {"{ Si Oui, le Re ouvrir a la position sauvegardee }",
     "{ If yes, open it again at the saved position }"},
    {"{ Sauvegarder la position courante du fichier ouvert et le fermer }",
     "{ Save the current position of the file and close it }"},
    {"{ Corps du module }", "{ Body of function }"},
    {"{ Pour les variables temporaires }", "{ For temporary variables }"},
    {"{ Fonction interne }", "{ Internal function }"},
    {"Un double existe", "A double exists"},
    {"File d'attente vide", "Queue is empty"},
    {"Pile vide", "Stack is empty"},
    {"PROGRAM Mon_programme", "PROGRAM My_program"},
}};

// Used only when the target is C, in the same way as the Pascal table. Entries written in both
// comment styles appear in both tables, because only one table is applied for each target.
constexpr std::array<Pair, 60> kCComments = {{
    {"/** Fichiers **/", " /** Files **/"},
    {"/** Type du bloc de donnees du fichier **/", "/** Type of file data block **/"},
    {"/** Type de la structure du bloc de donnees du fichier **/",
     "/** Type of File data block structure **/"},
    {"/** Type du bloc des caracteristiques du fichier **/",
     "/** Type of block of file features **/"},
    {"/** Declaration du buffer de l'en-tete **/", "/** Declaration of header block **/"},
    {"/** Operations sur les fichiers **/", "/** Operations on files **/"},
    {"/** Machine abstaite sur les fichiers **/", "/** Abstract machine on files **/"},
    {"/** Structures statiques **/", "/** Structures **/"},
    {"/** Structures dynamiques **/", "/** Dynamic structures **/"},
    {"/** Tableaux **/", "/** Arrays **/"},
    {"/** Tableaux dynamiques **/", "/** Dynamic arrays **/"},
    {"/** Listes lineaires chainees **/", "/** Linked lists **/"},
    {"/** Listes bidirectionnelles **/", "/** Bidirectional linked lists **/"},
    {"/** Arbres de recherche binaire **/", "/** Binary search trees **/"},
    {"/** Arbres de recherche m-aire **/", "/** M-ary search trees **/"},
    {"/** Initialisation d'une structure **/", "/** Initializing a structure **/"},
    {"/** Initialisation d'une structure dynamique **/",
     "/** Initializing a dynamin structure **/"},
    {"/** Initialisation d'un tableau **/", "/** Initializing an array **/"},
    {"/** Initialisation d'un tableau dynamique **/", "/** Initializing a dynamic array **/"},
    {"/** Creation d'une pile **/", "/** Creating a stack **/"},
    {"/** Creation d'une file d'attente **/ ", "/** Creating a queue **/"},
    {"/** Creation d'une liste **/", "/** creating a linked list **/"},
    {"/** Creation d'une liste bidirectionnelle **/",
     "/** creating a bidirectional linked list **/"},
    {"/** Creation d'un arbre de recherche binaire **/", "/** creating a binary search tree **/"},
    {"/** Creation d'un arbre de recherche m-aire **/", "/** creating a M-ary search tree **/"},
    {"/** Premiere Donnee **/", "/** First data **/"},
    {"/** Recherche de la donnee dans L'arbre **/", "/** Searching for a data in the tree **/"},
    {"/** Recherche dans le noeud **/", "/** Searching inside the node **/"},
    {"/** Pour les variables temporaires **/", "/** For temporary variables **/"},
    {"/** Variable de controle **/", "/** Control variable **/"},
    {"/** Types des champs du bloc **/", "/** Types of block fields **/"},
    {"/** Types des champs de l'en-tete */", "/** Types of header fields **/"},
    {"/** Manipulation de la structure **/", "/** Managing the structure **/"},
    {"/** Types des champs du bloc **/", "/** Types of block fields **/"},
    {"/** Fonctions standards **/", "/** Standard functions **/"},
    {"/** Macro operations **/", "/** High level operations **/"},
    {"/** Variables du programme principal **/", "/** Variables of main program **/"},
    {"/** Variables locales **/", "/** Local variables **/"},
    {"/** Files d'attente **/", "/** Queues **/"},
    {"/** Piles **/", "/** Stacks**/ "},
    {"/** Prototypes des fonctions **/", "/** Function prototypes **/"},
    {"/* Affectation globale de structure */", "/* Global assignment of structure */"},
    {"/* Affectation globale de vecteur */", "/* Global assignment of array */"},
    {"/* Traitement des fichiers ouverts */", "/* Managing open files */"},
    {"/* Teste si un fichier est ouvert */", "/* Test if a file is open */"},
    {"/* Ajouter un fichier ouvert */", "/* Add an open file */"},
    {"/* Le fichier est deja ouvert */", "/* The file is already open */"},
    {"/* Supprimer un fichier ouvert et rendre son nom*/",
     "/* Delete an open file and return its name */"},
    {"/* Le fichier est non ouvert */", "/* The file is not open */"},
    {"/* Ya-til un fichier ouvert avec le meme nom ?  */",
     "/* Is there a file open with the same name? */"},
    {"/* Si Oui, le Reouvrir a la position sauvegardee */",
     "/* If yes, open it again at the saved position */"},
    {"/** Corps du module **/", "/** Body of function **/"},
    {"// ** Fonction interne", "// ** Internal function"},
    {"// ** Utilisee dans les FOR quand le pas n'est pas une constante",
     "// ** Used in the For when the step is not a constant"},
    {"Un double existe", "A double exists"},
    {"File d'attente vide", "Queue is empty"},
    {"Pile vide", "Stack is empty"},
    {"/* Fin du fichier */", "/* End of file */"},
    {"/* position a partir du debut */", "/* Position from beginning */"},
    {"/* Ignorer l'en_tete */", "/* Ignore the header */"},
}};
// Marks a description block inside a generated comment. Its type descriptions are translated in
// place, and its opening is then exchanged for `done`.
struct DescriptionBlock {
  std::string_view opening;
  std::string_view done;  // the opening once the block is rewritten, so it is not found again
};

constexpr DescriptionBlock kPascalBlock = {"{ Implementation :", "{ -Implementation- :"};
constexpr DescriptionBlock kCBlock = {"/** Implementation **\\:", "/** -Implementation- **\\:"};

// Only the ASCII letters a to z change. The bytes of accented or Arabic UTF-8 characters pass
// through unchanged.
std::string upper_ascii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

// End (one past) of the description block that starts at `start`.
std::size_t block_end(const std::string& text, std::size_t start, TargetLanguage target) {
  if (target == TargetLanguage::Pascal) {
    // 18 is the byte length of the Pascal opening, so the search for the closing brace begins just
    // after it. When no brace follows, the block runs to the end of the text.
    const std::size_t brace = text.find('}', start + 18);
    return brace == std::string::npos ? text.size() : brace + 1;
  }
  // 23 is the byte length of the C opening, so the stars inside the opening itself are skipped.
  // The end is put three bytes after the first star found, kept within the text. Example: an
  // opening at 100 and the first star after it at 150 give end 153, so the block is bytes 100 to
  // 152.
  const std::size_t star = text.find('*', start + 23);
  return star == std::string::npos ? text.size() : std::min(text.size(), star + 3);
}

void rewrite_descriptions(std::string& text, TargetLanguage target) {
  const DescriptionBlock& block = target == TargetLanguage::Pascal ? kPascalBlock : kCBlock;
  // Each pass searches again from the start of the text. The loop ends because each rewritten
  // block no longer contains the opening, since `done` does not contain it. A text with no opening
  // is returned unchanged.
  for (std::size_t start; (start = text.find(block.opening)) != std::string::npos;) {
    const std::size_t end = block_end(text, start, target);
    // The block is worked on as a copy and then put back whole, because its length can change.
    std::string part = text.substr(start, end - start);
    // Each pair replaces only its first occurrence within the block, in table order, so a later
    // pair can act on an earlier pair's English text.
    for (const Pair& p : kTypeDescriptions)
      if (const std::size_t at = part.find(p.french); at != std::string::npos)
        part.replace(at, p.french.size(), p.english);
    // The opening is always at offset 0 of the block. This is what moves the search at the top of
    // the loop on to the next block.
    part.replace(0, block.opening.size(), block.done);
    text.replace(start, end - start, part);
  }
}

}  // namespace

void replace_all(std::string& text, std::string_view from, std::string_view to, bool collapse) {
  // An empty key matches at every position. With an empty `to`, the position would never advance.
  if (from.empty()) return;
  for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos;) {
    text.replace(pos, from.size(), to);
    // The search resumes after the inserted text, so a `to` that contains `from` is not replaced
    // again. Example: from "ab" and to "xab" turn "abab" into "xabxab" after exactly two
    // replacements, with pos going 0, 3, 6.
    pos += to.size();
    // The erased "__" is searched for in the whole text, not near pos, and pos is not moved back
    // to account for the removed byte.
    if (collapse)
      if (const std::size_t twice = text.find("__"); twice != std::string::npos)
        text.erase(twice, 1);
  }
}

// Only the ASCII capitals after the first byte are lowered, and the first byte is kept as it is.
// An empty keyword gives an empty string.
std::string capitalised(std::string_view keyword) {
  std::string out(keyword);
  for (std::size_t i = 1; i < out.size(); ++i)
    if (out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] + 32);
  return out;
}

std::string english_names(std::string text, TargetLanguage target) {
  const bool pascal = target == TargetLanguage::Pascal;
  // Names of generated routines begin with a keyword and "_".
  for (const KeywordRow& row : keyword_rows())
    replace_all(text, capitalised(row.french) + "_", capitalised(row.english) + "_", true);
  // This runs after the keyword prefixes, so it sees their output, with collapse on like them.
  replace_all(text, "Aff_struct", "Ass_struct", true);
  // Pascal output can also carry the prefixes in capitals. Both spellings end in the same
  // capitalised English form. For a row with French ABC and English XYZ, both "ABC_" and "Abc_"
  // become "Xyz_".
  if (pascal) {
    for (const KeywordRow& row : keyword_rows())
      replace_all(text, upper_ascii(row.french) + "_", capitalised(row.english) + "_", true);
    replace_all(text, "AFF_STRUCT", "Ass_struct", true);
  }
  // Both banners are tried whatever the target, since the key of the other target's banner simply
  // does not occur.
  for (const Pair& p : kHeaders) replace_all(text, p.french, p.english, true);
  if (pascal)
    for (const Pair& p : kPascalComments) replace_all(text, p.french, p.english, true);
  else
    for (const Pair& p : kCComments) replace_all(text, p.french, p.english, true);
  // Type descriptions are translated after the comment tables, within the blocks that are still
  // marked with the opening.
  rewrite_descriptions(text, target);
  // Field names are replaced with collapse off, so underscores are left alone from here on. The
  // prefix in front of Champ is "^" for Pascal and "->" for C.
  replace_all(text, pascal ? "^Champ" : "->Champ", pascal ? "^Field" : "->Field", false);
  // Here champ is written with a lower-case c, which the plain "Champ" replacement below would not
  // match.
  replace_all(text, "Typechamp", "Typefield", false);
  replace_all(text, ".Champ", ".Field", false);
  // This comes last and turns every remaining "Champ" into "Field", even inside longer words.
  replace_all(text, "Champ", "Field", false);
  return text;
}

}  // namespace tesmir::conversion
