/*
 * Turns the verdict file a started program leaves into a ToolVerdict. run_for_verdict clears the
 * old file and runs the program through EditorServices. Only after a clean zero exit does it read
 * the file and pass the bytes to parse_verdict.
 */
#include "editor/shell/started_program.h"

#include <QFile>
#include <QList>

namespace tesmir::editor {

std::optional<ToolVerdict> parse_verdict(const QByteArray& bytes) {
  const qsizetype end = bytes.indexOf('\n');
  QByteArray first = end < 0 ? bytes : bytes.left(end);
  const QByteArray message = end < 0 ? QByteArray() : bytes.mid(end + 1);
  // simplified() collapses runs of blanks, so " 12   5 " gives the fields "12" and "5". An empty
  // first line still splits into one empty field, so it yields nothing.
  const QList<QByteArray> fields = first.simplified().split(' ');
  if (fields.size() != 2) return std::nullopt;
  bool code_ok = false;
  bool line_ok = false;
  ToolVerdict verdict;
  verdict.code = fields[0].toInt(&code_ok);
  verdict.line = fields[1].toInt(&line_ok);
  if (!code_ok || !line_ok) return std::nullopt;
  // Trailing LF and CR bytes are dropped, so a message ending in CR LF keeps only its text.
  QByteArray text = message;
  while (text.endsWith('\n') || text.endsWith('\r')) text.chop(1);
  verdict.message = QString::fromUtf8(text);
  return verdict;
}

std::optional<ToolVerdict> run_for_verdict(EditorServices& services, QWidget* parent,
                                           const EditorServices::ProgramRun& run,
                                           const QString& verdict_file) {
  QFile::remove(verdict_file);
  const EditorServices::ProgramEnd end = services.run_program(parent, run);
  if (!end.started || !end.normal_exit || end.exit_code != 0) return std::nullopt;
  QFile file(verdict_file);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return parse_verdict(file.readAll());
}

}  // namespace tesmir::editor
