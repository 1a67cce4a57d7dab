/*
 * Carries out the file commands on a FileWindow. Questions and dialogs go through EditorServices,
 * file contents go through the algorithm encoding, and the FilePolicy chooses the texts, the print
 * route and which optional steps run. New, Close and Open first call ask_to_save_current, whose
 * false ends the command. Loading goes through load_from and then take_loaded_file, and saving
 * goes through save_to and then mark_saved. Opened and newly named files are recorded under Qv_Tmp
 * for open_last, and the options file under Qv_editeur is mirrored into the shared context.
 */
#include "editor/shell/file_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QSaveFile>
#include <QStringList>

#include "editor/dialogs/arabic_print_window.h"
#include "editor/dialogs/editing_area.h"
#include "editor/shell/algorithm_text.h"
#include "editor/shell/editor_context.h"
#include "editor/shell/file_window.h"
#include "editor/shell/options_file.h"
#include "editor/shell/print_text.h"

namespace tesmir::editor {

namespace {

// Holds one line: the path that record_last_file wrote, which open_last reads back.
constexpr const char* kLastFileRecord = "Qv_Tmp/Dernier_fichier.txt";
constexpr const char* kOptionsFile = "Qv_editeur/options.txt";
// The position shown in status field 0 whenever a text is loaded or emptied.
const QString kFirstPosition = QStringLiteral("1 : 1");

const QStringList kOpenFilters{QStringLiteral("Algorithmes Ormel (format Rtf : *.Alg)"),
                               QStringLiteral("Algorithmes Ormel (format Txt :*.Txt)")};
const QStringList kSaveFilters{QStringLiteral("Algorithmes Ormel ( format Rtf:*.Alg)"),
                               QStringLiteral("Algorithmes Ormel ( format Txt:*.Txt)")};

// Keeps only the file name behind "...\\" so questions stay short; for example, C:/a/b/x.alg gives
// ...\x.alg.
QString dots_and_name(const QString& path) {
  return QStringLiteral("...\\") + QFileInfo(path).fileName();
}

// One failure report: the first line says what failed, then the path, then the system's reason.
QString failure_text(const QString& what, const QString& path, const QString& reason) {
  // For example, "The file cannot be written :", "/p/x.alg" and "Permission denied" become "The
  // file cannot be written :\r/p/x.alg$Permission denied".
  return what + QLatin1Char('\r') + path + QLatin1Char('$') + reason;
}

// Fills error with QSaveFile's reason and returns false on a failed open, a short write or a
// failed commit. Without a commit the target file is left untouched.
bool write_whole(const QString& path, const QByteArray& bytes, QString& error) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
    error = file.errorString();
    return false;
  }
  return true;
}

}  // namespace

const FileTexts& FileCommands::texts() const {
  return file_texts(policy_, context_.language);
}

