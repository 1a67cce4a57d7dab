#pragma once
// EditorServices for window tests: every request is recorded and answered from a script, so a
// handler runs to its end offscreen without any modal loop.

#include <QDialog>
#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "editor/shell/editor_services.h"

namespace tesmir::editor::testing_support {

class FakeEditorServices : public EditorServices {
 public:
  struct Message {
    QString text;
    MessageKind kind;
    int buttons;
    int picture_variant;
  };
  std::vector<Message> messages;
  std::deque<Answer> answers;  // next answers of message(); when empty: OK, or Cancel without OK

  // Each editor dialog shown is given to the next script, which fills it and returns the
  // result code; when none is queued the dialog is rejected.
  std::deque<std::function<int(QDialog&)>> dialog_scripts;
  std::vector<QString> dialogs_shown;  // objectNames, in order

  std::vector<QString> pages_opened;

  Answer message(QWidget*, const QString& text, MessageKind kind, int button_bits,
                 int picture_variant) override {
    messages.push_back({text, kind, button_bits, picture_variant});
    if (!answers.empty()) {
      Answer a = answers.front();
      answers.pop_front();
      return a;
    }
    return (button_bits & buttons::kOk) ? Answer::Ok : Answer::Cancel;
  }

  int exec(QDialog& dialog) override {
    dialogs_shown.push_back(dialog.objectName());
    if (dialog_scripts.empty()) return QDialog::Rejected;
    auto script = std::move(dialog_scripts.front());
    dialog_scripts.pop_front();
    return script(dialog);
  }

  bool open_local_page(const QString& path) override {
    pages_opened.push_back(path);
    return true;
  }
};

}  // namespace tesmir::editor::testing_support
