/*
 * Sets every printer to 600 dpi and prints a title and lines as plan_printout places them. Each
 * planned line carries its page number, its position and whether it is the title. print_lines
 * walks that plan in order, starting new pages as the page number rises, and draws each line from
 * its top edge.
 */
#include "editor/shell/print_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include "editor/conversion/print_layout.h"

namespace tesmir::editor {

namespace {

constexpr int kPrinterResolution = 600;
constexpr double kScreenDpi = 96.0;

}  // namespace

void prepare_printer(QPrinter& printer, const QString& job_title) {
  printer.setResolution(kPrinterResolution);
  printer.setDocName(job_title);
}

bool print_lines(QPrinter& printer, const QString& title, const QStringList& lines,
                 const QFont& font, const QColor& colour) {
  QFont printed = font;
  // A size in pixels would be printer dots: give it in points.
  if (printed.pointSizeF() <= 0) printed.setPointSizeF(printed.pixelSize() * 72.0 / kScreenDpi);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setFont(printed);
  painter.setPen(colour);
  // Measured on the printer device, so the line height is in printer dots like the viewport height
  // passed to the layout.
  const QFontMetrics metrics(printed, &printer);
  const int page_height = painter.viewport().height();
  int page = 0;
  for (const PrintedLine& placed :
       plan_printout(static_cast<std::size_t>(lines.size()), metrics.height(), page_height)) {
    while (page < placed.page) {
      // A refused new page ends the painter and makes the whole printout report failure.
      if (!printer.newPage()) {
        painter.end();
        return false;
      }
      ++page;
    }
    const QString& text = placed.title ? title : lines.at(static_cast<qsizetype>(placed.line));
    // The plan gives the line's top; adding the ascent gives the baseline that drawText expects.
    painter.drawText(placed.x, placed.y + metrics.ascent(), text);
  }
  return painter.end();
}

}  // namespace tesmir::editor
