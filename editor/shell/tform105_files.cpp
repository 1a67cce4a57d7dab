// The Latin window's file commands: the handlers hand over to the commands shared with the
// Arabic window.

#include "editor/shell/file_commands.h"
#include "editor/shell/tform105.h"

namespace tesmir::editor {

bool TForm105::save_to(const QString& path) {
  return files_->save_to(path);
}

void TForm105::mark_saved() {
  files_->mark_saved();
}

void TForm105::read_options() {
  files_->read_options();
}

// Each handler first notes its own name, then calls the matching command on files_.
void TForm105::Nouveau1Click() {
  note("Nouveau1Click");
  files_->new_text();
}

void TForm105::N1Click() {
  note("N1Click");
  files_->close_text();
}

void TForm105::Ouvrir1Click() {
  note("Ouvrir1Click");
  files_->open();
}

// The Arabic window has no such handler; this one goes to files_->open_last.
void TForm105::Ouvrir_dernierClick() {
  note("Ouvrir_dernierClick");
  files_->open_last();
}

void TForm105::Enregistrer1Click() {
  note("Enregistrer1Click");
  files_->save();
}

void TForm105::EnregistrerSous1Click() {
  note("EnregistrerSous1Click");
  files_->save_as();
}

// No note here; the result of closing() goes straight back to whoever called FormClose.
bool TForm105::FormClose() {
  return files_->closing();
}

void TForm105::print1Click() {
  note("print1Click");
  files_->print();
}

}  // namespace tesmir::editor
