// The renaming window offscreen: the grid from the collected identifiers (repeats and module
// lines left out), an invalid name refused with the red label and nothing renamed, valid names
// applied to whole words outside quoted texts, and the warning when two identifiers share one
// Latin name.

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest/QtTest>

#include "common/transliteration.h"
#include "editor/dialogs/renaming_window.h"
#include "support/fake_editor_services.h"

using namespace tesmir;
using namespace tesmir::editor;
using tesmir::editor::testing_support::FakeEditorServices;

namespace {

// A file that cannot be created fails the current test through QVERIFY. The QFile closes when it
// goes out of scope, which flushes the bytes.
void write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// An unreadable path yields an empty array, so a later comparison fails instead of throwing.
QByteArray read(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Latin spelling from to_latin. The French texts in these tests are built from it.
QByteArray latin(const char* arabic) {
  return QByteArray::fromStdString(to_latin(arabic));
}

// Writes the identifier list and the French text into a temporary folder, then points the window
// at both. dir is declared before the path fields because their initialisers call dir.filePath.
// services is declared before window, so it is destroyed after it.
struct Renaming {
  QTemporaryDir dir;
  FakeEditorServices services;
  TForm_renommer window;
  QString identifiers = dir.filePath(QStringLiteral("Arabic_Idf"));
  QString french = dir.filePath(QStringLiteral("F_A_X"));

  Renaming(const QByteArray& collected, const QByteArray& french_text) {
    write(identifiers, collected);
    write(french, french_text);
    window.set_services(services);
    window.set_files(identifiers, french);
    window.set_confirmed(false);
    window.show();  // fills the grid
  }
  QString cell(int row, int column) const {
    return window.ValueListEditor2->item(row, column)->text();
  }
  void choose(int row, const QString& name) {
    window.ValueListEditor2->item(row, 1)->setText(name);
  }
};

}  // namespace

class RenamingWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void gridListsEachIdentifierOnce();
  void invalidNameShowsTheRedLabelAndRenamesNothing_data();
  void invalidNameShowsTheRedLabelAndRenamesNothing();
  void validNamesRenameWholeWordsOutsideStrings();
  void cancelLeavesTheFileAlone();
  void sharedLatinNameIsWarned();
};

void RenamingWindowTest::gridListsEachIdentifierOnce() {
  // Five lines give three rows: the second س and the line starting with --- are dropped, and
  // first-seen order is kept.
  Renaming r("س\r\nعدد\r\n---ف\r\nس\r\nن\r\n", "");
  QCOMPARE(r.window.windowTitle(), QStringLiteral("إعادة تسمية المتغيرات"));
  QCOMPARE(r.window.layoutDirection(), Qt::RightToLeft);
  QCOMPARE(r.window.ValueListEditor2->horizontalHeaderItem(0)->text(),
           QStringLiteral("Arabic Idf"));
  QCOMPARE(r.window.ValueListEditor2->horizontalHeaderItem(1)->text(), QStringLiteral("New Idf"));
  QCOMPARE(r.window.ValueListEditor2->rowCount(), 3);
  QCOMPARE(r.cell(0, 0), QStringLiteral("س"));
  QCOMPARE(r.cell(1, 0), QStringLiteral("عدد"));
  QCOMPARE(r.cell(2, 0), QStringLiteral("ن"));
  // The second column is prefilled with the to_latin spelling. The first column cannot be edited.
  QCOMPARE(r.cell(1, 1), QString::fromUtf8(latin("عدد")));
  QVERIFY(!(r.window.ValueListEditor2->item(0, 0)->flags() & Qt::ItemIsEditable));
  QVERIFY(!r.window.Label1->isVisible());
  QVERIFY(r.services.messages.empty());
}

// Every row must be refused, leaving the window open, unconfirmed and the French file unchanged
// byte for byte.
void RenamingWindowTest::invalidNameShowsTheRedLabelAndRenamesNothing_data() {
  QTest::addColumn<QString>("name");
  QTest::newRow("empty") << QString();
  QTest::newRow("blank") << QStringLiteral("a b");
  QTest::newRow("hyphen") << QStringLiteral("a-b");
  QTest::newRow("accent") << QStringLiteral("somme_é");
  QTest::newRow("arabic") << QStringLiteral("عدد");
}

void RenamingWindowTest::invalidNameShowsTheRedLabelAndRenamesNothing() {
  QFETCH(QString, name);
  const QByteArray french = "SOIT " + latin("س") + " UN ENTIER;\r\nDEBUT\r\nFIN\r\n";
  Renaming r("س\r\n", french);
  r.choose(0, name);
  r.window.Button1->click();
  QVERIFY(r.window.Label1->isVisible());
  QCOMPARE(r.window.Label1->text(), QStringLiteral("خطأ في تسمية"));
  QVERIFY(r.window.isVisible());
  QVERIFY(!r.window.confirmed());
  QCOMPARE(read(r.french), french);
}

void RenamingWindowTest::validNamesRenameWholeWordsOutsideStrings() {
  const QByteArray x = latin("س");
  // The identifier appears as a whole word, as the prefix of a longer word (…Y), inside a quoted
  // string and inside braces. Only the whole-word uses outside quotes and braces are replaced.
  const QByteArray french = "SOIT " + x + ", " + x + "Y UN ENTIER;\r\nDEBUT\r\n" + x +
                            " := 1; ECRIRE('" + x + "', " + x + ") { " + x + " }\r\nFIN\r\n";
  Renaming r("س\r\n", french);
  r.choose(0, QStringLiteral("total"));
  r.window.Button1->click();
  QVERIFY(r.window.confirmed());
  QVERIFY(!r.window.isVisible());
  QCOMPARE(read(r.french), "SOIT total, " + x + "Y UN ENTIER;\r\nDEBUT\r\ntotal := 1; ECRIRE('" +
                               x + "', total) { " + x + " }\r\nFIN\r\n");
}

void RenamingWindowTest::cancelLeavesTheFileAlone() {
  const QByteArray french = "SOIT " + latin("س") + " UN ENTIER;\r\nDEBUT\r\nFIN\r\n";
  Renaming r("س\r\n", french);
  r.choose(0, QStringLiteral("total"));
  // Button2 closes without renaming, so confirmed stays false even though a valid name was chosen.
  r.window.Button2->click();
  QVERIFY(!r.window.confirmed());
  QCOMPARE(read(r.french), french);
}

void RenamingWindowTest::sharedLatinNameIsWarned() {
  // Two different Arabic identifiers with one Latin spelling both keep their rows, and a single
  // warning names both of them.
  Renaming r("أب\r\nاب\r\n", "");
  QCOMPARE(r.window.ValueListEditor2->rowCount(), 2);
  QCOMPARE(r.services.messages.size(), std::size_t{1});
  QCOMPARE(r.services.messages[0].kind, MessageKind::Warning);
  QVERIFY(r.services.messages[0].text.contains(QStringLiteral("أب")));
  QVERIFY(r.services.messages[0].text.contains(QStringLiteral("اب")));
}

QTEST_MAIN(RenamingWindowTest)
#include "renaming_window_qtest.moc"
