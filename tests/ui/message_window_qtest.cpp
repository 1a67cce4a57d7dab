// The message window shared by both programs: lines, buttons, answers, layout, pictures.

#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest/QtTest>
#include <array>

#include "common/ui/message_window.h"
#include "tests/support/modal_driver.h"

using ormel::testing_support::child;
using ormel::testing_support::press_key;
using ormel::testing_support::when_modal;
using tesmir::Answer;
using tesmir::Language;
using tesmir::MessageKind;
using tesmir::TForm_messagedlg;

namespace {

// This order is shared by buttons_shown, button_captions and button_lefts in Seen. It also matches
// the lefts and captions columns of lays_out_by_language (OK, Yes, No, Cancel).
constexpr std::array<const char*, 4> kButtonNames{"Button_Ok", "Button_Yes", "Button_No",
                                                  "Button_cancel"};

// What the window showed while it waited for an answer.
struct Seen {
  QStringList lines;
  QList<bool> buttons_shown;  // in the order of kButtonNames
  QStringList button_captions;
  // The x of each button is recorded in kButtonNames order, hidden buttons included, so whole
  // layouts can be compared per language.
  QList<int> button_lefts;
  int image_left = -1;
  int picture_width = 0;  // 0: no picture
  QString caption;
  Qt::LayoutDirection direction = Qt::LeftToRight;
};

// Must be called while the window is open. It reads the three text labels, all four buttons and
// "Image1". Because initTestCase gives each picture file its own width, picture_width tells which
// file was loaded.
Seen look_at(QWidget* window) {
  Seen seen;
  for (const char* name : {"StaticText1", "StaticText2", "StaticText3"})
    seen.lines << child<QLabel>(window, name)->text();
  for (const char* name : kButtonNames) {
    auto* button = child<QPushButton>(window, name);
    seen.buttons_shown << button->isVisible();
    seen.button_captions << button->text();
    seen.button_lefts << button->x();
  }
  auto* image = child<QLabel>(window, "Image1");
  seen.image_left = image->x();
  // A null pixmap counts as no picture and gives width 0, which no file written by initTestCase
  // has.
  seen.picture_width = image->pixmap().isNull() ? 0 : image->pixmap().width();
  seen.caption = window->windowTitle();
  seen.direction = window->layoutDirection();
  return seen;
}

// Shows a message, records what was shown, answers it with answer(window).
std::pair<Answer, Seen> show(TForm_messagedlg& dialog, const QString& text, MessageKind kind,
                             int buttons, int variant, std::function<void(QWidget*)> answer) {
  Seen seen;
  // The callback runs during dialog.message below. It fills seen, captured by reference, before
  // answering, so seen is complete when message returns.
  when_modal([&seen, answer](QWidget* window) {
    seen = look_at(window);
    answer(window);
  });
  // The string_view points into utf8, so utf8 must stay alive until message returns. The explicit
  // size keeps the view to exactly the encoded bytes.
  const QByteArray utf8 = text.toUtf8();
  const Answer result =
      dialog.message(std::string_view(utf8.constData(), utf8.size()), kind, buttons, variant);
  return {result, seen};
}

// Presses through QPushButton::click, so no mouse position or key focus is involved.
auto click(const char* name) {
  return [name](QWidget* window) { child<QPushButton>(window, name)->click(); };
}

// Only the width matters. A height of 8 and a red fill just give a valid image to save. If the
// save fails, QVERIFY fails the current test.
void write_picture(const QString& path, int width) {
  QImage image(width, 8, QImage::Format_ARGB32);
  image.fill(Qt::red);
  QVERIFY(image.save(path));
}

}  // namespace

class MessageWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void spreads_the_text_over_three_lines_data();
  void spreads_the_text_over_three_lines();
  void answers_data();
  void answers();
  void shows_only_the_buttons_of_the_current_call();
  void lays_out_by_language_data();
  void lays_out_by_language();
  void picture_by_kind_and_variant();
  void missing_pictures_leave_the_message_shown();
  void long_lines_stay_readable();

 private:
  QTemporaryDir pictures_;
};

