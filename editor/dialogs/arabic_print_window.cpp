/*
 * Keeps a right-to-left plain text area whose document is printed. print loads the text and lets
 * the services run the print setup on a high-resolution printer. It reports when the chosen
 * printer is not valid, and otherwise prints a clone of the document at 12 points.
 */
#include "editor/dialogs/arabic_print_window.h"

#include <QPrinter>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextOption>
#include <memory>

#include "editor/shell/editor_services.h"
#include "editor/shell/print_text.h"

namespace tesmir::editor {

TForm_imprimer_arabe::TForm_imprimer_arabe(QWidget* parent)
    : QDialog(parent), RichMemo1(new QTextEdit(this)) {
  setObjectName(QStringLiteral("TForm_imprimer_arabe"));
  RichMemo1->setObjectName(QStringLiteral("RichMemo1"));
  // Pasted text stays plain.
  RichMemo1->setAcceptRichText(false);
  RichMemo1->setLayoutDirection(Qt::RightToLeft);
  QFont font;
  font.setFamilies({QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"),
                    QStringLiteral("DejaVu Sans Mono")});
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(16);
  font.setBold(true);
  RichMemo1->setFont(font);
  QTextOption option = RichMemo1->document()->defaultTextOption();
  option.setTextDirection(Qt::RightToLeft);
  // AlignAbsolute makes Left mean the physical left edge, whatever the text direction is.
  option.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
  RichMemo1->document()->setDefaultTextOption(option);
}

bool TForm_imprimer_arabe::print(EditorServices& services, QWidget* parent, const QString& text) {
  RichMemo1->setPlainText(text);
  QPrinter printer(QPrinter::HighResolution);
  prepare_printer(printer, QStringLiteral("Rich Memo Printing"));
  // When the setup is cancelled, nothing is printed and no message is shown.
  if (!services.print_setup(parent, printer)) return false;
  // The setup can succeed and still leave a printer that cannot be used.
  if (!printer.isValid()) {
    services.message(parent, QStringLiteral("No printer found."), MessageKind::Information,
                     buttons::kOk, 0);
    return false;
  }
  // Printed from a copy, so the printer's page size never re-lays the area out.
  std::unique_ptr<QTextDocument> document(RichMemo1->document()->clone());
  QFont printed = RichMemo1->font();
  printed.setPointSizeF(12.0);  // 16 pixels on a 96 dpi screen
  document->setDefaultFont(printed);
  // The clone is freed when print returns.
  document->print(&printer);
  return true;
}

}  // namespace tesmir::editor
