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
class TForm_renommer;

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

// The same command for an algorithm with Arabic keywords (the Arabic window's text): the
// identifiers are offered for renaming before the translator runs. Works without the Arabic
// window; returns the line of the Arabic text to select after a failure (0 for none).
int translate_arabic_algorithm(QWidget& parent, EditorContext& context, EditorServices& services,
                               TForm4& target_window, TForm_renommer& renaming,
                               const QString& arabic_text, conversion::TargetLanguage target);

}  // namespace tesmir::editor
