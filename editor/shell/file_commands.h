#pragma once
// The file commands of both editing windows (New, Close, Open, Open last file, Save, Save as,
// the questions asked on closing, the options file and printing), run on a FileWindow with the
// window's FilePolicy.

#include <QString>
#include <optional>
#include <string_view>

#include "editor/shell/editor_services.h"
#include "editor/shell/file_policy.h"

namespace tesmir::editor {

struct EditorContext;
class FileWindow;

class FileCommands {
 public:
  FileCommands(FileWindow& window, EditorContext& context, EditorServices& services,
               const FilePolicy& policy)
      : window_(window), context_(context), services_(services), policy_(policy) {}

  void new_text();
  void close_text();
  void open();
  void open_last();
  void save();
  void save_as();
  // false: the closing is refused. Writes the options file when it goes on.
  bool closing();
  void print();

  void read_options();
  void write_options();
  // Writes the text to `path` whole; a failure is shown and gives false.
  bool save_to(const QString& path);
  void mark_saved();

 private:
  const FileTexts& texts() const;
  QString text(std::string_view utf8) const;
  Answer ask(const QString& text, MessageKind kind, int buttons);
  bool ask_to_save_current(std::string_view question);
  bool save_chosen_file(bool takes_name);
  std::optional<QString> run_save_dialog(bool confirm_overwrite);
  std::optional<QString> run_open_dialog();
  bool replace_confirmed(const QString& path);
  bool load_from(const QString& path, bool& read_as_legacy);
  void record_last_file(const QString& path);
  void take_loaded_file(const QString& path, bool read_as_legacy);
  void report_missing(const QString& path);

  FileWindow& window_;
  EditorContext& context_;
  EditorServices& services_;
  FilePolicy policy_;
};

}  // namespace tesmir::editor
