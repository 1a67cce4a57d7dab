/*
 * Keeps a case-insensitive search position that moves past each match and returns to zero once no
 * match remains.
 */
#include "editor/dialogs/text_search.h"

namespace tesmir::editor {

void TextSearch::reset() {
  position_ = 0;
  end_reached_ = false;
  found_ = false;
}

qsizetype TextSearch::next(const QString& text, const QString& needle) {
  found_ = false;
  qsizetype at = -1;
  // A position beyond the text's end, for example after the text shrank, counts as not found.
  if (!needle.isEmpty() && position_ >= 0 && position_ <= text.size())
    at = text.indexOf(needle, position_, Qt::CaseInsensitive);
  if (at < 0) {
    end_reached_ = true;
    position_ = 0;
    return -1;
  }
  found_ = true;
  position_ = at + needle.size();
  return at;
}

}  // namespace tesmir::editor
