#pragma once
// The search state shared by the search and replace commands: how far the search has gone in
// the editing area's text, and whether the last search found something or met the end.

#include <QString>

namespace tesmir::editor {

class TextSearch {
 public:
  // Back to the top of the text, no end reached.
  void reset();

  // Looks for needle in text at or after the search position, ignoring letter case. Found:
  // returns its offset and moves the position past it. Not found: returns -1, notes the end
  // and goes back to the top. An empty needle is never found.
  qsizetype next(const QString& text, const QString& needle);

  qsizetype position() const { return position_; }
  void set_position(qsizetype position) { position_ = position; }
  bool end_reached() const { return end_reached_; }
  bool found() const { return found_; }

 private:
  qsizetype position_ = 0;
  bool end_reached_ = false;
  bool found_ = false;
};

}  // namespace tesmir::editor
