#pragma once
// Set-up shared by the window tests of "Vers C" and "Vers PASCAL" with the real programs: an
// install tree holding the compile check and the translators, services that really start the
// programs, the list algorithm they translate, and the compile-and-run of the target program.
// The including test defines TESMIR_COMPILER and the translators it needs (TESMIR_QV_VERS_C,
// TESMIR_QV_VERS_PASCAL).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>

#include "editor/conversion/keyword_converter.h"
#include "editor/shell/editor_context.h"
#include "editor/shell/scintilla_area.h"
#include "editor/shell/tform105.h"
#include "editor/viewers/tform4.h"
#include "support/fake_editor_services.h"

namespace tesmir::editor::testing_support {

// Scripted answers, but the started programs really run.
class RunningServices : public FakeEditorServices {
 public:
  ProgramEnd run_program(QWidget*, const ProgramRun& run) override {
    programs_run.push_back(run);
    QProcess process;
    process.setWorkingDirectory(run.working_folder);
    process.start(run.program, run.arguments);
    if (!process.waitForStarted() || !process.waitForFinished(120000)) return {};
    return {true, process.exitStatus() == QProcess::NormalExit, process.exitCode()};
  }
};

// A temporary install tree: the programs linked where the editor looks for them, and a "work"
// folder for the target program.
struct InstallTree {
  QTemporaryDir root;
  EditorContext context;

  explicit InstallTree(InterfaceLanguage language) {
    for (const char* folder : {"Qv_Tmp", "Qv_editeur", "qv_Compiler", "qv_pascal", "qv_c", "work"})
      QDir(root.path()).mkpath(QString::fromLatin1(folder));
    QFile::link(QStringLiteral(TESMIR_COMPILER),
                root.filePath(QStringLiteral("qv_Compiler/compiler")));
#ifdef TESMIR_QV_VERS_C
    QFile::link(QStringLiteral(TESMIR_QV_VERS_C), root.filePath(QStringLiteral("qv_c/qv_vers_c")));
#endif
#ifdef TESMIR_QV_VERS_PASCAL
    QFile::link(QStringLiteral(TESMIR_QV_VERS_PASCAL),
                root.filePath(QStringLiteral("qv_pascal/qv_vers_pascal")));
#endif
    context.InstallRoot = root.path() + QLatin1Char('/');
    context.language = language;
  }

  QString work() const {
    return root.filePath(QStringLiteral("work"));
  }
};

// The Latin editing window and the target window over an install tree.
struct TranslationRoad {
  InstallTree tree;
  RunningServices services;
  std::unique_ptr<TForm4> target;
  std::unique_ptr<TForm105> window;
  QString shown;  // the target program as the target window showed it

  explicit TranslationRoad(InterfaceLanguage language) : tree(language) {
    target = std::make_unique<TForm4>(tree.context, services);
    window = std::make_unique<TForm105>(tree.context, services);
    window->set_captions(language);
    window->set_target_window(target.get());
    window->show();
  }
};

// A list of three cells built and summed, then written by `write` (an ECRIRE statement).
inline QString french_list_algorithm(const QString& write) {
  return QStringLiteral(
             "SOIT\n"
             "  TETE, Q DES POINTEURS VERS UNE LISTE DE ENTIERS;\n"
             "  I, SOMME DES ENTIERS;\n"
             "DEBUT\n"
             "  TETE := NIL;\n"
             "  POUR I := 1, 3\n"
             "    ALLOUER(Q);\n"
             "    AFF_VAL(Q, I * 10);\n"
             "    AFF_ADR(Q, TETE);\n"
             "    TETE := Q\n"
             "  FPOUR;\n"
             "  SOMME := 0;\n"
             "  Q := TETE;\n"
             "  TQ Q <> NIL\n"
             "    SOMME := SOMME + VALEUR(Q);\n"
             "    Q := SUIVANT(Q)\n"
             "  FTQ;\n"
             "  ") +
         write + QStringLiteral("\nFIN");
}

// A French algorithm with the keywords of another version, as the keyword converter writes it,
// with LF line ends and no final line end, as typed in the editor.
inline QString converted_text(KeywordVersion to, const QString& french) {
  QString text = QString::fromStdString(
      conversion::convert_text({KeywordVersion::French, to}, french.toStdString()));
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  return text;
}

// The target program compiled in `work` (gcc -std=c99 -Wall -Wextra -Werror, or fpc) and run
// with no input.
struct TargetRun {
  bool compiled = false;
  QString compiler_output;
  int exit_code = -1;
  QString output;
};

inline TargetRun compile_and_run(const QString& work, conversion::TargetLanguage target,
                                 const QString& program) {
  TargetRun result;
  const bool pascal = target == conversion::TargetLanguage::Pascal;
  QFile file(work + (pascal ? QStringLiteral("/prog.pas") : QStringLiteral("/prog.c")));
  if (!file.open(QIODevice::WriteOnly)) return result;
  file.write(program.toUtf8());
  file.close();
  QProcess build;
  build.setWorkingDirectory(work);
  if (pascal)
    build.start(QStringLiteral("fpc"), {"-ve", "-oprog", "prog.pas"});
  else
    build.start(QStringLiteral("gcc"),
                {"-std=c99", "-Wall", "-Wextra", "-Werror", "prog.c", "-o", "prog"});
  const bool ended = build.waitForFinished(120000);
  result.compiler_output =
      QString::fromUtf8(build.readAllStandardOutput() + build.readAllStandardError());
  result.compiled = ended && build.exitStatus() == QProcess::NormalExit && build.exitCode() == 0;
  if (!result.compiled) return result;
  QProcess run;
  run.setWorkingDirectory(work);
  run.start(work + QStringLiteral("/prog"), {});
  run.closeWriteChannel();
  if (!run.waitForFinished(60000)) return result;
  result.exit_code = run.exitStatus() == QProcess::NormalExit ? run.exitCode() : -1;
  result.output = QString::fromUtf8(run.readAllStandardOutput());
  return result;
}

}  // namespace tesmir::editor::testing_support
