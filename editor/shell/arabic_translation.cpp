// Translation of an Arabic algorithm: the French version is checked by the compiler, the
// Arabic identifiers are collected and offered for renaming, the renamed French version is
// checked again (a chosen name may clash) and translated; the target program is shown with
// English names.
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "editor/conversion/arabic_identifiers.h"
#include "editor/conversion/conversion_file_error.h"
#include "editor/conversion/english_names.h"
#include "editor/conversion/keyword_converter.h"
#include "editor/dialogs/renaming_window.h"
#include "editor/shell/algorithm_text.h"
#include "editor/shell/started_program.h"
#include "editor/shell/translation_command.h"
#include "editor/viewers/tform4.h"

namespace tesmir::editor {

namespace {

using conversion::TargetLanguage;

constexpr int kUnknownErrorPicture = 5;

// Settings for one target language. The translator program and its output file are paths relative
// to the installation root. The three Arabic texts are the confirmation question, the window
// caption and the window title.
struct ArabicTarget {
  std::string_view translator;
  std::string_view program;
  const char* question;
  const char* caption;
  const char* title;
};

const ArabicTarget kPascal{"qv_pascal/qv_vers_pascal", "Qv_Tmp/Prog_Pascal.txt",
                           "يتم أولا تنفيذ المترجم.\rإذا لم يوجد خطأ يتم تحويل البرنامج$ إلى "
                           "باسكال(PASCAL).",
                           "تحويل نحو باسكال (PASCAL)",
                           "تحويل من أورمل(Ormel) الى باسكال (PASCAL)"};
const ArabicTarget kC{"qv_c/qv_vers_c", "Qv_Tmp/Prog_c.txt",
                      "يتم أولا تنفيذ تحويل.\r إذا لم يوجد خطأ يتم تحويل البرنامج إلى سي(C).",
                      "تحويل نحو سي (C)", "تحويل من أورمل(Ormel) الى سي (C)"};

// Builds the QString from the view's explicit length, so the view need not end with a null
// character.
QString qs(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// One translation run. It holds references to the windows and services so that the private helpers
// can share them; translate_arabic_algorithm builds it and calls run once.
class ArabicTranslation {
 public:
  ArabicTranslation(QWidget& parent, EditorContext& context, EditorServices& services,
                    TForm4& target_window, TForm_renommer& renaming, TargetLanguage target)
      : parent_(parent),
        context_(context),
        services_(services),
        target_window_(target_window),
        renaming_(renaming),
        target_(target),
        texts_(target == TargetLanguage::Pascal ? kPascal : kC) {}

  // Returns the line of a compiler or translator error when one is known. It returns 0 for a
  // cancel, an I/O failure, an unknown error or a translation that was shown.
  int run(const QString& arabic_text) {
    const Answer go = say(QString::fromUtf8(texts_.question), MessageKind::Confirmation,
                          buttons::kOk | buttons::kCancel);
    // Ok or Yes lets the run go on; any other answer, such as Cancel, ends it with 0.
    if (go != Answer::Ok && go != Answer::Yes) return 0;
    target_window_.set_captions(context_.language);
    target_window_.set_title(QString::fromUtf8(texts_.title));
    target_window_.setWindowTitle(QString::fromUtf8(texts_.caption));

    // All working files live in Qv_Tmp under the root. mkpath creates the folder when it is
    // missing and leaves an existing one as it is.
    QDir().mkpath(context_.path("Qv_Tmp"));
    const QString arabic = context_.path("Qv_Tmp/Arabic");
    const QString french = context_.path("Qv_Tmp/F_A_X");
    const QString identifiers = context_.path("Qv_Tmp/Arabic_Idf");
    try {
      // The Arabic text is written in the algorithm encoding, then its keywords are converted to
      // French into F_A_X. Every tool started later is given F_A_X.
      write_whole(arabic, encode_algorithm(arabic_text.toStdString()));
      conversion::convert_file({KeywordVersion::Arabic, KeywordVersion::French},
                               arabic.toStdString(), french.toStdString());
    } catch (const IoError& failure) {
      say(QStringLiteral("تعذرت كتابة الملف :") + QLatin1Char('\r') + qs(failure.what()),
          MessageKind::Error, buttons::kOk);
      return 0;
    }

    // A negative line becomes 0. compile_check has already shown its message, so the run only
    // stops.
    if (const int line = compile_check(); line != 0) return line < 0 ? 0 : line;
    try {
      // The identifiers are collected from the Arabic file, not the French one, and are written to
      // Arabic_Idf for the renaming window.
      conversion::collect_arabic_identifiers_file(arabic.toStdString(), identifiers.toStdString());
    } catch (const IoError& failure) {
      say(qs(failure.what()), MessageKind::Error, buttons::kOk);
      return 0;
    }
    renaming_.set_services(services_);
    // The renaming window is given the identifiers file and F_A_X. The second compile check and
    // the translator both read F_A_X, so they see the renamed version.
    renaming_.set_files(identifiers, french);
    // The flag is reset before every showing, so a confirmation left from an earlier run cannot
    // let this one through.
    renaming_.set_confirmed(false);
    services_.exec(renaming_);
    if (!renaming_.confirmed()) return 0;
    // A chosen name may clash with another name or a keyword.
    if (const int line = compile_check(); line != 0) return line < 0 ? 0 : line;

    QFile::remove(context_.path(texts_.program));  // never show an earlier translation
    const std::optional<ToolVerdict> translated = start(texts_.translator);
    if (!translated) return unknown_error();
    // Code 1 is the tools' success. Any other code is also passed as the message's picture
    // variant, and the translator's line is returned as it is.
    if (translated->code != 1) {
      say(QStringLiteral("خطأ أثناء الترجمة"), MessageKind::Error, buttons::kOk, translated->code);
      return translated->line;
    }
    QFile result(context_.path(texts_.program));
    // A missing output file after a successful translation is reported as an unknown error.
    if (!result.open(QIODevice::ReadOnly)) return unknown_error();
    const QByteArray bytes = result.readAll();
    std::string program =
        decode_algorithm(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())))
            .text;
    // The target languages take only Latin names: an Arabic user gets English ones.
    program = conversion::english_names(std::move(program), target_);
    // The window keeps the Arabic text beside the program and is then shown modally; its result
    // code is not used.
    target_window_.load_program(QString::fromStdString(program));
    target_window_.set_algorithm(arabic_text);
    services_.exec(target_window_);
    return 0;
  }

