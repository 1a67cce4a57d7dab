// The data input window of the executer: captions by language, entries, Escape, close button.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QtTest>
#include <optional>
#include <string>

#include "executer/shell/data_input_window.h"
#include "tests/support/modal_driver.h"

using ormel::TForm4;
using ormel::testing_support::child;
using ormel::testing_support::when_modal;
using tesmir::Language;

namespace {

// Asks for one entry and lets act type and confirm it while the window waits.
std::optional<std::string> entry(TForm4& window, const char* prompt,
                                 std::function<void(QWidget*)> act) {
  // The callback is registered before read_entry because read_entry only returns once the window
  // has been answered. The callback receives the window that opens, so it can type into it and
  // confirm the entry.
  when_modal(std::move(act));
  return window.read_entry(prompt);
}

// Key presses carrying their text, as an input method delivers letters that QTest cannot spell.
void type(QWidget* edit, const QString& text) {
  for (const QChar letter : text) {
    // The key code is 0 and the letter travels as the event's text. The edit inserts that text, so
    // letters such as é or ص arrive as an input method would send them.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(letter));
    QCoreApplication::sendEvent(edit, &press);
  }
}

// Builds an act for entry that types text into the child "Edit" and then confirms with Return. An
// empty text confirms an empty edit.
auto type_then_enter(const QString& text) {
  return [text](QWidget* w) {
    auto* edit = child<QLineEdit>(w, "Edit");
    type(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
  };
}

}  // namespace

// QTest runs each private slot in turn. A slot with a _data twin runs once per row that the twin
// adds, fetching that row's columns with QFETCH.
class DataInputWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void captions_by_language_data();
  void captions_by_language();
  void enter_returns_the_text_typed();
  void button_returns_the_text_and_the_edit_starts_empty();
  void escape_does_nothing();
  void close_button_refuses_the_datum();
};

// In the French and English rows the label sits at x 32 and the button at 352, reading left to
// right. The Arabic row mirrors them to 360 and 16 and reads right to left.
void DataInputWindowTest::captions_by_language_data() {
  QTest::addColumn<Language>("language");
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("button");
  QTest::addColumn<int>("label_left");
  QTest::addColumn<int>("button_left");
  QTest::addColumn<Qt::LayoutDirection>("direction");
  QTest::newRow("French") << Language::French
                          << QString::fromUtf8(
                                 "Fenetre de saisie des données du programme utilisateur.")
                          << "Zone de saisie"
                          << "Entree" << 32 << 352 << Qt::LeftToRight;
  QTest::newRow("English") << Language::English << "Data input"
                           << "Data input window"
                           << "OK" << 32 << 352 << Qt::LeftToRight;
  QTest::newRow("Arabic") << Language::Arabic << QString::fromUtf8("شاشة إدخال البيانات")
                          << QString::fromUtf8("إدخال البيانات") << QString::fromUtf8("موافق")
                          << 360 << 16 << Qt::RightToLeft;
}