// Runs once before the first test. Every test builds its dialog on pictures_.path(), and the
// directory lives as long as the test object.
void MessageWindowTest::initTestCase() {
  QVERIFY(pictures_.isValid());
  // Each picture has its own width, so the test can tell which one is shown. One is spelt with
  // another letter case, as hand-copied content may be.
  const std::pair<const char*, int> files[] = {
      {"Image_Warning.png", 10},   {"Image_error.png", 11},       {"Image_error_orange.png", 12},
      {"Image_error_red.png", 13}, {"image_information.png", 14}, {"Image_confirmation.png", 15},
  };
  // The widths map to the files: Warning 10, error 11, orange 12, red 13, information 14,
  // confirmation 15. picture_by_kind_and_variant uses exactly these numbers.
  for (const auto& [name, width] : files)
    write_picture(pictures_.filePath(QString::fromLatin1(name)), width);
}

// In the first row, \r ends the first line and the $ after it ends the second line and is dropped.
// The other rows show that a lone $ stays in the text and a lone \r gives two lines.
void MessageWindowTest::spreads_the_text_over_three_lines_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QStringList>("lines");
  QTest::newRow("return then dollar")
      << QString::fromUtf8(
             "Erreur à la compilation : \r** Identificateur  erroné  dans $ une liste "
             "d'identificateurs")
      << QStringList{QString::fromUtf8("Erreur à la compilation : "),
                     QString::fromUtf8("** Identificateur  erroné  dans "),
                     QString::fromUtf8(" une liste d'identificateurs")};
  QTest::newRow("dollar without return stays") << "a $ b" << QStringList{"a $ b", "", ""};
  QTest::newRow("return without dollar") << "head\rrest" << QStringList{"head", "rest", ""};
  // Markup tags are shown as written, not interpreted, so texts containing < cannot change the
  // labels' formatting.
  QTest::newRow("markup is plain text") << "<b>x</b>" << QStringList{"<b>x</b>", "", ""};
}

void MessageWindowTest::spreads_the_text_over_three_lines() {
  QFETCH(QString, text);
  QFETCH(QStringList, lines);
  // Each row is shown as an Error of variant 2 with only OK and is answered through that button.
  TForm_messagedlg dialog(pictures_.path());
  const auto [answer, seen] =
      show(dialog, text, MessageKind::Error, tesmir::buttons::kOk, 2, click("Button_Ok"));
  QCOMPARE(answer, Answer::Ok);
  QCOMPARE(seen.lines, lines);
  // The lines are emptied once answered.
  for (const char* name : {"StaticText1", "StaticText2", "StaticText3"})
    QVERIFY(child<QLabel>(&dialog, name)->text().isEmpty());
}

void MessageWindowTest::answers_data() {
  using namespace tesmir::buttons;
  QTest::addColumn<int>("buttons");
  QTest::addColumn<std::function<void(QWidget*)>>("act");
  QTest::addColumn<Answer>("expected");
  // key builds an act that sends one key to the window through press_key.
  auto key = [](Qt::Key k) { return [k](QWidget* w) { press_key(w, k); }; };
  auto close = [](QWidget* w) { w->close(); };
  // Each act is wrapped in std::function, so every row streams the exact column type
  // std::function<void(QWidget*)>, which QTest requires.
  QTest::newRow("Yes") << (kYes | kNo | kCancel) << std::function(click("Button_Yes"))
                       << Answer::Yes;
  QTest::newRow("No") << (kYes | kNo | kCancel) << std::function(click("Button_No")) << Answer::No;
  QTest::newRow("OK") << (kOk | kCancel) << std::function(click("Button_Ok")) << Answer::Ok;
  QTest::newRow("Cancel") << (kOk | kCancel) << std::function(click("Button_cancel"))
                          << Answer::Cancel;
  // Escape and the close button both answer Cancel, even when no Cancel button is shown and in the
  // rows named without any button.
  QTest::newRow("Escape without Cancel button")
      << (kYes | kNo) << std::function(key(Qt::Key_Escape)) << Answer::Cancel;
  QTest::newRow("Escape without any button")
      << 32 << std::function(key(Qt::Key_Escape)) << Answer::Cancel;
  QTest::newRow("close button") << (kYes | kNo) << std::function(close) << Answer::Cancel;
  QTest::newRow("close button without any button") << 32 << std::function(close) << Answer::Cancel;
  // OK comes first in kButtonNames, so Return picks it over Cancel.
  QTest::newRow("Enter takes the first button shown")
      << (kOk | kCancel) << std::function(key(Qt::Key_Return)) << Answer::Ok;
}

