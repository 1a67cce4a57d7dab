#pragma once
// Starting one of the programs the editor hands an algorithm to, and reading the verdict it
// leaves in f_erreur.txt: "code line" then the message.

#include <QByteArray>
#include <QString>
#include <optional>

#include "editor/shell/editor_services.h"

namespace tesmir::editor {

struct ToolVerdict {
  int code = 0;
  int line = 0;
  QString message;
  bool operator==(const ToolVerdict&) const = default;
};

// Nothing when the first line is not two decimal integers separated by blanks.
std::optional<ToolVerdict> parse_verdict(const QByteArray& bytes);

// Removes verdict_file first, so that an earlier verdict is never read, then runs the program.
// Nothing ("Unknown error") when the program could not start, crashed, ended with a code other
// than 0, or left no readable verdict.
std::optional<ToolVerdict> run_for_verdict(EditorServices& services, QWidget* parent,
                                           const EditorServices::ProgramRun& run,
                                           const QString& verdict_file);

}  // namespace tesmir::editor
