// The Arabic window's file commands: the handlers hand over to the commands shared with the
// Latin window, and the window's side of them.

#include "editor/shell/file_commands.h"
#include "editor/shell/rich_text_area.h"
#include "editor/shell/tform105_arabic.h"

namespace tesmir::editor {

// Loading also clears the window's forced modified mark, so a text that was flagged before the
// load does not stay flagged after it.
void TForm105_arabic::load_text(const QString& text) {
  RichMemo1->load_text(text);
  forced_modified_ = false;
}

// Clears both the area's own modified flag and the window's forced mark, the same mark that
// load_text resets.
void TForm105_arabic::mark_text_saved() {
  RichMemo1->set_modified(false);
  forced_modified_ = false;
}

// Read fresh from RichMemo1 on each call, in the field order background, pencil, points of the
// braced TextLook.
TextLook TForm105_arabic::text_look() const {
  return {RichMemo1->background_tcolor(), RichMemo1->pencil_tcolor(), RichMemo1->font_points()};
}

void TForm105_arabic::set_background(std::int64_t colour) {
  RichMemo1->set_background_tcolor(colour);
}

void TForm105_arabic::set_pencil(std::int64_t colour) {
  RichMemo1->set_pencil_tcolor(colour);
}

void TForm105_arabic::set_points(int points) {
  RichMemo1->set_font_points(points);
}

bool TForm105_arabic::save_to(const QString& path) {
  return files_->save_to(path);
}

void TForm105_arabic::mark_saved() {
  files_->mark_saved();
}

void TForm105_arabic::read_options() {
  files_->read_options();
}

// Each menu handler notes its own name, then hands the work to files_. FormClose alone skips the
// note and passes back the bool from closing().
void TForm105_arabic::Nouveau1Click() {
  note("Nouveau1Click");
  files_->new_text();
}

void TForm105_arabic::N1Click() {
  note("N1Click");
  files_->close_text();
}

void TForm105_arabic::Ouvrir1Click() {
  note("Ouvrir1Click");
  files_->open();
}

void TForm105_arabic::Enregistrer1Click() {
  note("Enregistrer1Click");
  files_->save();
}

void TForm105_arabic::EnregistrerSous1Click() {
  note("EnregistrerSous1Click");
  files_->save_as();
}

bool TForm105_arabic::FormClose() {
  return files_->closing();
}

void TForm105_arabic::print1Click() {
  note("print1Click");
  files_->print();
}

}  // namespace tesmir::editor
