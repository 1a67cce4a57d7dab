#pragma once
// EditorServices for window tests: every request is recorded and answered from a script, so a
// handler runs to its end offscreen without any modal loop.

#include <QDialog>
#include <QPrinter>
#include <QString>
#include <deque>
#include <functional>
#include <optional>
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

  // Open and save dialogs: each request is kept; the next queued answer is the chosen path
  // (nothing: cancelled). When none is queued the dialog is cancelled.
  std::vector<FileDialogRequest> open_requests;
  std::vector<FileDialogRequest> save_requests;
  std::deque<std::optional<QString>> open_answers;
  std::deque<std::optional<QString>> save_answers;

  std::optional<QString> open_file(QWidget*, const FileDialogRequest& request) override {
    open_requests.push_back(request);
    return next(open_answers);
  }
  std::optional<QString> save_file(QWidget*, const FileDialogRequest& request) override {
    save_requests.push_back(request);
    return next(save_answers);
  }

  // Print dialogs: the next script sets up the printer (e.g. a PDF file) and confirms or
  // cancels; when none is queued the dialog is cancelled.
  std::deque<std::function<bool(QPrinter&)>> print_scripts;
  int print_dialogs_shown = 0;
  bool print_setup(QWidget*, QPrinter& printer) override {
    ++print_dialogs_shown;
    if (print_scripts.empty()) return false;
    auto script = std::move(print_scripts.front());
    print_scripts.pop_front();
    return script(printer);
  }

  std::deque<std::optional<QColor>> colour_answers;  // when empty: cancelled
  std::vector<QColor> colours_asked;                 // initial colours, in order
  std::optional<QColor> choose_colour(QWidget*, const QColor& initial) override {
    colours_asked.push_back(initial);
    return next(colour_answers);
  }

  // Each started program is recorded and given to the next script, which may write the files
  // a real program would (a verdict, a results file) and returns how it ended; with no script
  // the program "could not be started".
  std::vector<ProgramRun> programs_run;
  std::deque<std::function<ProgramEnd(const ProgramRun&)>> program_scripts;
  ProgramEnd run_program(QWidget*, const ProgramRun& run) override {
    programs_run.push_back(run);
    if (program_scripts.empty()) return {};
    auto script = std::move(program_scripts.front());
    program_scripts.pop_front();
    return script(run);
  }

 private:
  template <typename T>
  static std::optional<T> next(std::deque<std::optional<T>>& queue) {
    if (queue.empty() || !queue.front().has_value()) {
      if (!queue.empty()) queue.pop_front();
      return std::nullopt;
    }
    T answer = *queue.front();
    queue.pop_front();
    return answer;
  }
};

}  // namespace tesmir::editor::testing_support
