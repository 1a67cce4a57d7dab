/*
 * Runs the editing window's algorithm through the external executer and turns its verdict into
 * messages and enabled controls. run_algorithm first writes the text to Qv_Tmp/F_A_X with
 * write_hand_off. English and Arabic texts pass through their own file and a keyword conversion to
 * French on the way. It then starts the program that executer_run describes, in the algorithm's
 * folder or in Qv_Tmp, and reads the verdict. controls_after picks the resulting button states
 * from kControls. A verdict other than 1 selects the faulty line and shows verdict_message.
 */
#include "editor/shell/run_commands.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "editor/conversion/conversion_file_error.h"
#include "editor/conversion/keyword_converter.h"
#include "editor/dialogs/editing_area.h"
#include "editor/shell/algorithm_text.h"
#include "editor/shell/editing_window.h"
#include "editor/shell/tform105.h"
#include "editor/shell/tform105_editing_window.h"

namespace tesmir::editor {
namespace {

constexpr Caption3 kUnknownError{"Unknown error", "Erreur inconnue", "خطأ مجهول"};
constexpr Caption3 kCompilationError{
    "Compilation error : ", "Erreur à la compilation : ", "خطأ في الترجمة : "};
constexpr Caption3 kRunningError{
    "Running error : ", "Erreur à l' éxecution : ", "خطأ قيد التشغيل : "};
constexpr Caption3 kCannotWrite{
    "The file cannot be written :", "Le fichier ne peut pas être écrit :", "تعذرت كتابة الملف :"};
constexpr int kUnknownErrorPicture = 5;

// The captions and language codes are UTF-8 byte strings; this turns one into a QString without
// needing a terminating zero.
QString text_of(std::string_view t) {
  return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

// Codes 2 and 3 choose both the "compilation" caption and the not_compiled row of kControls; every
// other code counts as having compiled.
bool is_compilation_error(int code) {
  return code == 2 || code == 3;
}

// One row per run kind: what an execution or a simulation leaves usable whatever its verdict;
// the data buttons and Trace then depend on whether the algorithm compiled.
struct ControlsRow {
  RunKind kind;
  RunControls compiled;
  RunControls not_compiled;
};

// Each row's two entries differ only in the data buttons, which stay off when the algorithm did
// not compile; Trace and the results window's controls depend on the run kind alone.
constexpr ControlsRow kControls[] = {
    {RunKind::Execute,
     {.trace = false,
      .data_results = true,
      .data_simulation = false,
      .switch_button = false,
      .print_results = true,
      .print_trace = false,
      .switch_menu_item = false},
     {.trace = false,
      .data_results = false,
      .data_simulation = false,
      .switch_button = false,
      .print_results = true,
      .print_trace = false,
      .switch_menu_item = false}},
    {RunKind::Simulate,
     {.trace = true,
      .data_results = true,
      .data_simulation = true,
      .switch_button = true,
      .print_results = false,
      .print_trace = true,
      .switch_menu_item = true},
     {.trace = true,
      .data_results = false,
      .data_simulation = false,
      .switch_button = true,
      .print_results = false,
      .print_trace = true,
      .switch_menu_item = true}},
};

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves any earlier file at `path` in place; `error` is set only on failure.
bool write_bytes(const QString& path, const QByteArray& bytes, QString& error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace

std::optional<RunControls> controls_after(RunKind kind, std::optional<int> code) {
  // No code means the run gave no verdict at all, so the caller leaves the controls alone.
  if (!code) return std::nullopt;
  // For example, Simulate with code 3 gives trace on and both data buttons off; Execute with code
  // 1 gives the results data button and results printing.
  for (const ControlsRow& row : kControls)
    if (row.kind == kind) return is_compilation_error(*code) ? row.not_compiled : row.compiled;
  return std::nullopt;
}

EditorServices::ProgramRun executer_run(const EditorContext& context, RunKind kind,
                                        const QString& algorithm_folder) {
  // The arguments are the hand-off file, three mode arguments, then the interface language's code.
  // With SimLoopLimit 50 a simulation gets ".../F_A_X V F 50 <code>"; with 0 it gets "V V 1000".
  EditorServices::ProgramRun run;
  run.program = context.path("Qv_executer/executer");
  run.arguments << context.path("Qv_Tmp/F_A_X");
  if (kind == RunKind::Execute) {
    run.arguments << QStringLiteral("F") << QStringLiteral("F") << QStringLiteral("2");
  } else {
    const int limit = context.options.SimLoopLimit;
    run.arguments << QStringLiteral("V");
    if (limit == 0)
      run.arguments << QStringLiteral("V") << QStringLiteral("1000");
    else
      run.arguments << QStringLiteral("F") << QString::number(limit);
  }
  run.arguments << text_of(language_code(context.language));
  run.working_folder = algorithm_folder;
  return run;
}

std::optional<QString> write_hand_off(const EditorContext& context, const QString& text) {
  // Written as bytes encode_algorithm gives.
  const QByteArray bytes = QByteArray::fromStdString(encode_algorithm(text.toStdString()));
  // The English and Arabic texts are written as typed, then converted to French keywords.
  struct Route {
    InterfaceLanguage language;
    const char* typed;
    KeywordVersion version;
  };
  constexpr Route kRoutes[] = {
      {InterfaceLanguage::English, "Qv_Tmp/English", KeywordVersion::English},
      {InterfaceLanguage::Arabic, "Qv_Tmp/Arabic", KeywordVersion::Arabic},
  };
  // No route matches in French, so the text is written straight to F_A_X and no conversion
  // follows.
  const Route* route = nullptr;
  for (const Route& r : kRoutes)
    if (r.language == context.language) route = &r;
  const QString first = context.path(route ? route->typed : "Qv_Tmp/F_A_X");
  QString error;
  // Every error text here is the caption, a carriage return, the failing path, a '$' and the
  // reason.
  if (!write_bytes(first, bytes, error))
    return context.text(kCannotWrite) + QLatin1Char('\r') + first + QLatin1Char('$') + error;
  if (route == nullptr) return std::nullopt;
  const QString target = context.path("Qv_Tmp/F_A_X");
  // The typed file is the conversion's source and F_A_X its target; a ConversionFileError names
  // whichever file failed.
  try {
    conversion::convert_file({route->version, KeywordVersion::French}, first.toStdString(),
                             target.toStdString());
  } catch (const conversion::ConversionFileError& failure) {
    return context.text(kCannotWrite) + QLatin1Char('\r') + QString::fromStdString(failure.path()) +
           QLatin1Char('$') + QString::fromUtf8(failure.what());
  }
  return std::nullopt;
}

QString verdict_message(InterfaceLanguage language, const ToolVerdict& verdict) {
  // The verdict's code chooses the caption; its own message follows on the next line after a
  // carriage return.
  const Caption3& prefix = is_compilation_error(verdict.code) ? kCompilationError : kRunningError;
  return text_of(prefix[language]) + QLatin1Char('\r') + verdict.message;
}

void show_error_line(EditingWindow& window, int line) {
  // Offsets are counted in QString characters with one character per "\n", as select_range
  // expects.
  const QStringList lines = window.area().text().split(QLatin1Char('\n'));
  if (line < 1 || line > lines.size()) {
    window.focus_text();
    return;
  }
  int start = 0;
  for (int i = 0; i < line - 1; ++i) start += static_cast<int>(lines[i].size()) + 1;
  window.area().select_range(start, start + static_cast<int>(lines[line - 1].size()));
}

void run_algorithm(TForm105& window, EditorContext& context, EditorServices& services,
                   RunKind kind) {
  // The adapter lets the Latin window use the same command as any EditingWindow.
  Tform105EditingWindow latin(window);
  run_algorithm(latin, context, services, kind);
}

void run_algorithm(EditingWindow& window, EditorContext& context, EditorServices& services,
                   RunKind kind) {
  QWidget* parent = window.widget();
  // Trace is set from the run kind before anything else, so it keeps that state when the hand-off
  // fails or the run gives no verdict.
  window.enable_trace(kind == RunKind::Simulate);
  // A hand-off that cannot be written stops the command before the executer is started.
  if (auto error = write_hand_off(context, window.area().text())) {
    services.message(parent, *error, MessageKind::Error, buttons::kOk, 0);
    return;
  }
  // Never replay a trace of an earlier run beside this text.
  if (kind == RunKind::Simulate) QFile::remove(context.path("Qv_Tmp/simulation.vqd"));
  // The executer runs in Qv_Tmp for a text never saved, otherwise in the folder of its file.
  const bool untitled = window.file_name().isEmpty() || window.file_name() == window.untitled();
  const QString folder =
      untitled ? context.path("Qv_Tmp") : QFileInfo(window.file_name()).absolutePath();
  // The executer's error report is read from Qv_Tmp/f_erreur.txt; no verdict means the outcome
  // could not be read.
  const std::optional<ToolVerdict> verdict = run_for_verdict(
      services, parent, executer_run(context, kind, folder), context.path("Qv_Tmp/f_erreur.txt"));
  if (!verdict) {
    services.message(parent, context.text(kUnknownError), MessageKind::Error, buttons::kOk,
                     kUnknownErrorPicture);
    return;
  }
  // Controls are set for every verdict, successful or not.
  if (auto controls = controls_after(kind, verdict->code)) {
    window.keep_run_controls(*controls);
    window.enable_trace(controls->trace);
    window.enable_data_buttons(controls->data_results, controls->data_simulation);
  }
  // Code 1 ends the command silently, leaving the controls just set.
  if (verdict->code == 1) return;
  show_error_line(window, verdict->line);
  // The verdict's code goes in the argument where the unknown-error message passes
  // kUnknownErrorPicture.
  services.message(parent, verdict_message(context.language, *verdict), MessageKind::Error,
                   buttons::kOk, verdict->code);
}

}  // namespace tesmir::editor