QString FileCommands::text(std::string_view utf8) const {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

Answer FileCommands::ask(const QString& text, MessageKind kind, int buttons) {
  return services_.message(window_.widget(), text, kind, buttons, 0);
}

std::optional<QString> FileCommands::run_save_dialog(bool confirm_overwrite) {
  const QFileInfo current(window_.file_name());
  EditorServices::FileDialogRequest request;
  // An absolute current name opens the dialog in that file's folder. Any other name falls back to
  // the examples folder of the policy's texts.
  request.folder = current.isAbsolute() ? current.absolutePath() : context_.path(texts().examples);
  request.filters = kSaveFilters;
  request.default_suffix = QStringLiteral("alg");
  request.confirm_overwrite = confirm_overwrite;
  return services_.save_file(window_.widget(), request);
}

std::optional<QString> FileCommands::run_open_dialog() {
  EditorServices::FileDialogRequest request;
  request.folder = context_.path(texts().examples);
  request.filters = kOpenFilters;
  request.default_suffix = QStringLiteral("ALG");
  return services_.open_file(window_.widget(), request);
}

bool FileCommands::replace_confirmed(const QString& path) {
  // A path that does not exist needs no question.
  if (!QFileInfo::exists(path)) return true;
  const QString question =
      text(texts().replace_before) + dots_and_name(path) + text(texts().replace_after);
  // Only Yes replaces the file: No and Escape keep it.
  return ask(question, MessageKind::Confirmation, buttons::kYes | buttons::kNo) == Answer::Yes;
}

bool FileCommands::save_to(const QString& path) {
  const QByteArray bytes =
      QByteArray::fromStdString(encode_algorithm(window_.area().text().toStdString()));
  QString error;
  // A folder is refused before any writing, with the policy's own text in place of a system
  // reason.
  if (QFileInfo(path).isDir()) error = text(texts().not_a_file);
  // An error that is already set skips write_whole, so one message covers both failures.
  if (!error.isEmpty() || !write_whole(path, bytes, error)) {
    ask(failure_text(text(texts().cannot_write), path, error), MessageKind::Error, buttons::kOk);
    return false;
  }
  return true;
}

bool FileCommands::load_from(const QString& path, bool& read_as_legacy) {
  QFile file(path);
  QString error;
  QByteArray bytes;
  if (QFileInfo(path).isDir()) {
    error = text(texts().not_a_file);
  } else if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
  } else {
    bytes = file.readAll();
    // readAll reports no failure itself, so the device's error is checked after it.
    if (file.error() != QFileDevice::NoError) error = file.errorString();
  }
  if (!error.isEmpty()) {
    ask(failure_text(text(texts().cannot_read), path, error), MessageKind::Error, buttons::kOk);
    return false;
  }
  const DecodedText decoded = decode_algorithm(
      std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())), policy_.legacy);
  // Status fields 1 and 3 are cleared for every load; field 3 gets the legacy note below when it
  // applies.
  window_.load_text(QString::fromStdString(decoded.text));
  window_.set_status(1, QString());
  window_.set_status(3, QString());
  read_as_legacy = decoded.was_windows_1252 || decoded.was_windows_1256;
  if (read_as_legacy) {
    // Saving writes UTF-8: the text differs from the file until then.
    window_.mark_text_modified();
    window_.set_status(3, text(texts().read_as_legacy));
  }
  return true;
}

void FileCommands::record_last_file(const QString& path) {
  // Windows whose policy keeps no record skip this quietly.
  if (!policy_.records_last_file) return;
  const QString record = context_.path(kLastFileRecord);
  QDir().mkpath(QFileInfo(record).absolutePath());
  QString error;
  // The path is written as UTF-8 with a CRLF end. open_last trims the line, so the end is dropped
  // again.
  if (!write_whole(record, path.toUtf8() + "\r\n", error))
    ask(failure_text(text(texts().cannot_write), record, error), MessageKind::Error, buttons::kOk);
}

void FileCommands::take_loaded_file(const QString& path, bool read_as_legacy) {
  window_.set_file_name(path);
  window_.show_file_name(path);
  window_.set_status(0, kFirstPosition);
  // For a legacy read, status 1 is left alone, because load_from has just marked that text
  // modified.
  if (!read_as_legacy) window_.set_status(1, QString());
  window_.focus_text();
  window_.enable_data_buttons(false, false);
}

void FileCommands::report_missing(const QString& path) {
  ask(text(texts().missing_before) + dots_and_name(path) + text(texts().missing_after),
      MessageKind::Information, buttons::kOk);
}

void FileCommands::mark_saved() {
  window_.mark_text_saved();
  window_.set_status(1, QString());
}

// A Yes saves a named text in place; an untitled one goes through the save dialog, whose
// cancel abandons the command, and an existing file chosen there is replaced only on Yes.
bool FileCommands::ask_to_save_current(std::string_view question) {
  // Returns true when the command may go on: an unmodified text, a No, or a successful save. It
  // returns false when the save fails, the dialog is cancelled or a replace is refused.
  if (!window_.text_modified()) return true;
  if (ask(text(question) + dots_and_name(window_.file_name()) + QStringLiteral(" ?"),
          MessageKind::Confirmation, buttons::kYes | buttons::kNo) != Answer::Yes)
    return true;
  if (window_.file_name() != window_.untitled()) return save_to(window_.file_name());
  // The policy decides whether a text saved from here also takes the chosen name.
  return save_chosen_file(policy_.saved_untitled_takes_name);
}