void MessageWindowTest::answers() {
  QFETCH(int, buttons);
  QFETCH(std::function<void(QWidget*)>, act);
  QFETCH(Answer, expected);
  TForm_messagedlg dialog(pictures_.path());
  // A previous answer must not leak into this one.
  show(dialog, "before", MessageKind::Confirmation, tesmir::buttons::kYes, 0, click("Button_Yes"));
  const auto [answer, seen] = show(dialog, "question", MessageKind::Confirmation, buttons, 0, act);
  QCOMPARE(answer, expected);
}

void MessageWindowTest::shows_only_the_buttons_of_the_current_call() {
  using namespace tesmir::buttons;
  TForm_messagedlg dialog(pictures_.path());
  // Three calls with different buttons on one dialog. Each call must show only its own buttons and
  // hide those the previous call showed.
  const auto [first_answer, first] =
      show(dialog, "one", MessageKind::Confirmation, kYes | kNo | kCancel, 0, click("Button_No"));
  QCOMPARE(first.buttons_shown, (QList<bool>{false, true, true, true}));
  const auto [second_answer, second] =
      show(dialog, "two", MessageKind::Information, kOk, 0, click("Button_Ok"));
  QCOMPARE(second.buttons_shown, (QList<bool>{true, false, false, false}));
  const auto [third_answer, third] = show(dialog, "three", MessageKind::Information, 32, 0,
                                          [](QWidget* w) { press_key(w, Qt::Key_Escape); });
  QCOMPARE(third.buttons_shown, (QList<bool>{false, false, false, false}));
  // After the last answer, every button is hidden again, not just left out of the last call.
  for (const char* name : kButtonNames) QVERIFY(child<QPushButton>(&dialog, name)->isHidden());
}

// Between French and Arabic, OK and No swap places, as do Yes and Cancel, and the picture moves
// from 24 to 360. The titles follow the MessageKind order used by the loop in
// lays_out_by_language.
void MessageWindowTest::lays_out_by_language_data() {
  QTest::addColumn<Language>("language");
  QTest::addColumn<Qt::LayoutDirection>("direction");
  QTest::addColumn<QList<int>>("lefts");  // OK, Yes, No, Cancel
  QTest::addColumn<int>("image_left");
  QTest::addColumn<QStringList>("captions");  // OK, Yes, No, Cancel
  QTest::addColumn<QStringList>("titles");    // by kind
  QTest::newRow("French") << Language::French << Qt::LeftToRight << QList<int>{328, 98, 16, 240}
                          << 24 << QStringList{"Ok", "Oui", "Non", "Annuler"}
                          << QStringList{"Avertissement", "Erreur", "Information", "Confirmation"};
  QTest::newRow("English") << Language::English << Qt::LeftToRight << QList<int>{328, 96, 16, 240}
                           << 24 << QStringList{"Ok", "Yes", "No", "Cancel"}
                           << QStringList{"Warning", "Error", "Information", "Confirmation"};
  QTest::newRow("Arabic") << Language::Arabic << Qt::RightToLeft << QList<int>{16, 240, 328, 96}
                          << 360
                          << QStringList{QString::fromUtf8("موافق"), QString::fromUtf8("نعم"),
                                         QString::fromUtf8("لا"), QString::fromUtf8("إلغاء")}
                          << QStringList{QString::fromUtf8("تنبيه"), QString::fromUtf8("خطأ"),
                                         QString::fromUtf8("معلومات"), QString::fromUtf8("تأكيد")};
}

void MessageWindowTest::lays_out_by_language() {
  QFETCH(Language, language);
  QFETCH(Qt::LayoutDirection, direction);
  QFETCH(QList<int>, lefts);
  QFETCH(int, image_left);
  QFETCH(QStringList, captions);
  QFETCH(QStringList, titles);
  TForm_messagedlg dialog(pictures_.path());
  // Size and the default title are checked before set_language, so they do not depend on a
  // language being set.
  QCOMPARE(dialog.size(), QSize(419, 155));
  QCOMPARE(dialog.windowTitle(), QStringLiteral("Messagebox"));
  dialog.set_language(language);
  // Casting 0 to 3 to MessageKind walks the kinds in the same order as the titles column. Every
  // kind must get the same button and picture layout.
  for (int kind = 0; kind < 4; ++kind) {
    const auto [answer, seen] =
        show(dialog, "text", static_cast<MessageKind>(kind), 15, 2, click("Button_cancel"));
    QCOMPARE(seen.caption, titles[kind]);
    QCOMPARE(seen.direction, direction);
    QCOMPARE(seen.button_lefts, lefts);
    QCOMPARE(seen.image_left, image_left);
    QCOMPARE(seen.button_captions, captions);
  }
  // Switching back must undo the mirrored layout.
  dialog.set_language(Language::English);
  // After switching back to English, OK must return to x 328 and the direction to left to right.
  const auto [answer, seen] = show(dialog, "text", MessageKind::Error, 4, 2, click("Button_Ok"));
  QCOMPARE(seen.direction, Qt::LeftToRight);
  QCOMPARE(seen.button_lefts.first(), 328);
}

