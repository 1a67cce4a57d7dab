/*
 * Turns the algorithm of the Latin editing window into a Pascal or C program and shows it.
 * Translation::run asks for confirmation and writes the editor text to the hand-off file. It then
 * starts the compiler and, only if the compiler accepts the text, the translator for the chosen
 * language; both are judged through the verdict file. A code other than 1 selects the reported
 * line and shows an error. On success the translator's output file is decoded, given English names
 * unless the interface is French, and loaded into the target window together with the algorithm.
 */
#include "editor/shell/translation_command.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "editor/conversion/conversion_file_error.h"
#include "editor/conversion/keyword_converter.h"
#include "editor/dialogs/editing_area.h"
#include "editor/shell/algorithm_text.h"
#include "editor/shell/run_commands.h"
#include "editor/shell/scintilla_area.h"
#include "editor/shell/started_program.h"
#include "editor/shell/tform105.h"
#include "editor/viewers/tform4.h"

namespace tesmir::editor {

namespace {

using conversion::TargetLanguage;

// Path under the installation root; it is passed as the first argument to both the compiler and
// the translator, so both read the same hand-off text.
constexpr std::string_view kHandOff = "Qv_Tmp/F_A_X";
constexpr std::string_view kEnglishHandOff = "Qv_Tmp/English";
// Verdict file handed to run_for_verdict after each started tool, whose outcome it yields.
constexpr std::string_view kVerdict = "Qv_Tmp/f_erreur.txt";
constexpr std::string_view kCompiler = "qv_Compiler/compiler";
// Passed as the picture argument of every unknown-error message.
constexpr int kUnknownErrorPicture = 5;

// Paths and texts for one target language; Translation keeps a reference to one of the two static
// instances below, so it never dangles.
struct Target {
  std::string_view translator;  // under the installation root
  std::string_view program;     // the translator's result, under the installation root
  Caption3 confirm;
  Caption3 title;
};

// The Arabic texts belong to the Arabic window; this window gives them for completeness.
const Target kPascal{
    "qv_pascal/qv_vers_pascal",
    "Qv_Tmp/Prog_Pascal.txt",
    {"The programm is first compiled \rIf no error, it is traduced to Pascal",
     "Le programme est d'abord compilé \rS'il n y a pas d'erreur, il est traduit vers Pascal",
     "The programm is first compiled \rIf no error, it is traduced to Pascal"},
    {"Conversion Ormel to PASCAL", "Conversion Ormel vers PASCAL", "Conversion Ormel to PASCAL"}};
const Target kC{
    "qv_c/qv_vers_c",
    "Qv_Tmp/Prog_c.txt",
    {"The programm is first compiled \rIf no error, it is traduced to C",
     "Le programme est d'abord compilé \rS'il n y a pas d'erreur, il est traduit vers C",
     "The programm is first compiled \rIf no error, it is traduced to C"},
    {"Conversion Ormel to C", "Conversion Ormel vers C", "Conversion Ormel to C"}};

constexpr Caption3 kUnknownError{"Unknown error", "Erreur inconnue", "خطأ مجهول"};
constexpr Caption3 kSyntaxError{"Syntax error : ", "Erreur syntaxique : ", "خطأ في بناء كلمة : "};
constexpr Caption3 kTranslationError{"Error while translating", "Erreur lors de la traduction",
                                     "خطأ أثناء الترجمة"};
constexpr Caption3 kCannotWrite{
    "The file cannot be written :", "Le fichier ne peut pas être écrit :", "تعذرت كتابة الملف :"};

QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Any value other than Pascal selects the C target.
const Target& target_of(TargetLanguage target) {
  return target == TargetLanguage::Pascal ? kPascal : kC;
}

class Translation {
 public:
  Translation(TForm105& window, EditorContext& context, EditorServices& services,
              TForm4& target_window, TargetLanguage target)
      : window_(window),
        context_(context),
        services_(services),
        target_window_(target_window),
        target_(target),
        texts_(target_of(target)) {}