bool FileCommands::save_chosen_file(bool takes_name) {
  // The dialog's own overwrite question is turned off because replace_confirmed asks it here.
  const std::optional<QString> path = run_save_dialog(false);
  if (!path || !replace_confirmed(*path) || !save_to(*path)) return false;
  // Without takes_name the file is written, but the window stays untitled and its text stays
  // modified.
  if (takes_name) {
    window_.set_file_name(*path);
    window_.show_file_name(*path);
    mark_saved();
  }
  return true;
}

void FileCommands::new_text() {
  if (!ask_to_save_current(texts().ask_save_new)) return;
  window_.show_file_name(window_.untitled());
  window_.set_file_name(window_.untitled());
  window_.load_text(QString());
  mark_saved();
  window_.focus_text();
  window_.set_status(0, kFirstPosition);
  window_.set_status(1, QString());
  // Unlike close_text, this also clears status 1 and turns off both data buttons.
  window_.enable_trace(false);
  window_.enable_data_buttons(false, false);
}

void FileCommands::close_text() {
  if (!ask_to_save_current(texts().ask_save)) return;
  window_.load_text(QString());
  window_.set_file_name(window_.untitled());
  mark_saved();
  window_.show_file_name(window_.untitled());
  window_.set_status(0, kFirstPosition);
  window_.enable_trace(false);
}

void FileCommands::open() {
  if (!ask_to_save_current(texts().ask_save)) return;
  // A cancelled dialog ends the command quietly.
  if (const std::optional<QString> path = run_open_dialog()) {
    bool read_as_legacy = false;
    if (!QFileInfo::exists(*path)) {
      report_missing(*path);
    } else if (load_from(*path, read_as_legacy)) {
      record_last_file(*path);
      take_loaded_file(*path, read_as_legacy);
    }
  }
  // This runs even after a cancelled dialog or a failed load.
  window_.enable_trace(false);
}

void FileCommands::open_last() {
  // Works only in an untitled, unmodified window, so no question about saving is needed.
  if (window_.file_name() != window_.untitled() || window_.text_modified()) {
    ask(text(texts().not_possible), MessageKind::Information, buttons::kOk);
    return;
  }
  QFile record(context_.path(kLastFileRecord));
  if (!record.exists()) {
    ask(text(texts().no_last_file), MessageKind::Information, buttons::kOk);
    return;
  }
  QString path;
  // A record that cannot be opened leaves path empty. isFile rejects an empty path, so it reaches
  // report_missing.
  if (record.open(QIODevice::ReadOnly)) path = QString::fromUtf8(record.readLine()).trimmed();
  // The recorded file is checked first: a missing one changes nothing.
  if (!QFileInfo(path).isFile()) {
    report_missing(path);
    return;
  }
  bool read_as_legacy = false;
  if (!load_from(path, read_as_legacy)) return;
  // record_last_file is not called here, because the record already holds this path.
  take_loaded_file(path, read_as_legacy);
  window_.enable_trace(false);
}

void FileCommands::save() {
  const QString current = window_.file_name();
  if (current != window_.untitled()) {
    // A modified file with a TXT suffix, in any letter case, is written only after a Yes to
    // save_as_txt. A No keeps the text modified.
    if (QFileInfo(current).suffix().toUpper() == QLatin1String("TXT") && window_.text_modified() &&
        ask(text(texts().save_as_txt), MessageKind::Confirmation, buttons::kYes | buttons::kNo) !=
            Answer::Yes)
      return;
    if (!save_to(current)) return;
  } else {
    const bool own_question = policy_.own_replace_question;
    // With own_replace_question the dialog's check is off and replace_confirmed asks instead;
    // otherwise only the dialog asks.
    const std::optional<QString> path = run_save_dialog(!own_question);
    if (!path || (own_question && !replace_confirmed(*path)) || !save_to(*path)) return;
    window_.set_file_name(*path);
    record_last_file(*path);
    window_.show_file_name(*path);
  }
  mark_saved();
}