void MessageWindowTest::picture_by_kind_and_variant() {
  TForm_messagedlg dialog(pictures_.path());
  // Shows one message answered with OK and returns only the width of the picture it showed.
  auto picture = [&dialog](MessageKind kind, int variant) {
    return show(dialog, "x", kind, tesmir::buttons::kOk, variant, click("Button_Ok"))
        .second.picture_width;
  };
  // The first error of variant 0 shows no picture, because no picture has been loaded yet.
  QCOMPARE(picture(MessageKind::Error, 0), 0);  // nothing shown yet, nothing loaded
  QCOMPARE(picture(MessageKind::Warning, 0), 10);
  // Error variants 2 and 4 both load the error picture (11); variant 3 loads the orange one (12).
  QCOMPARE(picture(MessageKind::Error, 2), 11);
  QCOMPARE(picture(MessageKind::Error, 4), 11);
  QCOMPARE(picture(MessageKind::Error, 3), 12);
  // The file is saved as image_information.png, yet width 14 shows it is still found.
  QCOMPARE(picture(MessageKind::Information, 0), 14);  // found whatever its letter case
  QCOMPARE(picture(MessageKind::Confirmation, 0), 15);
  // An error of another variant keeps the last picture; the red one belongs to the editor.
  QCOMPARE(picture(MessageKind::Error, 0), 15);
  QCOMPARE(picture(MessageKind::Error, 5), 15);
  dialog.set_red_error_picture(true);
  // Only after set_red_error_picture(true) does variant 5 load the red picture (13).
  QCOMPARE(picture(MessageKind::Error, 5), 13);
}

void MessageWindowTest::missing_pictures_leave_the_message_shown() {
  // A first dialog loads a picture, then a second dialog points at a folder that does not exist.
  // Width 0 shows that the second dialog shows no picture and does not take the first one's.
  TForm_messagedlg dialog(pictures_.path());
  show(dialog, "x", MessageKind::Warning, tesmir::buttons::kOk, 0, click("Button_Ok"));
  TForm_messagedlg without(pictures_.filePath(QStringLiteral("nowhere")));
  const auto [answer, seen] = show(without, QString::fromUtf8("Erreur\rtexte"), MessageKind::Error,
                                   tesmir::buttons::kOk, 2, click("Button_Ok"));
  QCOMPARE(answer, Answer::Ok);
  QCOMPARE(seen.picture_width, 0);
  QCOMPARE(seen.lines, (QStringList{"Erreur", "texte", ""}));
}

// Each language gets a fresh dialog. The label's font metrics measure the text width it needs,
// which is compared with its width while the window is shown.
void MessageWindowTest::long_lines_stay_readable() {
  const QString line = QString::fromUtf8(
      "*** Une action ne peut être utilisé dans une expression, et bien plus encore");
  for (Language language : {Language::French, Language::Arabic}) {
    TForm_messagedlg dialog(pictures_.path());
    dialog.set_language(language);
    int needed = 0;
    int available = 0;
    QRect box;
    when_modal([&](QWidget* window) {
      auto* label = child<QLabel>(window, "StaticText2");
      needed = label->fontMetrics().horizontalAdvance(label->text());
      available = label->width();
      box = label->geometry();
      child<QPushButton>(window, "Button_Ok")->click();
    });
    // "head\r" sends the long line to StaticText2, the label measured in the callback.
    const QByteArray text = ("head\r" + line).toUtf8();
    dialog.message(text.toStdString(), MessageKind::Error, tesmir::buttons::kOk, 2);
    QVERIFY2(needed <= available, qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(available)));
    // The label must fit inside the 419-pixel dialog width checked in lays_out_by_language.
    QVERIFY(box.left() >= 0 && box.right() < 419);
    // The picture stays uncovered.
    if (language == Language::French)
      QVERIFY(box.left() >= 24 + 42);
    else
      QVERIFY(box.right() < 360);
  }
}

// QTEST_MAIN creates the application, runs initTestCase once, then each slot, each _data row in
// turn.
QTEST_MAIN(MessageWindowTest)
#include "message_window_qtest.moc"
