#pragma once
// The one seam between the editor's handlers and whatever needs a person or the system:
// message boxes, file dialogs, printing, URLs and started programs. The program uses the real
// services; Qt Tests give scripted answers, so no handler ever opens a modal loop in a test.
// Grow this interface as commands need more; keep one method per kind of request.

#include <QString>
#include <string_view>

#include "common/frontend.h"

class QDialog;
class QWidget;

namespace tesmir::editor {

class EditorServices {
 public:
  virtual ~EditorServices() = default;

  // The message window of Part 8.2 in the current interface language; returns the answer.
  virtual Answer message(QWidget* parent, const QString& text, MessageKind kind, int button_bits,
                         int picture_variant = 0) = 0;

  // Shows one of the editor's own modal windows and returns its result code (QDialog::Accepted
  // or Rejected). Tests fill the window and close it from a script instead.
  virtual int exec(QDialog& dialog) = 0;

  // Opens a local help page in the desktop's browser; a failure is ignored by the callers.
  virtual bool open_local_page(const QString& path) = 0;
};

}  // namespace tesmir::editor
