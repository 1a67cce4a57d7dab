#pragma once
// What every window of the editor shares for the whole run: the installation root, the
// interface language chosen at start and the options.

#include <QString>
#include <string_view>

#include "editor/shell/editor_options.h"
#include "editor/shell/interface_language.h"

namespace tesmir::editor {

struct EditorContext {
  QString InstallRoot;  // ends with "/"
  InterfaceLanguage language = InterfaceLanguage::French;
  EditorOptions options;

  // A path of the installation: the root followed by a relative path such as "Qv_Tmp/F_A_X".
  QString path(std::string_view relative) const {
    return InstallRoot +
           QString::fromUtf8(relative.data(), static_cast<qsizetype>(relative.size()));
  }
  QString text(const Caption3& caption) const {
    const std::string_view t = caption[language];
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
  }
};

}  // namespace tesmir::editor
