#pragma once
// Translation of the algorithm of the Latin editing window to Pascal or C: the algorithm is
// handed off with French keywords, checked by the compiler, translated by the outside
// translator, and its target program shown in the target program window.

#include <QString>

#include "editor/conversion/english_names.h"
#include "editor/shell/editor_context.h"
#include "editor/shell/editor_services.h"

namespace tesmir::editor {

class EditingArea;
class TForm105;
class TForm4;

// Selects exactly line `line` (1-based) of the area and focuses it; a line outside the text
// only focuses it.
void select_error_line(EditingArea& area, int line);

// The folder a started program works in: the edited algorithm's folder, or Qv_Tmp while the
// text is untitled (an algorithm's own data files then land beside it, never in the install).
QString started_program_folder(const EditorContext& context, const QString& current_file,
                               const QString& untitled_name);

// The whole command, from the confirmation to the target window closed again.
void translate_algorithm(TForm105& window, EditorContext& context, EditorServices& services,
                         TForm4& target_window, conversion::TargetLanguage target);

}  // namespace tesmir::editor