 private:
  // 0 when the compiler accepts the French version; the error's line (-1 for none) otherwise.
  int compile_check() {
    const std::optional<ToolVerdict> checked = start("qv_Compiler/compiler");
    if (!checked) {
      unknown_error();
      return -1;
    }
    if (checked->code == 1) return 0;
    say(QStringLiteral("خطأ في بناء كلمة : ") + QLatin1Char('\r') + checked->message,
        MessageKind::Error, buttons::kOk, checked->code);
    return checked->line > 0 ? checked->line : -1;
  }

  // QSaveFile replaces the target only on commit, so a failed write leaves an earlier Arabic file
  // whole. A failed open, a short write or a failed commit throws IoError with the path, which run
  // catches.
  static void write_whole(const QString& path, const std::string& bytes) {
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(bytes.data(), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size()) ||
        !out.commit())
      throw IoError(path.toStdString());
  }

  // Every tool gets F_A_X and the argument Ar and runs in Qv_Tmp. The path of f_erreur.txt is
  // handed to run_for_verdict, and an empty optional means no verdict could be had.
  std::optional<ToolVerdict> start(std::string_view program) {
    EditorServices::ProgramRun run;
    run.program = context_.path(program);
    run.arguments = {context_.path("Qv_Tmp/F_A_X"), QStringLiteral("Ar")};
    run.working_folder = context_.path("Qv_Tmp");
    return run_for_verdict(services_, &parent_, run, context_.path("Qv_Tmp/f_erreur.txt"));
  }

  // Returns 0 so that callers can return it directly as run's result.
  int unknown_error() {
    say(QStringLiteral("خطأ مجهول"), MessageKind::Error, buttons::kOk, kUnknownErrorPicture);
    return 0;
  }

  Answer say(const QString& text, MessageKind kind, int buttons, int picture = 0) {
    return services_.message(&parent_, text, kind, buttons, picture);
  }

  QWidget& parent_;
  EditorContext& context_;
  EditorServices& services_;
  TForm4& target_window_;
  TForm_renommer& renaming_;
  TargetLanguage target_;
  // Refers to one of the two file-scope constants, which outlive every ArabicTranslation.
  const ArabicTarget& texts_;
};

}  // namespace

int translate_arabic_algorithm(QWidget& parent, EditorContext& context, EditorServices& services,
                               TForm4& target_window, TForm_renommer& renaming,
                               const QString& arabic_text, TargetLanguage target) {
  return ArabicTranslation(parent, context, services, target_window, renaming, target)
      .run(arabic_text);
}

}  // namespace tesmir::editor
