// File commands, the options file and printing of the Arabic editing window.

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "editor/dialogs/arabic_print_window.h"
#include "editor/shell/algorithm_text.h"
#include "editor/shell/options_file.h"
#include "editor/shell/rich_text_area.h"
#include "editor/shell/tform105_arabic.h"

namespace tesmir::editor {

namespace {

constexpr const char* kOptionsFile = "Qv_editeur/options.txt";
constexpr const char* kExamples = "Qv_exemples/Arabic";

constexpr std::string_view kAskReplace = "إستبدال ";         // New
constexpr std::string_view kAskSave = "حفظ الملف الحالي";    // Open, Close, closing
constexpr std::string_view kAskSaveUntitled = "حفظ الملف ";  // closing an untitled text
constexpr std::string_view kFileStart = " الملف ";           // missing file
constexpr std::string_view kDoesNotExist = "غير موجود";
constexpr std::string_view kReplaceFile = "الملف ";
constexpr std::string_view kReplaceIt = "إستبداله؟";
constexpr std::string_view kSaveAsTxt = " حفظ كملف Txt";
constexpr std::string_view kReadAs1256 = "قرئ الملف بترميز Windows-1256 وسيحفظ بترميز UTF-8";
constexpr std::string_view kCannotRead = "تعذرت قراءة الملف :";
constexpr std::string_view kCannotWrite = "تعذرت كتابة الملف :";
constexpr std::string_view kNotAFile = "هذا مجلد وليس ملفا";

const QStringList kOpenFilters{QStringLiteral("Algorithmes Ormel (format Rtf : *.Alg)"),
                               QStringLiteral("Algorithmes Ormel (format Txt :*.Txt)")};
const QStringList kSaveFilters{QStringLiteral("Algorithmes Ormel ( format Rtf:*.Alg)"),
                               QStringLiteral("Algorithmes Ormel ( format Txt:*.Txt)")};

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString dots_and_name(const QString& path) {
  return QStringLiteral("...\\") + QFileInfo(path).fileName();
}

QString failure_text(std::string_view what, const QString& path, const QString& reason) {
  return qs(what) + QLatin1Char('\r') + path + QLatin1Char('$') + reason;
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

Answer TForm105_arabic::ask(const QString& text, MessageKind kind, int buttons) {
  return services_.message(this, text, kind, buttons, 0);
}

std::optional<QString> TForm105_arabic::run_save_dialog(bool confirm_overwrite) {
  EditorServices::FileDialogRequest request;
  request.folder = QFileInfo(CurrentFileName).isAbsolute()
                       ? QFileInfo(CurrentFileName).absolutePath()
                       : context_.path(kExamples);
  request.filters = kSaveFilters;
  request.default_suffix = QStringLiteral("alg");
  request.confirm_overwrite = confirm_overwrite;
  return services_.save_file(this, request);
}

std::optional<QString> TForm105_arabic::run_open_dialog() {
  EditorServices::FileDialogRequest request;
  request.folder = context_.path(kExamples);
  request.filters = kOpenFilters;
  request.default_suffix = QStringLiteral("ALG");
  return services_.open_file(this, request);
}

bool TForm105_arabic::save_to(const QString& path) {
  const QByteArray bytes =
      QByteArray::fromStdString(encode_algorithm(RichMemo1->text().toStdString()));
  QString error;
  if (QFileInfo(path).isDir()) error = qs(kNotAFile);
  if (!error.isEmpty() || !write_whole(path, bytes, error)) {
    ask(failure_text(kCannotWrite, path, error), MessageKind::Error, buttons::kOk);
    return false;
  }
  return true;
}

bool TForm105_arabic::load_from(const QString& path) {
  QFile file(path);
  QString error;
  QByteArray bytes;
  if (QFileInfo(path).isDir()) {
    error = qs(kNotAFile);
  } else if (!file.open(QIODevice::ReadOnly)) {
    error = file.errorString();
  } else {
    bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) error = file.errorString();
  }
  if (!error.isEmpty()) {
    ask(failure_text(kCannotRead, path, error), MessageKind::Error, buttons::kOk);
    return false;
  }
  const DecodedText decoded =
      decode_algorithm(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())),
                       LegacyCodePage::Windows1256);
  RichMemo1->load_text(QString::fromStdString(decoded.text));
  forced_modified_ = false;
  set_status_panel(1, QString());
  set_status_panel(3, QString());
  if (decoded.was_windows_1256) {
    // Saving writes UTF-8: the text differs from the file until then.
    mark_modified();
    set_status_panel(3, qs(kReadAs1256));
  }
  return true;
}

void TForm105_arabic::mark_saved() {
  RichMemo1->set_modified(false);
  forced_modified_ = false;
  set_status_panel(1, QString());
}

// A Yes saves a named text in place; an untitled one goes through the save dialog, whose
// cancel abandons the command, and an existing file chosen there is replaced only on Yes.
bool TForm105_arabic::ask_to_save_current(std::string_view question) {
  if (!is_modified()) return true;
  if (ask(qs(question) + dots_and_name(CurrentFileName) + QStringLiteral(" ?"),
          MessageKind::Confirmation, buttons::kYes | buttons::kNo) != Answer::Yes)
    return true;
  if (CurrentFileName != untitled_name()) return save_to(CurrentFileName);
  return save_untitled();
}

