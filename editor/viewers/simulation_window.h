#pragma once
// The step-by-step simulation window: the algorithm on the left with the current line
// selected, and on the right the trace lines of the step just shown, replayed from the
// executer's trace one step (or one loop, or one action) at a time.

#include <QDialog>
#include <memory>
#include <optional>

#include "editor/conversion/trace_replay.h"
#include "editor/shell/editor_context.h"
#include "editor/shell/editor_services.h"

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

namespace tesmir::editor {

class Tform6 : public QDialog {
  Q_OBJECT

 public:
  Tform6(EditorContext& context, EditorServices& services, QWidget* parent = nullptr);
  ~Tform6() override;

  void set_captions(InterfaceLanguage language);
  // Loads the algorithm and opens the trace; false (after an error message) when there is no
  // trace to replay, and the window is then not to be shown.
  bool FormActivate();

 public slots:
  void speedbutton1click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton6Click();

 private:
  bool open_trace();
  void select_begin_word();
  void show_source_line(std::optional<int> line);
  void load_step_file();
  void after(const conversion::ReplayOutcome& outcome);

  EditorContext& context_;
  EditorServices& services_;
  std::unique_ptr<conversion::TraceReplay> replay_;

 public:
  QPlainTextEdit* RichMemo1 = nullptr;
  QPlainTextEdit* RichEdit2 = nullptr;
  QLabel* Panel2 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QToolButton* SpeedButton4 = nullptr;
  QToolButton* SpeedButton5 = nullptr;
  QToolButton* SpeedButton6 = nullptr;
  QMenu* PopupMenu1 = nullptr;
};

// Creates the step window, adds it to `windows`; the editing window's Trace shows it.
class TForm105;
std::unique_ptr<QDialog> simulation_window(EditorContext& context, EditorServices& services,
                                           TForm105& editing_window,
                                           std::vector<QWidget*>& windows);

}  // namespace tesmir::editor
