#pragma once
// The end of the Arabic window's indentation: the user's identifiers given back, or the
// indentation error when they cannot be.

#include <QString>
#include <optional>

#include "editor/shell/editor_context.h"
#include "editor/shell/editor_services.h"

namespace tesmir::editor {

std::optional<QString> restore_arabic_names(const QString& sent, const QString& indented);

// The indentation error shown when the identifiers of the indented text cannot be matched.
void show_indentation_mismatch(const EditorContext& context, EditorServices& services,
                               QWidget* parent);

}  // namespace tesmir::editor
