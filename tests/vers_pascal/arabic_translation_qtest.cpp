// An Arabic algorithm with an action, a list and a file, translated to Pascal and to C with the
// real compile check and translators: the renaming window offers its identifiers, the names
// chosen there reach the target program (a name inside a string stays), and the program compiles
// and prints the results.

#include <QTableWidget>
#include <QtTest/QtTest>

#include "editor/conversion/keyword_converter.h"
#include "editor/dialogs/renaming_window.h"
#include "editor/shell/translation_command.h"
#include "editor/viewers/tform4.h"
#include "support/translation_road.h"

using namespace tesmir;
using namespace tesmir::editor;
using tesmir::editor::testing_support::InstallTree;
using tesmir::editor::testing_support::RunningServices;

namespace {

// Written with French keywords, then given Arabic ones (and Arabic names) by the converter.
const char* const kFrench =
    "SOIT\n"
    "  TETE, Q DES POINTEURS VERS UNE LISTE DE ENTIERS;\n"
    "  SOMME UN ENTIER;\n"
    "  CUMUL UNE ACTION;\n"
    "  F UN FICHIER DE ENTIER BUFFER B;\n"
    "DEBUT\n"
    "  CREER_LISTE(TETE, [10, 20, 30]);\n"
    "  APPEL CUMUL(TETE, SOMME);\n"
    "  OUVRIR(F, 'total', 'N'); ECRIRESEQ(F, SOMME); FERMER(F);\n"
    "  OUVRIR(F, 'total', 'A'); LIRESEQ(F, B); FERMER(F);\n"
    "  ECRIRE('SOMME', B)\n"
    "FIN\n"
    "ACTION CUMUL(L, S);\n"
    "SOIT L UNE LISTE DE ENTIERS; S UN ENTIER;\n"
    "DEBUT\n"
    "  S := 0;\n"
    "  TQ L <> NIL\n"
    "    S := S + VALEUR(L);\n"
    "    L := SUIVANT(L)\n"
    "  FTQ\n"
    "FIN\n";

QString arabic_text() {
  return QString::fromStdString(
      conversion::convert_text({KeywordVersion::French, KeywordVersion::Arabic}, kFrench));
}

}  // namespace

class ArabicTranslationTest : public QObject {
  Q_OBJECT

 private slots:
  void renamedAndTranslated_data();
  void renamedAndTranslated();
  void cancelledRenamingTranslatesNothing();
};

void ArabicTranslationTest::renamedAndTranslated_data() {
  QTest::addColumn<int>("target");
  QTest::newRow("Pascal") << int(conversion::TargetLanguage::Pascal);
  QTest::newRow("C") << int(conversion::TargetLanguage::C);
}

void ArabicTranslationTest::renamedAndTranslated() {
  QFETCH(int, target);
  const bool pascal = target == int(conversion::TargetLanguage::Pascal);
  InstallTree tree(InterfaceLanguage::Arabic);
  EditorContext& context = tree.context;
  RunningServices services;
  TForm4 target_window(context, services);
  TForm_renommer renaming;
  QWidget parent;

  QStringList offered;
  services.dialog_scripts.push_back([&](QDialog& dialog) {
    auto& r = dynamic_cast<TForm_renommer&>(dialog);
    r.show();
    for (int row = 0; row < r.ValueListEditor2->rowCount(); ++row) {
      offered << r.ValueListEditor2->item(row, 0)->text();
      r.ValueListEditor2->item(row, 1)->setText(QStringLiteral("name_%1").arg(row + 1));
    }
    r.Button1Click();
    return QDialog::Accepted;
  });
  QString shown, title;
  services.dialog_scripts.push_back([&](QDialog& dialog) {
    auto& t = dynamic_cast<TForm4&>(dialog);
    shown = t.program_text();
    title = t.windowTitle();
    return QDialog::Rejected;
  });
  services.answers = {Answer::Ok};
  const int line =
      translate_arabic_algorithm(parent, context, services, target_window, renaming, arabic_text(),
                                 static_cast<conversion::TargetLanguage>(target));
  QCOMPARE(line, 0);
  QCOMPARE(services.messages.at(0).kind, MessageKind::Confirmation);
  QVERIFY(services.messages.at(0).text.contains(pascal ? QStringLiteral("باسكال(PASCAL)")
                                                       : QStringLiteral("سي(C)")));
  // The main's names and its action, then the action's own names; the module line is left out.
  QCOMPARE(offered.size(), 8);
  QCOMPARE(QList<QString>(services.dialogs_shown.begin(), services.dialogs_shown.end()),
           (QList<QString>{QStringLiteral("TForm_renommer"), QStringLiteral("TForm4")}));
  QCOMPARE(title, pascal ? QStringLiteral("تحويل نحو باسكال (PASCAL)")
                         : QStringLiteral("تحويل نحو سي (C)"));
  QVERIFY2(shown.contains(QStringLiteral("name_1")), qPrintable(shown.right(600)));
  // English names for the Arabic interface.
  QVERIFY(shown.contains(pascal ? QStringLiteral("My_program") : QStringLiteral("T r a n s l a")));

  const auto run = testing_support::compile_and_run(
      tree.work(), static_cast<conversion::TargetLanguage>(target), shown);
  QVERIFY2(run.compiled, qPrintable(run.compiler_output));
  QCOMPARE(run.exit_code, 0);
  // SOMME went through the file; it was renamed everywhere but inside the quoted text.
  QVERIFY(!shown.contains(QStringLiteral("somme")));
  QCOMPARE(run.output, QStringLiteral("SOMME 60  \n"));
}

void ArabicTranslationTest::cancelledRenamingTranslatesNothing() {
  InstallTree tree(InterfaceLanguage::Arabic);
  EditorContext& context = tree.context;
  RunningServices services;
  TForm4 target_window(context, services);
  TForm_renommer renaming;
  QWidget parent;
  services.dialog_scripts.push_back([](QDialog& dialog) {
    dynamic_cast<TForm_renommer&>(dialog).Button2Click();
    return QDialog::Rejected;
  });
  services.answers = {Answer::Ok};
  translate_arabic_algorithm(parent, context, services, target_window, renaming, arabic_text(),
                             conversion::TargetLanguage::Pascal);
  QCOMPARE(services.programs_run.size(), std::size_t{1});  // the compile check only
  QCOMPARE(QList<QString>(services.dialogs_shown.begin(), services.dialogs_shown.end()),
           QList<QString>{QStringLiteral("TForm_renommer")});
}

QTEST_MAIN(ArabicTranslationTest)
#include "arabic_translation_qtest.moc"
