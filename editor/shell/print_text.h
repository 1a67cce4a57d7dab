#pragma once
// Prints a title line and text lines on a printer, placed by the shared page layout.

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

class QPrinter;

namespace tesmir::editor {

// A printer as every printout of the editor uses it: high resolution at 600 dpi, so that the
// layout's units keep their size.
void prepare_printer(QPrinter& printer, const QString& job_title);

// False when the job cannot be started (the printer or the output file is unusable).
bool print_lines(QPrinter& printer, const QString& title, const QStringList& lines,
                 const QFont& font, const QColor& colour);

}  // namespace tesmir::editor
