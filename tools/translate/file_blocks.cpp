/*
 * Checks that a variable's type can form a file block, and throws Untranslatable naming FICHIER
 * otherwise. It also gives the routine suffix of a simple value's type letter and reads a file
 * type's header letters by position. It writes the executer's file-error messages into run-time
 * texts. The functions are independent and keep no state.
 */
#include "tools/translate/file_blocks.h"

#include <array>
#include <optional>
#include <utility>

#include "executer/compiler/type_strings.h"
#include "tools/translate/emit_shared.h"
#include "tools/translate/syntax_tree.h"

namespace ormel::translate {

// Fails when the type has no shape, when any part letter has element size 0, or when a structure
// field is an array that is dynamic or has other than exactly one bound.
files::BlockShape block_shape_of(const std::string& type, int line) {
  std::optional<files::BlockShape> shape = files::block_shape(type);
  if (!shape) throw Untranslatable{line, "FICHIER"};
  for (const files::BlockPart& part : shape->parts)
    if (files::element_size(part.letter) == 0) throw Untranslatable{line, "FICHIER"};
  // The run-time routines read an array field as one static run of elements.
  if (type_class(type) == '(')
    for (std::string_view field : structure_fields(type))
      if (class_in(field, "TV") && (is_dynamic(field) || bound_texts(field).size() != 1))
        throw Untranslatable{line, "FICHIER"};
  return std::move(*shape);
}

// Any letter other than C, S or B gives "ent", including unexpected letters.
std::string file_suffix(char letter) {
  return letter == 'C' ? "car" : letter == 'S' ? "ch" : letter == 'B' ? "bool" : "ent";
}

// Headers longer than 20 letters are cut; shorter ones come back whole.
std::string header_letters(std::string_view file_type) {
  return std::string(files::header_types_of(file_type).substr(0, 20));
}

// field counts from 1. With header letters "EB", field 2 gives 'B', while 0 or 3 throws.
char header_letter(std::string_view file_type, int field, int line, const std::string& construct) {
  const std::string_view header = files::header_types_of(file_type);
  if (field < 1 || static_cast<size_t>(field) > header.size())
    throw Untranslatable{line, construct};
  return header[static_cast<size_t>(field) - 1];
}

std::string with_file_errors(std::string_view runtime,
                             const std::function<std::string(int)>& message) {
  constexpr std::array<int, 5> kNumbers = {12, 16, 17, 18, 20};
  std::string out(runtime);
  for (const int number : kNumbers) {
    const std::string mark = "@E" + std::to_string(number) + "@";
    const std::string text = message(number);
    // The search resumes after the inserted message, so a message that contains the mark is not
    // expanded again and the loop ends. Marks of numbers not in kNumbers stay in the text.
    for (size_t at = out.find(mark); at != std::string::npos; at = out.find(mark, at)) {
      out.replace(at, mark.size(), text);
      at += text.size();
    }
  }
  return out;
}

}  // namespace ormel::translate