void FileCommands::save_as() {
  const bool own_question = policy_.own_replace_question;
  const std::optional<QString> path = run_save_dialog(!own_question);
  if (!path || (own_question && !replace_confirmed(*path)) || !save_to(*path)) return;
  window_.set_file_name(*path);
  // The path is recorded and the text marked saved whether or not the policy shows the name.
  if (policy_.save_as_shows_name) window_.show_file_name(*path);
  record_last_file(*path);
  mark_saved();
}

// Returns false only when a save fails or, after a Yes for an untitled text, the dialog is
// cancelled. A No closes without saving, and the options are written on every close that goes on.
bool FileCommands::closing() {
  if (window_.text_modified()) {
    const QString current = window_.file_name();
    if (current != window_.untitled()) {
      const QString question =
          text(texts().ask_save) + dots_and_name(current) + QStringLiteral(" ?");
      if (ask(question, MessageKind::Confirmation, buttons::kYes | buttons::kNo) == Answer::Yes) {
        if (!save_to(current)) return false;
        mark_saved();
      }
    } else {
      const QString question = text(texts().ask_save_untitled) + QLatin1Char('"') +
                               window_.untitled() + QStringLiteral("\" ?");
      // A cancelled dialog keeps the window open: the text would be lost otherwise.
      if (ask(question, MessageKind::Confirmation, buttons::kYes | buttons::kNo) == Answer::Yes &&
          !save_chosen_file(true))
        return false;
    }
  }
  write_options();
  return true;
}

void FileCommands::read_options() {
  QFile file(context_.path(kOptionsFile));
  if (!file.open(QIODevice::ReadOnly)) return;  // missing: the built values stay
  // At most 4096 bytes are read. Each value found by parse_options goes to both the window and the
  // shared context, and values it did not find stay as they were.
  const QByteArray bytes = file.read(4096);
  const OptionValues values =
      parse_options(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  if (values.background) {
    window_.set_background(*values.background);
    context_.options.BackgroundColour = *values.background;
  }
  if (values.pencil) {
    window_.set_pencil(*values.pencil);
    context_.options.PencilColour = *values.pencil;
  }
  if (values.font_size) {
    window_.set_points(*values.font_size);
    context_.options.FontSize = *values.font_size;
  }
}

void FileCommands::write_options() {
  // The options come from the window's current look, so changes made in the window are what get
  // saved, in the context as well as the file.
  const TextLook look = window_.text_look();
  context_.options.BackgroundColour = look.background;
  context_.options.PencilColour = look.pencil;
  context_.options.FontSize = look.points;
  const std::string options = format_options(look.background, look.pencil, look.points);
  const QString path = context_.path(kOptionsFile);
  QString error;
  if (!write_whole(path, QByteArray::fromStdString(options), error))
    ask(failure_text(text(texts().cannot_write), path, error), MessageKind::Error, buttons::kOk);
}

void FileCommands::print() {
  const QString all = window_.area().text();
  if (policy_.print == PrintRoute::ArabicPrintWindow) {
    // Without a print window, nothing is printed and no message is shown.
    if (TForm_imprimer_arabe* print_window = window_.print_window())
      print_window->print(services_, window_.widget(), all);
    return;
  }
  QPrinter printer(QPrinter::HighResolution);
  prepare_printer(printer, window_.widget()->windowTitle());
  if (!services_.print_setup(window_.widget(), printer)) return;
  // An empty text gives no lines, where split would give one empty line.
  const QStringList lines = all.isEmpty() ? QStringList() : all.split(QLatin1Char('\n'));
  // The heading is the file name between stars. A failure message gives the output file and the
  // printer's name in place of a path and a reason.
  if (!print_lines(printer, QStringLiteral("*** ") + window_.file_name() + QStringLiteral(" ***"),
                   lines, window_.print_font(), window_.print_colour()))
    ask(failure_text(text(texts().cannot_print), printer.outputFileName(), printer.printerName()),
        MessageKind::Error, buttons::kOk);
}

}  // namespace tesmir::editor
