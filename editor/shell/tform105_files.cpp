// File commands, the options file and printing of the Latin editing window.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QSaveFile>

#include "editor/shell/algorithm_text.h"
#include "editor/shell/options_file.h"
#include "editor/shell/print_text.h"
#include "editor/shell/scintilla_area.h"
#include "editor/shell/tform105.h"

namespace tesmir::editor {

namespace {

constexpr const char* kLastFileRecord = "Qv_Tmp/Dernier_fichier.txt";
constexpr const char* kOptionsFile = "Qv_editeur/options.txt";
constexpr Caption3 kExamples{"Qv_exemples/English", "Qv_exemples/French", "Qv_exemples/English"};

constexpr Caption3 kAskSave{
    "Save the current file :", "Enregistrer le fichier en cours :", "Save the current file :"};
constexpr Caption3 kFile{"File", "Le fichier", "File"};
constexpr Caption3 kExists{" exists. Replace it ?", " existe. L'écraser ?",
                           " exists. Replace it ?"};
constexpr Caption3 kDoesNotExist{"does not exist", "n'existe pas", "does not exist"};
constexpr Caption3 kNotPossible{"Not possible", "Opération impossible", "Not possible"};
constexpr Caption3 kNoLastFile{"There is no newer file yet",
                               "Il n y a pas encore de dernier fichier",
                               "There is no newer file yet"};
constexpr Caption3 kSaveAsTxt{"Save as Txt File", "Sauvegarde au format Txt ", "Save as Txt File"};
constexpr Caption3 kSaveFile{"Save file ", "Enregistrer le fichier ", "Save file "};
constexpr Caption3 kReadAs1252{"File read as Windows-1252: it will be saved as UTF-8",
                               "Fichier lu en Windows-1252 : il sera enregistré en UTF-8",
                               "File read as Windows-1252: it will be saved as UTF-8"};
constexpr Caption3 kCannotRead{
    "The file cannot be read :", "Le fichier ne peut pas être lu :", "The file cannot be read :"};
constexpr Caption3 kCannotWrite{
    "The file cannot be written :", "Le fichier ne peut pas être écrit :",
    "The file cannot be written :"};
constexpr Caption3 kCannotPrint{
    "The printing failed :", "L'impression a échoué :", "The printing failed :"};
constexpr Caption3 kNotAFile{"This is a folder, not a file", "C'est un dossier, pas un fichier",
                             "This is a folder, not a file"};

const QStringList kOpenFilters{QStringLiteral("Algorithmes Ormel (format Rtf : *.Alg)"),
                               QStringLiteral("Algorithmes Ormel (format Txt :*.Txt)")};
const QStringList kSaveFilters{QStringLiteral("Algorithmes Ormel ( format Rtf:*.Alg)"),
                               QStringLiteral("Algorithmes Ormel ( format Txt:*.Txt)")};

QString dots_and_name(const QString& path) {
  return QStringLiteral("...\\") + QFileInfo(path).fileName();
}

// One failure report: the first line says what failed, then the path, then the system's reason.
QString failure_text(const QString& what, const QString& path, const QString& reason) {
  return what + QLatin1Char('\r') + path + QLatin1Char('$') + reason;
}

bool write_whole(const QString& path, const QByteArray& bytes, QString& error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace

Answer TForm105::ask(const QString& text, MessageKind kind, int buttons) {
  return services_.message(this, text, kind, buttons, 0);
}

std::optional<QString> TForm105::run_save_dialog() {
  EditorServices::FileDialogRequest request;
  request.folder = QFileInfo(CurrentFileName).isAbsolute()
                       ? QFileInfo(CurrentFileName).absolutePath()
                       : context_.path(kExamples[context_.language]);
  request.filters = kSaveFilters;
  request.default_suffix = QStringLiteral("alg");
  request.confirm_overwrite = false;  // the window asks its own question
  return services_.save_file(this, request);
}

std::optional<QString> TForm105::run_open_dialog() {
  EditorServices::FileDialogRequest request;
  request.folder = context_.path(kExamples[context_.language]);
  request.filters = kOpenFilters;
  request.default_suffix = QStringLiteral("ALG");
  return services_.open_file(this, request);
}

bool TForm105::replace_confirmed(const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  const QString question =
      context_.text(kFile) + QLatin1Char(' ') + dots_and_name(path) + context_.text(kExists);
  // Only Yes replaces the file: No and Escape keep it.
  return ask(question, MessageKind::Confirmation, buttons::kYes | buttons::kNo) == Answer::Yes;
}

bool TForm105::save_to(const QString& path) {
  const QByteArray bytes =
      QByteArray::fromStdString(encode_algorithm(SynEdit1->text().toStdString()));
  QString error;
  if (QFileInfo(path).isDir()) error = context_.text(kNotAFile);
  if (!error.isEmpty() || !write_whole(path, bytes, error)) {
    ask(failure_text(context_.text(kCannotWrite), path, error), MessageKind::Error, buttons::kOk);
    return false;
  }
  return true;
}

bool TForm105::load_from(const QString& path) {
  QFile file(path);
  QString error;
  QByteArray bytes;
  if (QFileInfo(path).isDir()) {
    error = context_.text(kNotAFile);
  } else if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
  } else {
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) error = file.errorString();
  }
  if (!error.isEmpty()) {
    ask(failure_text(context_.text(kCannotRead), path, error), MessageKind::Error, buttons::kOk);
    return false;
  }
  const DecodedText decoded =
      decode_algorithm(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  SynEdit1->load_text(QString::fromStdString(decoded.text));
  forced_modified_ = false;
  set_status_panel(1, QString());
  set_status_panel(3, QString());
  if (decoded.was_windows_1252) {
    // Saving will write UTF-8: the text differs from the file until then.
    mark_modified();
    set_status_panel(3, context_.text(kReadAs1252));
  }
  return true;
}

void TForm105::record_last_file(const QString& path) {
  const QString record = context_.path(kLastFileRecord);
  QDir().mkpath(QFileInfo(record).absolutePath());
  QString error;
  if (!write_whole(record, path.toUtf8() + "\r\n", error))
    ask(failure_text(context_.text(kCannotWrite), record, error), MessageKind::Error, buttons::kOk);
}

void TForm105::after_load() {
  set_status_panel(0, QStringLiteral("1 : 1"));
  if (!forced_modified_) set_status_panel(1, QString());
  SynEdit1->setFocus();
}

void TForm105::mark_saved() {
  SynEdit1->setModified(false);
  SynEdit1->mark_lines_saved();
  forced_modified_ = false;
  set_status_panel(1, QString());
}

bool TForm105::ask_to_save_current() {
  if (!is_modified()) return true;
  const QString question = context_.text(kAskSave) + dots_and_name(CurrentFileName) + " ?";
  if (ask(question, MessageKind::Confirmation, buttons::kYes | buttons::kNo) != Answer::Yes)
    return true;
  if (CurrentFileName != untitled_name()) return save_to(CurrentFileName);
  const std::optional<QString> path = run_save_dialog();
  if (!path || !replace_confirmed(*path)) return false;
  return save_to(*path);
}

void TForm105::Nouveau1Click() {
  note("Nouveau1Click");
  if (!ask_to_save_current()) return;
  set_file_name_bar(untitled_name());
  CurrentFileName = untitled_name();
  SynEdit1->load_text(QString());
  mark_saved();
  SynEdit1->setFocus();
  set_status_panel(0, QStringLiteral("1 : 1"));
  set_status_panel(1, QString());
  set_trace_enabled(false);
  set_data_buttons_enabled(false, false);
}

void TForm105::N1Click() {
  note("N1Click");
  if (!ask_to_save_current()) return;
  SynEdit1->load_text(QString());
  CurrentFileName = untitled_name();
  mark_saved();
  set_status_panel(1, QString());
  set_file_name_bar(untitled_name());
  set_status_panel(0, QStringLiteral("1 : 1"));
  set_trace_enabled(false);
}

void TForm105::Ouvrir1Click() {
  note("Ouvrir1Click");
  if (!ask_to_save_current()) return;
  if (const std::optional<QString> path = run_open_dialog()) {
    if (QFileInfo::exists(*path)) {
      if (load_from(*path)) {
        CurrentFileName = *path;
        record_last_file(*path);
        set_file_name_bar(*path);
        after_load();
        set_data_buttons_enabled(false, false);
      }
    } else {
      ask(context_.text(kFile) + QLatin1Char(' ') + QLatin1Char('\'') + dots_and_name(*path) +
              QLatin1Char('\'') + context_.text(kDoesNotExist),
          MessageKind::Information, buttons::kOk);
    }
  }
  set_trace_enabled(false);
}

void TForm105::Ouvrir_dernierClick() {
  note("Ouvrir_dernierClick");
  if (CurrentFileName != untitled_name() || is_modified()) {
    ask(context_.text(kNotPossible), MessageKind::Information, buttons::kOk);
    return;
  }
  QFile record(context_.path(kLastFileRecord));
  if (!record.exists()) {
    ask(context_.text(kNoLastFile), MessageKind::Information, buttons::kOk);
    return;
  }
  QString path;
  if (record.open(QIODevice::ReadOnly)) {
    path = QString::fromUtf8(record.readLine()).trimmed();
  }
  // The recorded file is checked first: a missing one changes nothing.
  if (!QFileInfo(path).isFile()) {
    ask(context_.text(kFile) + QLatin1Char(' ') + QLatin1Char('\'') + dots_and_name(path) +
            QLatin1Char('\'') + context_.text(kDoesNotExist),
        MessageKind::Information, buttons::kOk);
    return;
  }
  if (!load_from(path)) return;
  CurrentFileName = path;
  set_file_name_bar(path);
  after_load();
  set_data_buttons_enabled(false, false);
  set_trace_enabled(false);
}

void TForm105::Enregistrer1Click() {
  note("Enregistrer1Click");
  if (CurrentFileName != untitled_name()) {
    if (QFileInfo(CurrentFileName).suffix().toUpper() == QLatin1String("TXT") && is_modified() &&
        ask(context_.text(kSaveAsTxt), MessageKind::Confirmation, buttons::kYes | buttons::kNo) !=
            Answer::Yes)
      return;
    if (!save_to(CurrentFileName)) return;
  } else {
    const std::optional<QString> path = run_save_dialog();
    if (!path || !replace_confirmed(*path) || !save_to(*path)) return;
    CurrentFileName = *path;
    record_last_file(*path);
    set_file_name_bar(*path);
  }
  mark_saved();
}

void TForm105::EnregistrerSous1Click() {
  note("EnregistrerSous1Click");
  const std::optional<QString> path = run_save_dialog();
  if (!path || !replace_confirmed(*path) || !save_to(*path)) return;
  CurrentFileName = *path;
  set_file_name_bar(*path);
  record_last_file(*path);
  mark_saved();
}

bool TForm105::FormClose() {
  if (is_modified()) {
    if (CurrentFileName != untitled_name()) {
      const QString question = context_.text(kAskSave) + dots_and_name(CurrentFileName) + " ?";
      if (ask(question, MessageKind::Confirmation, buttons::kYes | buttons::kNo) == Answer::Yes) {
        if (!save_to(CurrentFileName)) return false;
        mark_saved();
      }
    } else {
      const QString question =
          context_.text(kSaveFile) + QLatin1Char('"') + untitled_name() + QStringLiteral("\" ?");
      if (ask(question, MessageKind::Confirmation, buttons::kYes | buttons::kNo) == Answer::Yes) {
        // A cancelled dialog keeps the window open: the text would be lost otherwise.
        const std::optional<QString> path = run_save_dialog();
        if (!path || !replace_confirmed(*path) || !save_to(*path)) return false;
        CurrentFileName = *path;
        set_file_name_bar(*path);
        mark_saved();
      }
    }
  }
  write_options();
  return true;
}

void TForm105::read_options() {
  QFile file(context_.path(kOptionsFile));
  if (!file.open(QIODevice::ReadOnly)) return;  // missing: the built values stay
  const QByteArray bytes = file.read(4096);
  const OptionValues values =
      parse_options(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  if (values.background) {
    SynEdit1->set_background_tcolor(*values.background);
    context_.options.BackgroundColour = *values.background;
  }
  if (values.pencil) {
    SynEdit1->set_pencil_tcolor(*values.pencil);
    context_.options.PencilColour = *values.pencil;
  }
  if (values.font_size) {
    SynEdit1->set_font_points(*values.font_size);
    context_.options.FontSize = *values.font_size;
  }
}

void TForm105::write_options() {
  context_.options.BackgroundColour = SynEdit1->background_tcolor();
  context_.options.PencilColour = SynEdit1->pencil_tcolor();
  context_.options.FontSize = SynEdit1->font_points();
  const std::string text = format_options(context_.options.BackgroundColour,
                                          context_.options.PencilColour, context_.options.FontSize);
  const QString path = context_.path(kOptionsFile);
  QString error;
  if (!write_whole(path, QByteArray::fromStdString(text), error))
    ask(failure_text(context_.text(kCannotWrite), path, error), MessageKind::Error, buttons::kOk);
}

void TForm105::print1Click() {
  note("print1Click");
  QPrinter printer(QPrinter::HighResolution);
  prepare_printer(printer, windowTitle());
  if (!services_.print_setup(this, printer)) return;
  const QString text = SynEdit1->text();
  const QStringList lines = text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
  if (!print_lines(printer, QStringLiteral("*** ") + CurrentFileName + QStringLiteral(" ***"),
                   lines, SynEdit1->text_font(), SynEdit1->pencil_colour()))
    ask(failure_text(context_.text(kCannotPrint), printer.outputFileName(), printer.printerName()),
        MessageKind::Error, buttons::kOk);
}

}  // namespace tesmir::editor
