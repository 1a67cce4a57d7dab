/*
 * Resolves a path whose letter case may differ from the files on disk by walking it one component
 * at a time.
 */
#include "common/ui/installed_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace tesmir {

QString find_installed_file(const QString& path) {
  if (path.isEmpty() || QFileInfo::exists(path)) return path;
  const QString clean = QDir::cleanPath(path);
  const bool absolute = clean.startsWith('/');
  QString found = absolute ? QStringLiteral("/") : QString();
  // Each component is kept as given when it exists or is "." or "..", and otherwise replaced by
  // the first folder entry equal to it ignoring case, so "pics/IMAGE.PNG" can become
  // "Pics/image.png".
  for (const QString& part : clean.split('/', Qt::SkipEmptyParts)) {
    const QString exact = found + part;
    QString next;
    if (part == QLatin1String(".") || part == QLatin1String("..") || QFileInfo::exists(exact)) {
      next = exact;
    } else {
      const QDir folder(found.isEmpty() ? QStringLiteral(".") : found);
      for (const QString& entry : folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.compare(part, Qt::CaseInsensitive) == 0) {
          next = found + entry;
          break;
        }
      }
      // A single component that matches nothing returns the original path, never a partly resolved
      // one.
      if (next.isEmpty()) return path;
    }
    found = next + '/';
  }
  // Removes the slash added after the last component.
  found.chop(1);
  return found;
}

}  // namespace tesmir
