/*
 * Gives EditorServices its running-program form: the shared message window, Qt's file, print and
 * colour dialogs, the desktop URL opener and QProcess. File dialogs are Qt's own widgets rather
 * than native ones, so their file model can be reached and filtered with filter_patterns.
 * run_program runs a program to its end with the editor disabled. It spins a local event loop
 * until the process finishes or fails to start, then re-enables the windows it disabled.
 */
#include "editor/shell/real_editor_services.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

#include "common/ui/installed_file.h"
#include "common/ui/message_window.h"

namespace tesmir::editor {

namespace {

// Returns nullopt when the user cancels or the dialog gives no file; otherwise the first selected
// path.
std::optional<QString> run_file_dialog(QWidget* parent,
                                       const EditorServices::FileDialogRequest& request,
                                       QFileDialog::AcceptMode mode) {
  QFileDialog dialog(parent, request.title, request.folder);
  // Only the non-native dialog has a QFileSystemModel child that findChild can reach.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(mode);
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  // When the caller asks its own replace question, the dialog must not ask a second one.
  if (!request.confirm_overwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDefaultSuffix(request.default_suffix);
  dialog.setNameFilters(request.filters);
  // The dialog reads every word between the parentheses as a pattern ("format", "Rtf:*.Alg"):
  // list the files by the filter's "*." patterns instead, in any letter case.
  if (auto* files = dialog.findChild<QFileSystemModel*>()) {
    // Clearing CaseSensitive lets "*.Alg" also list "X.ALG" and "x.alg".
    files->setFilter(files->filter() & ~QDir::CaseSensitive);
    auto use = [files](const QString& filter) { files->setNameFilters(filter_patterns(filter)); };
    // Each filter the user picks re-applies its patterns; the first filter is applied by hand,
    // because choosing it is not a user selection.
    QObject::connect(&dialog, &QFileDialog::filterSelected, files, use);
    if (!request.filters.isEmpty()) use(request.filters.front());
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

}  // namespace

QStringList filter_patterns(const QString& filter) {
  // A pattern is "*." followed by characters up to a blank, ":", ";", ",", or a parenthesis.
  // Example: "Text ( format Rtf:*.Alg)" gives {"*.Alg"}, and "(*.txt;*.TXT)" gives {"*.txt",
  // "*.TXT"}.
  static const QRegularExpression kPattern(QStringLiteral("\\*\\.[^\\s:;,()]+"));
  QStringList patterns;
  for (auto match = kPattern.globalMatch(filter); match.hasNext();)
    patterns << match.next().captured(0);
  return patterns;
}

Answer RealEditorServices::message(QWidget*, const QString& text, MessageKind kind, int button_bits,
                                   int picture_variant) {
  // Set on every call, so a change of interface language shows in the next message.
  message_window_.set_language(to_common_language(context_.language));
  const QByteArray utf8 = text.toUtf8();
  return message_window_.message(std::string_view(utf8.constData(), utf8.size()), kind, button_bits,
                                 picture_variant);
}

int RealEditorServices::exec(QDialog& dialog) {
  return dialog.exec();
}

bool RealEditorServices::open_local_page(const QString& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(find_installed_file(path)));
}

std::optional<QString> RealEditorServices::open_file(QWidget* parent,
                                                     const FileDialogRequest& request) {
  return run_file_dialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> RealEditorServices::save_file(QWidget* parent,
                                                     const FileDialogRequest& request) {
  return run_file_dialog(parent, request, QFileDialog::AcceptSave);
}

bool RealEditorServices::print_setup(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  return dialog.exec() == QDialog::Accepted;
}

std::optional<QColor> RealEditorServices::choose_colour(QWidget* parent, const QColor& initial) {
  const QColor chosen = QColorDialog::getColor(initial, parent);
  // A cancelled colour dialog returns an invalid colour, which maps to nullopt.
  if (!chosen.isValid()) return std::nullopt;
  return chosen;
}

EditorServices::ProgramEnd RealEditorServices::run_program(QWidget*, const ProgramRun& run) {
  QProcess process;
  process.setProgram(run.program);
  process.setArguments(run.arguments);
  process.setWorkingDirectory(run.working_folder);
  // With no input file, the program reads from the null device instead of the editor's own
  // standard input.
  process.setStandardInputFile(run.standard_input.isEmpty() ? QProcess::nullDevice()
                                                            : run.standard_input);
  // The program's output and errors go straight to the editor's own standard output and error.
  process.setProcessChannelMode(QProcess::ForwardedChannels);

  // Disabled windows take no input but still repaint, so the desktop never sees a frozen
  // editor while the program's own windows are in use.
  std::vector<QPointer<QWidget>> disabled;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // Only windows that are both visible and enabled are switched off, so the loop below
    // re-enables exactly those; QPointer skips any of them deleted meanwhile.
    if (window->isVisible() && window->isEnabled()) {
      window->setEnabled(false);
      disabled.emplace_back(window);
    }
  }
  QEventLoop loop;
  QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
  // Other errors, such as a crash, are followed by finished, which ends the loop; only a failure
  // to start needs its own exit.
  QObject::connect(&process, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) loop.quit();
  });
  process.start();
  ProgramEnd end;
  // A start that fails at once leaves the process NotRunning with FailedToStart, and end keeps its
  // default values. A later failure to start quits the loop, and started then reads false.
  if (process.state() != QProcess::NotRunning || process.error() != QProcess::FailedToStart) {
    if (process.state() != QProcess::NotRunning) loop.exec();
    end.started = process.error() != QProcess::FailedToStart;
    end.normal_exit = end.started && process.exitStatus() == QProcess::NormalExit;
    // Example: a crashed or never-started program reports exit code -1 rather than whatever
    // exitCode holds.
    end.exit_code = end.normal_exit ? process.exitCode() : -1;
  }
  for (auto& window : disabled)
    if (window) window->setEnabled(true);
  return end;
}

}  // namespace tesmir::editor
