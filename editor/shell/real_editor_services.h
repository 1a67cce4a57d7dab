#pragma once
// The editor's services in the running program: its message window, Qt's file, print and
// colour dialogs, the desktop's browser.

#include "editor/shell/editor_context.h"
#include "editor/shell/editor_services.h"

namespace tesmir {
class TForm_messagedlg;
}

namespace tesmir::editor {

class RealEditorServices : public EditorServices {
 public:
  RealEditorServices(const EditorContext& context, TForm_messagedlg& message_window)
      : context_(context), message_window_(message_window) {}

  Answer message(QWidget* parent, const QString& text, MessageKind kind, int button_bits,
                 int picture_variant) override;
  int exec(QDialog& dialog) override;
  bool open_local_page(const QString& path) override;
  std::optional<QString> open_file(QWidget* parent, const FileDialogRequest& request) override;
  std::optional<QString> save_file(QWidget* parent, const FileDialogRequest& request) override;
  bool print_setup(QWidget* parent, QPrinter& printer) override;
  std::optional<QColor> choose_colour(QWidget* parent, const QColor& initial) override;
  ProgramEnd run_program(QWidget* parent, const ProgramRun& run) override;

 private:
  const EditorContext& context_;
  TForm_messagedlg& message_window_;
};

// The "*.xxx" patterns of a file dialog's filter text such as "Text ( format Rtf:*.Alg)".
QStringList filter_patterns(const QString& filter);

}  // namespace tesmir::editor