  void run() {
    // This happens before the confirmation, so it also holds when the user then cancels.
    window_.set_trace_enabled(false);  // the hand-off file no longer matches a trace
    const Answer go = say(context_.text(texts_.confirm), MessageKind::Confirmation,
                          buttons::kOk | buttons::kCancel);
    // Any other answer, such as Cancel, ends the command before anything is written or started.
    if (go != Answer::Ok && go != Answer::Yes) return;
    target_window_.set_captions(context_.language);
    target_window_.set_title(context_.text(texts_.title));

    // Qv_Tmp must exist before the hand-off is written; write_hand_off returns a message only on
    // failure.
    QDir().mkpath(context_.path("Qv_Tmp"));
    if (const std::optional<QString> failure = write_hand_off(context_, window_.editor()->text())) {
      say(*failure, MessageKind::Error, buttons::kOk);
      return;
    }

    // No verdict at all is reported as an unknown error; a verdict code of 1 means the text
    // compiled.
    const std::optional<ToolVerdict> checked = start(kCompiler);
    if (!checked) return unknown_error();
    if (checked->code != 1) {
      select_error_line(window_.editing_area(), checked->line);
      // The verdict code also serves as the message's picture argument.
      say(context_.text(kSyntaxError) + QLatin1Char('\r') + checked->message, MessageKind::Error,
          buttons::kOk, checked->code);
      return;
    }

    // Without this removal, a translator that reports success but writes nothing would show the
    // previous program; now the open below fails and an unknown error is shown.
    QFile::remove(context_.path(texts_.program));  // never show an earlier translation
    const std::optional<ToolVerdict> translated = start(texts_.translator);
    if (!translated) return unknown_error();
    if (translated->code != 1) {
      select_error_line(window_.editing_area(), translated->line);
      say(context_.text(kTranslationError), MessageKind::Error, buttons::kOk, translated->code);
      return;
    }
    QFile result(context_.path(texts_.program));
    if (!result.open(QIODevice::ReadOnly)) return unknown_error();
    const QByteArray bytes = result.readAll();
    std::string program =
        decode_algorithm(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))
            .text;
    // English and Arabic interfaces both get English names; only French keeps the translator's own
    // names.
    if (context_.language != InterfaceLanguage::French)
      program = conversion::english_names(std::move(program), target_);
    target_window_.load_program(QString::fromStdString(program));
    target_window_.set_algorithm(window_.editor()->text());
    // The target window runs modally, so the command ends only after it closes.
    services_.exec(target_window_);
  }

 private:
  // Both tools get the same arguments, the hand-off path and the interface language code, and run
  // in the folder chosen by started_program_folder.
  std::optional<ToolVerdict> start(std::string_view program) {
    EditorServices::ProgramRun run;
    run.program = context_.path(program);
    run.arguments = {context_.path(kHandOff), qs(language_code(context_.language))};
    run.working_folder =
        started_program_folder(context_, window_.current_file_name(), window_.untitled_name());
    return run_for_verdict(services_, &window_, run, context_.path(kVerdict));
  }

  void unknown_error() {
    say(context_.text(kUnknownError), MessageKind::Error, buttons::kOk, kUnknownErrorPicture);
  }

  // Every message of the command is parented to the editing window; the picture defaults to 0.
  Answer say(const QString& text, MessageKind kind, int buttons, int picture = 0) {
    return services_.message(&window_, text, kind, buttons, picture);
  }

  TForm105& window_;
  EditorContext& context_;
  EditorServices& services_;
  TForm4& target_window_;
  TargetLanguage target_;
  const Target& texts_;
};

}  // namespace

void select_error_line(EditingArea& area, int line) {
  const QStringList lines = area.text().split(QLatin1Char('\n'));
  // A line below 1, past the split text or past the area's own line count only moves focus.
  if (line < 1 || line > lines.size() || line > area.line_count()) {
    area.go_to_line(-1);  // focus only
    return;
  }
  int start = 0;
  for (int i = 0; i < line - 1; ++i) start += static_cast<int>(lines.at(i).size()) + 1;
  area.select_range(start, start + static_cast<int>(lines.at(line - 1).size()));
}

// A relative name is treated like the untitled one; for an absolute file "/work/a.alg" the result
// is "/work".
QString started_program_folder(const EditorContext& context, const QString& current_file,
                               const QString& untitled_name) {
  const QFileInfo file(current_file);
  if (current_file == untitled_name || !file.isAbsolute()) return context.path("Qv_Tmp");
  return file.absolutePath();
}

void translate_algorithm(TForm105& window, EditorContext& context, EditorServices& services,
                         TForm4& target_window, TargetLanguage target) {
  // A temporary Translation lives only for this call; its references must stay valid until run
  // returns.
  Translation(window, context, services, target_window, target).run();
}

}  // namespace tesmir::editor
