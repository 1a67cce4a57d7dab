/*
 * Finds the installation root before any editor window exists. If Chemin.txt is in neither folder,
 * the error goes both to standard error and to the message window, and the program ends with 1.
 * Otherwise it moves to the program's folder when Chemin.txt was found there, creates Qv_Tmp under
 * the root and hands control to the window set. A standard exception escaping from this work ends
 * the program with code 1.
 */
#include <QApplication>
#include <QDir>
#include <QString>
#include <exception>
#include <filesystem>
#include <iostream>
#include <variant>

#include "common/ui/message_window.h"
#include "editor/shell/editor_context.h"
#include "editor/shell/install_root.h"
#include "editor/shell/window_set.h"

namespace {

int report_missing_root(const tesmir::editor::InstallRootMissing& missing) {
  const QString text = QStringLiteral("Chemin.txt introuvable / Chemin.txt not found\r%1$%2")
                           .arg(QString::fromStdString(missing.current_folder.string()),
                                QString::fromStdString(missing.program_folder.string()));
  std::cerr << "Chemin.txt introuvable / Chemin.txt not found: " << missing.current_folder.string()
            << ", " << missing.program_folder.string() << '\n';
  // The message window is built from the program's own folder, because no installation root is
  // known at this point.
  tesmir::TForm_messagedlg box(QCoreApplication::applicationDirPath());
  const QByteArray utf8 = text.toUtf8();
  box.message(std::string_view(utf8.constData(), static_cast<size_t>(utf8.size())),
              tesmir::MessageKind::Error, tesmir::buttons::kOk, 0);
  return 1;
}

int run() {
  namespace fs = std::filesystem;
  const auto found = tesmir::editor::find_install_root(
      fs::current_path(), fs::path(QCoreApplication::applicationFilePath().toStdString()));
  if (const auto* missing = std::get_if<tesmir::editor::InstallRootMissing>(&found))
    return report_missing_root(*missing);
  const auto& root = std::get<tesmir::editor::InstallRootFound>(found);
  // Done before the context and windows are built, so that they start in the folder that holds
  // Chemin.txt.
  if (root.moved_to_program_folder) QDir::setCurrent(QCoreApplication::applicationDirPath());

  tesmir::editor::EditorContext context;
  context.InstallRoot = QString::fromStdString(root.root);
  // mkpath does nothing if Qv_Tmp already exists.
  QDir().mkpath(context.path("Qv_Tmp"));

  tesmir::editor::WindowSet windows(context);
  return windows.start();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  try {
    return run();
  } catch (const std::exception& error) {
    std::cerr << "tesmir2_AFE: " << error.what() << '\n';
    return 1;
  }
}
