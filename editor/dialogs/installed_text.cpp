/*
 * Reads a text file found in the installation tree and returns it ready for a memo.
 */
#include "editor/dialogs/installed_text.h"

#include <QFile>

#include "common/ui/installed_file.h"

namespace tesmir::editor {

namespace {
constexpr qint64 kLargestText = 1 << 20;
}

QString read_installed_text(const QString& path) {
  QFile file(find_installed_file(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = file.read(kLargestText);
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  QString text = QString::fromUtf8(bytes);
  // "\r\n" is replaced first so that it becomes a single "\n"; the next step turns any "\r" left
  // alone into "\n".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text;
}

}  // namespace tesmir::editor
