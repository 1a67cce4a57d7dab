#pragma once
// The Indent and Convert commands of the Latin editing window: the hand-off file F_A_X, the
// indenter and the compile check started through the services, and their verdicts shown.

#include <QString>
#include <optional>

#include "editor/shell/editor_context.h"
#include "editor/shell/editor_services.h"

namespace tesmir::editor {

class EditingWindow;
class ScintillaArea;
class TForm_choix_langage;

// The folder a started program works in: the algorithm's own, or Qv_Tmp while untitled.
QString program_folder(const EditorContext& context, const QString& file_name, bool untitled);

// Selects line `line` (1-based) of the area and focuses it; a line outside the text selects
// nothing.
void show_error_line(ScintillaArea& area, int line);

// Asks, writes F_A_X, runs the indenter and reads its result back (blank lines dropped).
// Nothing when the user declined or when an error was shown.
std::optional<QString> indent_text(EditorContext& context, EditorServices& services,
                                   QWidget* parent, ScintillaArea& area, const QString& folder);

// Asks, writes F_A_X and runs the compile check; true when the algorithm compiles (the caller
// then shows the language choice). Errors are shown here.
bool check_before_conversion(EditorContext& context, EditorServices& services, QWidget* parent,
                             ScintillaArea& area, const QString& folder);

// The same two commands for any editing window: the Arabic one goes through Qv_Tmp/Arabic.
std::optional<QString> indent_text(EditorContext& context, EditorServices& services,
                                   EditingWindow& window, const QString& folder);
bool check_before_conversion(EditorContext& context, EditorServices& services,
                             EditingWindow& window, const QString& folder);

// Shows the choice of the target version, which opens the conversion window on `text`.
void show_language_choice(EditorContext& context, EditorServices& services,
                          TForm_choix_langage& choice, const QString& text);

}  // namespace tesmir::editor