bool TForm105_arabic::save_untitled() {
  const std::optional<QString> path = run_save_dialog(false);
  if (!path) return false;
  // Only Yes replaces an existing file: No and Escape keep it.
  if (QFileInfo::exists(*path) &&
      ask(qs(kReplaceFile) + dots_and_name(*path) + qs(kReplaceIt), MessageKind::Confirmation,
          buttons::kYes | buttons::kNo) != Answer::Yes)
    return false;
  if (!save_to(*path)) return false;
  CurrentFileName = *path;
  set_file_name_bar(*path);
  mark_saved();
  return true;
}

void TForm105_arabic::Nouveau1Click() {
  note("Nouveau1Click");
  if (!ask_to_save_current(kAskReplace)) return;
  set_file_name_bar(untitled_name());
  CurrentFileName = untitled_name();
  RichMemo1->load_text(QString());
  mark_saved();
  RichMemo1->setFocus();
  set_status_panel(0, QStringLiteral("1 : 1"));
  set_status_panel(1, QString());
  set_trace_enabled(false);
  set_data_buttons_enabled(false, false);
}

void TForm105_arabic::N1Click() {
  note("N1Click");
  if (!ask_to_save_current(kAskSave)) return;
  RichMemo1->load_text(QString());
  mark_saved();
  set_status_panel(1, QString());
  set_file_name_bar(untitled_name());
  CurrentFileName = untitled_name();
  set_status_panel(0, QStringLiteral("1 : 1"));
  set_trace_enabled(false);
}

void TForm105_arabic::Ouvrir1Click() {
  note("Ouvrir1Click");
  set_trace_enabled(false);
  if (!ask_to_save_current(kAskSave)) return;
  // A cancelled dialog ends the command quietly.
  const std::optional<QString> path = run_open_dialog();
  if (!path) return;
  if (!QFileInfo::exists(*path)) {
    ask(qs(kFileStart) + dots_and_name(*path) + qs(kDoesNotExist), MessageKind::Information,
        buttons::kOk);
    return;
  }
  if (!load_from(*path)) return;
  CurrentFileName = *path;
  set_file_name_bar(*path);
  set_status_panel(0, QStringLiteral("1 : 1"));
  if (!forced_modified_) set_status_panel(1, QString());
  RichMemo1->setFocus();
  set_data_buttons_enabled(false, false);
}

void TForm105_arabic::Enregistrer1Click() {
  note("Enregistrer1Click");
  if (CurrentFileName != untitled_name()) {
    if (QFileInfo(CurrentFileName).suffix().toUpper() == QLatin1String("TXT") && is_modified() &&
        ask(qs(kSaveAsTxt), MessageKind::Confirmation, buttons::kYes | buttons::kNo) != Answer::Yes)
      return;
    if (!save_to(CurrentFileName)) return;
  } else {
    // No question of its own here: the dialog confirms replacing an existing file.
    const std::optional<QString> path = run_save_dialog(true);
    if (!path || !save_to(*path)) return;
    CurrentFileName = *path;
    set_file_name_bar(*path);
  }
  mark_saved();
}

void TForm105_arabic::EnregistrerSous1Click() {
  note("EnregistrerSous1Click");
  const std::optional<QString> path = run_save_dialog(true);
  if (!path || !save_to(*path)) return;
  CurrentFileName = *path;
  mark_saved();
}

bool TForm105_arabic::FormClose() {
  if (is_modified()) {
    if (CurrentFileName != untitled_name()) {
      if (ask(qs(kAskSave) + dots_and_name(CurrentFileName) + QStringLiteral(" ?"),
              MessageKind::Confirmation, buttons::kYes | buttons::kNo) == Answer::Yes) {
        if (!save_to(CurrentFileName)) return false;
        mark_saved();
      }
    } else if (ask(qs(kAskSaveUntitled) + QLatin1Char('"') + untitled_name() +
                       QStringLiteral("\" ?"),
                   MessageKind::Confirmation, buttons::kYes | buttons::kNo) == Answer::Yes) {
      // A cancelled dialog keeps the window open: the text would be lost otherwise.
      if (!save_untitled()) return false;
    }
  }
  write_options();
  return true;
}

void TForm105_arabic::read_options() {
  QFile file(context_.path(kOptionsFile));
  if (!file.open(QIODevice::ReadOnly)) return;
  const QByteArray bytes = file.read(4096);
  const OptionValues values =
      parse_options(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  if (values.background) {
    RichMemo1->set_background_tcolor(*values.background);
    context_.options.BackgroundColour = *values.background;
  }
  if (values.pencil) {
    RichMemo1->set_pencil_tcolor(*values.pencil);
    context_.options.PencilColour = *values.pencil;
  }
  if (values.font_size) {
    RichMemo1->set_font_points(*values.font_size);
    context_.options.FontSize = *values.font_size;
  }
}

void TForm105_arabic::write_options() {
  context_.options.BackgroundColour = RichMemo1->background_tcolor();
  context_.options.PencilColour = RichMemo1->pencil_tcolor();
  context_.options.FontSize = RichMemo1->font_points();
  const std::string text = format_options(context_.options.BackgroundColour,
                                          context_.options.PencilColour, context_.options.FontSize);
  const QString path = context_.path(kOptionsFile);
  QString error;
  if (!write_whole(path, QByteArray::fromStdString(text), error))
    ask(failure_text(kCannotWrite, path, error), MessageKind::Error, buttons::kOk);
}

void TForm105_arabic::print1Click() {
  note("print1Click");
  if (print_window_ != nullptr) print_window_->print(services_, this, RichMemo1->text());
}

}  // namespace tesmir::editor
