#pragma once
// What the file commands need of an editing window on top of what the run commands need, so
// that one set of file commands serves the Latin and the Arabic windows.

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

#include "editor/shell/editing_window.h"

namespace tesmir::editor {

class TForm_imprimer_arabe;

// The colours (as the options file keeps them) and the size of the text.
struct TextLook {
  std::int64_t background = 0;
  std::int64_t pencil = 0;
  int points = 0;
};

class FileWindow : public EditingWindow {
 public:
  // Replaces the text; it is then not modified.
  virtual void load_text(const QString& text) = 0;
  virtual void set_file_name(const QString& path) = 0;
  virtual void show_file_name(const QString& text) = 0;  // the file name bar
  virtual void set_status(int panel, const QString& text) = 0;
  virtual bool text_modified() const = 0;
  // Marks the text modified although it is the area's own, and shows it.
  virtual void mark_text_modified() = 0;
  virtual void mark_text_saved() = 0;
  virtual TextLook text_look() const = 0;
  virtual void set_background(std::int64_t colour) = 0;
  virtual void set_pencil(std::int64_t colour) = 0;
  virtual void set_points(int points) = 0;
  // What printing on pages needs; the Arabic window hands its text to its print window instead.
  virtual QFont print_font() const { return {}; }
  virtual QColor print_colour() const { return {}; }
  virtual TForm_imprimer_arabe* print_window() { return nullptr; }
};

}  // namespace tesmir::editor