void DataInputWindowTest::captions_by_language() {
  QFETCH(Language, language);
  QFETCH(QString, title);
  QFETCH(QString, label);
  QFETCH(QString, button);
  QFETCH(int, label_left);
  QFETCH(int, button_left);
  QFETCH(Qt::LayoutDirection, direction);
  TForm4 window;
  window.set_data_input_captions(language);
  // Size, edit geometry and colours are checked in every row, so they must not change with the
  // language.
  QCOMPARE(window.size(), QSize(490, 152));
  QCOMPARE(window.windowTitle(), title);
  QCOMPARE(window.layoutDirection(), direction);
  auto* label1 = child<QLabel>(&window, "Label1");
  QCOMPARE(label1->text(), label);
  QCOMPARE(label1->pos(), QPoint(label_left, 24));
  auto* button1 = child<QPushButton>(&window, "Button1");
  QCOMPARE(button1->text(), button);
  QCOMPARE(button1->geometry(), QRect(button_left, 96, 113, 33));
  QCOMPARE(child<QLineEdit>(&window, "Edit")->geometry(), QRect(32, 40, 400, 21));
  QCOMPARE(window.palette().color(QPalette::Window), QColor(0x9F, 0x9F, 0xFF));
  QCOMPARE(child<QLineEdit>(&window, "Edit")->palette().color(QPalette::Base),
           QColor(0xDB, 0xF0, 0xFB));

  // A prompt replaces the caption and stays inside the window.
  QRect prompt_box;
  // The edit is confirmed empty only to let read_entry return, so its result is ignored. The
  // prompt's text and box are captured while the window is still shown.
  entry(window, "Entrez une chaîne de caractères", [&prompt_box](QWidget* w) {
    auto* shown = child<QLabel>(w, "Label1");
    QCOMPARE(shown->text(), QString::fromUtf8("Entrez une chaîne de caractères"));
    prompt_box = shown->geometry();
    QTest::keyClick(child<QLineEdit>(w, "Edit"), Qt::Key_Return);
  });
  // The box recorded during the wait must lie within the 490-pixel width checked above, even when
  // the layout is mirrored.
  QVERIFY(prompt_box.left() >= 0 && prompt_box.right() < 490);
}

void DataInputWindowTest::enter_returns_the_text_typed() {
  TForm4 window;
  // Confirming with nothing typed gives an empty string, not std::nullopt.
  QCOMPARE(entry(window, "Entrez un entier", type_then_enter(QString())), std::string());
  QCOMPARE(entry(window, "Entrez un entier", type_then_enter("42")), std::string("42"));
  // Typed text comes back as UTF-8.
  QCOMPARE(entry(window, "Entrez un caractère", type_then_enter(QString::fromUtf8("é ص"))),
           std::string("é ص"));
}

void DataInputWindowTest::button_returns_the_text_and_the_edit_starts_empty() {
  TForm4 window;
  // The first entry leaves "old" in the edit, so the second entry can show whether the edit is
  // cleared before it opens.
  entry(window, "first", type_then_enter("old"));
  // "unset" is not what an empty edit holds, so if the callback never ran, the comparison below
  // fails.
  QString at_start = "unset";
  const auto result = entry(window, "second", [&at_start](QWidget* w) {
    auto* edit = child<QLineEdit>(w, "Edit");
    at_start = edit->text();
    QTest::keyClicks(edit, "vrai");
    QTest::mouseClick(child<QPushButton>(w, "Button1"), Qt::LeftButton);
  });
  QCOMPARE(at_start, QString());
  QCOMPARE(result, std::string("vrai"));
}

void DataInputWindowTest::escape_does_nothing() {
  TForm4 window;
  bool still_shown = false;
  // Escape goes first to the edit and then to the window itself. Visibility is read before the
  // keypad Enter confirms, which shows that neither Escape closed the window.
  const auto result = entry(window, "Entrez un entier", [&still_shown](QWidget* w) {
    auto* edit = child<QLineEdit>(w, "Edit");
    QTest::keyClicks(edit, "7");
    QTest::keyClick(edit, Qt::Key_Escape);
    QTest::keyClick(w, Qt::Key_Escape);
    still_shown = w->isVisible();
    QTest::keyClick(edit, Qt::Key_Enter);
  });
  QVERIFY(still_shown);
  // The "7" typed before both Escapes survives them and is returned once Enter confirms.
  QCOMPARE(result, std::string("7"));
}

void DataInputWindowTest::close_button_refuses_the_datum() {
  TForm4 window;
  // The first entry leaves "stale" behind. The second closes the window with "typed" in the edit,
  // and neither text may come back.
  entry(window, "first", type_then_enter("stale"));
  const auto result = entry(window, "second", [](QWidget* w) {
    QTest::keyClicks(child<QLineEdit>(w, "Edit"), "typed");
    w->close();
  });
  QCOMPARE(result, std::nullopt);
}

// QTEST_MAIN creates the application and runs every slot. The moc include supplies the Q_OBJECT
// code for a class declared in a .cpp file.
QTEST_MAIN(DataInputWindowTest)
#include "data_input_window_qtest.moc"
