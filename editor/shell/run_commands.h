#pragma once
// Execute and simulate: the algorithm handed to the executer in Qv_Tmp, the executer started
// in the algorithm's folder, its verdict shown, and the buttons that depend on what the run
// left behind (results, trace) set from one table.

#include <QString>
#include <QStringList>
#include <optional>

#include "editor/shell/editor_context.h"
#include "editor/shell/editor_services.h"
#include "editor/shell/started_program.h"

namespace tesmir::editor {

class EditingWindow;
class TForm105;

enum class RunKind { Execute, Simulate };

// What a run's outcome enables: the editing window's Trace and data buttons, and the results
// window's switch and print controls (buttons and menu items).
struct RunControls {
  bool trace = false;
  bool data_results = false;
  bool data_simulation = false;
  bool switch_button = false;     // results window: SpeedButton1
  bool print_results = false;     // SpeedButton3 and its menu item
  bool print_trace = false;       // SpeedButton4 and the print-simulation menu item
  bool switch_menu_item = false;  // the menu item that switches results and simulation
  bool operator==(const RunControls&) const = default;
};

// The controls after a run that left a verdict with `code`; nothing when the run gave
// "Unknown error", which leaves every control as the command's first step set it.
std::optional<RunControls> controls_after(RunKind kind, std::optional<int> code);

// The executer's program, arguments and current folder for a run of `algorithm_folder`'s text.
EditorServices::ProgramRun executer_run(const EditorContext& context, RunKind kind,
                                        const QString& algorithm_folder);

// Writes Qv_Tmp/F_A_X from the editing area's text (through Qv_Tmp/English in English, through
// Qv_Tmp/Arabic in Arabic); an error text in the interface language when a file cannot be
// written.
std::optional<QString> write_hand_off(const EditorContext& context, const QString& text);

// The message shown for a verdict other than 1.
QString verdict_message(InterfaceLanguage language, const ToolVerdict& verdict);

// The whole command, run from the editing window's button, menu item or context menu.
void run_algorithm(TForm105& window, EditorContext& context, EditorServices& services,
                   RunKind kind);
void run_algorithm(EditingWindow& window, EditorContext& context, EditorServices& services,
                   RunKind kind);

// Selects exactly line `line` (1-based) of the window's area; a line outside the text only
// focuses it.
void show_error_line(EditingWindow& window, int line);

}  // namespace tesmir::editor
