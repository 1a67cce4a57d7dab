/*
 * Runs the outside tools behind the Indent and Convert commands on the current algorithm text.
 * Both commands keep one order: ask for consent, write the text to the hand-off file, start the
 * tool in the given folder through the services, then read its verdict file. A missing verdict
 * shows an unknown error. A code other than 1 selects the error line and shows the tool's message,
 * and code 1 means success. Indent then reads its result back, after converting it to the window's
 * English or Arabic version when that applies. Each command exists for a bare area and for an
 * editing window, which differ only in how the error is shown.
 */
#include "editor/shell/tool_commands.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <exception>
#include <functional>

#include "editor/conversion/keyword_converter.h"
#include "editor/dialogs/conversion_window.h"
#include "editor/dialogs/editing_area.h"
#include "editor/dialogs/language_choice_dialog.h"
#include "editor/shell/algorithm_text.h"
#include "editor/shell/editing_window.h"
#include "editor/shell/run_commands.h"
#include "editor/shell/scintilla_area.h"
#include "editor/shell/started_program.h"

namespace tesmir::editor {

namespace {

using conversion::Conversion;
using conversion::convert_file;

// Taken relative to context.path. Both tools get this file as their first argument, and indent may
// read its result back from it.
constexpr const char* kHandOff = "Qv_Tmp/F_A_X";

// The indented French text goes back to the version the window shows.
struct TypedVersion {
  InterfaceLanguage language;
  const char* file;
  KeywordVersion version;
};
// Only English and Arabic have a row. For any other interface language, typed_version gives
// nullptr and the hand-off file is read back as the indenter left it.
constexpr TypedVersion kTypedVersions[] = {
    {InterfaceLanguage::English, "Qv_Tmp/English", KeywordVersion::English},
    {InterfaceLanguage::Arabic, "Qv_Tmp/Arabic", KeywordVersion::Arabic},
};
constexpr const char* kVerdict = "Qv_Tmp/f_erreur.txt";
constexpr const char* kIndenter = "Qv_arranger/indenter";
constexpr const char* kCompiler = "qv_Compiler/compiler";

constexpr Caption3 kUnknownError{"Unknown error", "Erreur inconnue", "خطأ مجهول"};
constexpr Caption3 kIndentQuestion{
    "The indentation loses the current formatting \rof the algorithm. Do you want to do it ?",
    "L'arrangement perd la mise en forme actuelle \rde l'algorithme. Voulez-vous le faire ?",
    "العملية تفقد التنسيق الحالي للخوارزمية.\rهل تريد تفعل ذلك؟"};
constexpr Caption3 kIndentError{"Syntax Error : ", "Erreur syntaxique : ", "خطأ في بناء الجملة : "};
constexpr Caption3 kConvertQuestion{
    "The programm is first compiled \rIf no error, it is translated to French or Arabic",
    "Le programme est d'abord compilé \rS'il n y a pas d'erreur, il est converti en anglais "
    "$ou en arabe",
    "يتم أولا تنفيذ المترجم.\r إذا لم يوجد خطأ يتم تحويل البرنامج $إلى الإنجليزية أو الفرنسية"};
constexpr Caption3 kCheckError{"Syntax error : ", "Erreur syntaxique : ", "خطأ في بناء كلمة : "};
constexpr Caption3 kCannotWrite{
    "The file cannot be written :", "Le fichier ne peut pas être écrit :", "تعذرت كتابة الملف :"};

constexpr Caption3 kChoiceCaption{"Choice of language", "Choix du langage", "Choice of language"};
constexpr Caption3 kFirstChoice{"French", "Anglais", "English"};
constexpr Caption3 kSecondChoice{"Arabic", "Arabe", "French"};

// Message variants used when a tool leaves no verdict; a syntax error passes the verdict's own
// code instead.
constexpr int kIndenterVariant = 4;
constexpr int kCompilerVariant = 5;

const TypedVersion* typed_version(const EditorContext& context) {
  for (const TypedVersion& typed : kTypedVersions)
    if (typed.language == context.language) return &typed;
  return nullptr;
}

// How a command shows its error position and what follows the message.
struct ErrorPlace {
  std::function<void(int)> show_line;
  // Defaults to a no-op, so the area overload can give only show_line. indent can then call
  // after_message without checking for an empty std::function.
  std::function<void()> after_message = [] {};
};

// Copies by explicit length, because a string_view need not end in a null character.
QString language_argument(const EditorContext& context) {
  const std::string_view code = language_code(context.language);
  return QString::fromLatin1(code.data(), static_cast<qsizetype>(code.size()));
}

void show_unknown_error(const EditorContext& context, EditorServices& services, QWidget* parent,
                        int variant) {
  services.message(parent, context.text(kUnknownError), MessageKind::Error, buttons::kOk, variant);
}

// write_hand_off yields an error text on failure and nothing on success. The error is shown with
// variant 0, and the command stops.
bool write_or_report(const EditorContext& context, EditorServices& services, QWidget* parent,
                     const QString& text) {
  const std::optional<QString> error = write_hand_off(context, text);
  if (!error) return true;
  services.message(parent, *error, MessageKind::Error, buttons::kOk, 0);
  return false;
}

// The lines of a file that hold something besides blanks, joined by "\n".
std::optional<QString> read_without_blank_lines(const QString& path) {
  QFile file(path);
  // Only a file that cannot be opened gives nothing; a file holding only blank lines gives an
  // empty string.
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const DecodedText decoded = decode_algorithm(file.readAll().toStdString());
  QStringList kept;
  // Example: 'a\n  \nb\n' splits into 'a', '  ', 'b' and '', keeps 'a' and 'b', and returns
  // 'a\nb'.
  for (const QString& line : QString::fromStdString(decoded.text).split(QLatin1Char('\n')))
    if (!line.trimmed().isEmpty()) kept.push_back(line);
  return kept.join(QLatin1Char('\n'));
}

}  // namespace

QString program_folder(const EditorContext& context, const QString& file_name, bool untitled) {
  // An untitled text or a relative name sends the tool to Qv_Tmp. Otherwise the tool runs beside
  // the file, so /work/tri.Alg gives /work.
  if (untitled || !QFileInfo(file_name).isAbsolute()) return context.path("Qv_Tmp");
  return QFileInfo(file_name).absolutePath();
}

void show_error_line(ScintillaArea& area, int line) {
  // Focus moves to the area even when the line is out of range and nothing gets selected.
  area.setFocus();
  if (line < 1 || line > area.lines()) return;
  const int index = line - 1;
  QString text = area.text(index);
  while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r'))) text.chop(1);
  area.setSelection(index, 0, index, static_cast<int>(text.size()));
}

namespace {

std::optional<QString> indent(EditorContext& context, EditorServices& services, QWidget* parent,
                              const QString& text, const ErrorPlace& place, const QString& folder) {
  const Answer answer = services.message(parent, context.text(kIndentQuestion),
                                         MessageKind::Confirmation, buttons::kYes | buttons::kNo);
  // Either Yes or Ok counts as consent.
  if (answer != Answer::Yes && answer != Answer::Ok) return std::nullopt;
  if (!write_or_report(context, services, parent, text)) return std::nullopt;

  // The indenter's arguments, in order: the hand-off file, IndentStep, OUI or NON for
  // UppercaseKeywords, and the language code.
  const EditorServices::ProgramRun run{
      context.path(kIndenter),
      {context.path(kHandOff), QString::number(context.options.IndentStep),
       QLatin1String(context.options.UppercaseKeywords ? "OUI" : "NON"),
       language_argument(context)},
      folder};
  const std::optional<ToolVerdict> verdict =
      run_for_verdict(services, parent, run, context.path(kVerdict));
  if (!verdict) {
    show_unknown_error(context, services, parent, kIndenterVariant);
    return std::nullopt;
  }
  // Any code but 1 is a syntax error. Its line is selected first, its code becomes the message
  // variant, and after_message runs once message returns.
  if (verdict->code != 1) {
    place.show_line(verdict->line);
    services.message(parent, context.text(kIndentError) + QLatin1Char('\r') + verdict->message,
                     MessageKind::Error, buttons::kOk, verdict->code);
    place.after_message();
    return std::nullopt;
  }

  QString result_file = context.path(kHandOff);
  if (const TypedVersion* typed = typed_version(context)) {
    const QString back = context.path(typed->file);
    try {
      // The indenter's French output is converted to the window's version and written to
      // Qv_Tmp/English or Qv_Tmp/Arabic. A throw is shown with that path and the exception text,
      // and the command returns nothing.
      convert_file(Conversion{KeywordVersion::French, typed->version},
                   context.path(kHandOff).toStdString(), back.toStdString());
    } catch (const std::exception& e) {
      services.message(parent,
                       context.text(kCannotWrite) + QLatin1Char('\r') + back + QLatin1Char('$') +
                           QString::fromUtf8(e.what()),
                       MessageKind::Error, buttons::kOk, 0);
      return std::nullopt;
    }
    result_file = back;
  }
  const std::optional<QString> indented = read_without_blank_lines(result_file);
  if (!indented) show_unknown_error(context, services, parent, kIndenterVariant);
  return indented;
}

bool check(EditorContext& context, EditorServices& services, QWidget* parent, const QString& text,
           const ErrorPlace& place, const QString& folder) {
  const Answer answer =
      services.message(parent, context.text(kConvertQuestion), MessageKind::Confirmation,
                       buttons::kOk | buttons::kCancel);
  if (answer != Answer::Ok && answer != Answer::Yes) return false;
  if (!write_or_report(context, services, parent, text)) return false;

  const EditorServices::ProgramRun run{
      context.path(kCompiler), {context.path(kHandOff), language_argument(context)}, folder};
  const std::optional<ToolVerdict> verdict =
      run_for_verdict(services, parent, run, context.path(kVerdict));
  if (!verdict) {
    show_unknown_error(context, services, parent, kCompilerVariant);
    return false;
  }
  // Unlike indent, a failed check never calls after_message, so the window's
  // after_indentation_error runs only after an indentation error.
  if (verdict->code == 1) return true;
  place.show_line(verdict->line);
  services.message(parent, context.text(kCheckError) + QStringLiteral("\r ") + verdict->message,
                   MessageKind::Error, buttons::kOk, verdict->code);
  return false;
}

ErrorPlace place_of(ScintillaArea& area) {
  // The lambda keeps a reference to the area, so the ErrorPlace is usable only while the area
  // lives; each command uses it within one call.
  return {[&area](int line) { show_error_line(area, line); }};
}

ErrorPlace place_of(EditingWindow& window) {
  return {[&window](int line) { show_error_line(window, line); },
          [&window] { window.after_indentation_error(); }};
}

}  // namespace

std::optional<QString> indent_text(EditorContext& context, EditorServices& services,
                                   QWidget* parent, ScintillaArea& area, const QString& folder) {
  return indent(context, services, parent, area.text(), place_of(area), folder);
}

std::optional<QString> indent_text(EditorContext& context, EditorServices& services,
                                   EditingWindow& window, const QString& folder) {
  return indent(context, services, window.widget(), window.area().text(), place_of(window), folder);
}

bool check_before_conversion(EditorContext& context, EditorServices& services, QWidget* parent,
                             ScintillaArea& area, const QString& folder) {
  return check(context, services, parent, area.text(), place_of(area), folder);
}

bool check_before_conversion(EditorContext& context, EditorServices& services,
                             EditingWindow& window, const QString& folder) {
  return check(context, services, window.widget(), window.area().text(), place_of(window), folder);
}

void show_language_choice(EditorContext& context, EditorServices& services,
                          TForm_choix_langage& choice, const QString& text) {
  choice.set_choices(context.text(kChoiceCaption), context.text(kFirstChoice),
                     context.text(kSecondChoice));
  choice.conversion().set_source_text(text);
  // The choice gets its captions and the source text before services.exec runs it.
  services.exec(choice);
}

}  // namespace tesmir::editor
