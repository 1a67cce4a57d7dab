#pragma once
// The one seam between the editor's handlers and whatever needs a person or the system:
// message boxes, file dialogs, printing, URLs and started programs. The program uses the real
// services; Qt Tests give scripted answers, so no handler ever opens a modal loop in a test.
// Grow this interface as commands need more; keep one method per kind of request.

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>

#include "common/frontend.h"

class QDialog;
class QPrinter;
class QWidget;

namespace tesmir::editor {

class EditorServices {
 public:
  virtual ~EditorServices() = default;

  // The message window in the current interface language; returns the answer.
  virtual Answer message(QWidget* parent, const QString& text, MessageKind kind, int button_bits,
                         int picture_variant = 0) = 0;

  // Shows one of the editor's own modal windows and returns its result code (QDialog::Accepted
  // or Rejected). Tests fill the window and close it from a script instead.
  virtual int exec(QDialog& dialog) = 0;

  // Opens a local help page in the desktop's browser; a failure is ignored by the callers.
  virtual bool open_local_page(const QString& path) = 0;

  // What an open or save dialog is asked for. Filters are shown as given ("Text (*.Alg)");
  // their patterns match names in any letter case.
  struct FileDialogRequest {
    QString title;
    QString folder;  // initial folder; empty: the dialog's own choice
    QStringList filters;
    QString default_suffix;         // without the dot
    bool confirm_overwrite = true;  // false where the caller asks its own replace question
  };
  // The chosen path, or nothing when the dialog was cancelled.
  virtual std::optional<QString> open_file(QWidget* parent, const FileDialogRequest& request) = 0;
  virtual std::optional<QString> save_file(QWidget* parent, const FileDialogRequest& request) = 0;

  // The print dialog on this printer (printer, copies, print to a PDF file); false: cancelled.
  virtual bool print_setup(QWidget* parent, QPrinter& printer) = 0;

  // A free colour choice; nothing when cancelled.
  virtual std::optional<QColor> choose_colour(QWidget* parent, const QColor& initial) = 0;

  // A program the editor starts (executer, compile check, indenter, translators): an argument
  // list, no shell, its own current folder.
  struct ProgramRun {
    QString program;
    QStringList arguments;
    QString working_folder;
    QString standard_input = {};  // a file read as standard input; empty: nothing to read
  };
  struct ProgramEnd {
    bool started = false;      // false: the program could not be started
    bool normal_exit = false;  // false: it crashed or was killed
    int exit_code = -1;
  };
  // Runs the program to its end; the editor's windows stay disabled but repaint meanwhile.
  virtual ProgramEnd run_program(QWidget* parent, const ProgramRun& run) = 0;
};

}  // namespace tesmir::editor
