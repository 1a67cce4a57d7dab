/*
 * Implements the modal message window. message() places the buttons and picture for the current
 * language, splits the text into three lines, shrinks any line that does not fit, loads the
 * picture and runs the dialog. Every button, Escape and the close button go through finish(),
 * which stores the answer in answer_ and ends exec(). message() then hides the buttons and clears
 * the lines, so each call starts from a blank window. Positions, button texts and captions come
 * from tables indexed by Language and MessageKind values.
 */
#include "common/ui/message_window.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <array>

#include "common/ui/installed_file.h"
#include "common/ui/message_text.h"

namespace tesmir {

namespace {

// Fixed pixel geometry of the 419 by 155 window; every placement below uses these coordinates.
constexpr int kButtonTop = 120;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kImageTop = 16;
constexpr int kWindowWidth = 419;
constexpr int kEdgeMargin = 8;
// Lines stop shrinking at this point size even if they are still too wide.
constexpr double kSmallestPointSize = 6.0;

struct LineBox {
  int left, top, width;
};
// The third box starts six pixels further left and is six pixels wider than the first two.
constexpr std::array<LineBox, 3> kLineBoxes{{{72, 16, 272}, {72, 48, 272}, {66, 84, 278}}};

// Where the buttons and the picture go, and what the buttons read, by interface language.
struct LanguageLayout {
  // Left edges in pixels of each button and of the picture; the Arabic row places them from the
  // other side.
  int ok_left, cancel_left, yes_left, no_left, image_left;
  std::string_view ok, cancel, yes, no;
  Qt::LayoutDirection direction;
};

// Rows are indexed by the Language value: French, English, Arabic.
constexpr std::array<LanguageLayout, 3> kLayouts{{
    {328, 240, 98, 16, 24, "Ok", "Annuler", "Oui", "Non", Qt::LeftToRight},
    {328, 240, 96, 16, 24, "Ok", "Cancel", "Yes", "No", Qt::LeftToRight},
    {16, 96, 240, 328, 360, "موافق", "إلغاء", "نعم", "لا", Qt::RightToLeft},
}};

// Rows are indexed by the MessageKind value, Warning 0 through Confirmation 3.
constexpr std::array<Text3, 4> kCaptions{{
    {"Avertissement", "Warning", "تنبيه"},
    {"Erreur", "Error", "خطأ"},
    {"Information", "Information", "معلومات"},
    {"Confirmation", "Confirmation", "تأكيد"},
}};

// Converts with an explicit length, so the view need not end in a NUL.
QString qt_text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QLabel* make_text_line(QWidget* parent, const char* name, const LineBox& box) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  // Plain text, so characters such as < or & in a message show as written.
  label->setTextFormat(Qt::PlainText);
  label->setGeometry(box.left, box.top, box.width, 17);
  return label;
}

// A line wider than its box takes the free room on the side it reads towards, then a smaller
// font: a message must never lose words.
void fit_line(QLabel* line, const LineBox& box, const QFont& font, bool right_to_left) {
  line->setFont(font);
  line->setGeometry(box.left, box.top, box.width, 17);
  // The width the text needs plus two pixels, measured again after each font change.
  auto needed = [line] { return line->fontMetrics().horizontalAdvance(line->text()) + 2; };
  if (needed() <= box.width) return;
  // Right to left, the box grows leftward to the margin, so the first box 72..344 becomes 8..344
  // (width 336); left to right, it grows to 339 wide, ending at 411.
  if (right_to_left)
    line->setGeometry(kEdgeMargin, box.top, box.left + box.width - kEdgeMargin, 17);
  else
    line->setGeometry(box.left, box.top, kWindowWidth - kEdgeMargin - box.left, 17);
  QFont smaller = font;
  // Shrinks half a point at a time until the text fits or the size reaches 6 points.
  while (needed() > line->width() && smaller.pointSizeF() > kSmallestPointSize) {
    smaller.setPointSizeF(smaller.pointSizeF() - 0.5);
    line->setFont(smaller);
  }
}

QPushButton* make_button(QWidget* parent, const char* name, const char* caption, int left) {
  auto* button = new QPushButton(QString::fromLatin1(caption), parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setGeometry(left, kButtonTop, kButtonWidth, kButtonHeight);
  // Buttons start hidden, and message() shows only those asked for.
  button->hide();
  return button;
}

}  // namespace

TForm_messagedlg::TForm_messagedlg(QString picture_dir, QWidget* parent)
    : QDialog(parent), picture_dir_(std::move(picture_dir)) {
  setObjectName(QStringLiteral("TForm_messagedlg"));
  setWindowTitle(QStringLiteral("Messagebox"));
  setFixedSize(419, 155);
  setModal(true);

  // These captions and positions are replaced by lay_out() on every message.
  Button_Ok = make_button(this, "Button_Ok", "OK", 328);
  Button_Yes = make_button(this, "Button_Yes", "Yes", 96);
  Button_No = make_button(this, "Button_No", "No", 16);
  Button_cancel = make_button(this, "Button_cancel", "Cancel", 240);
  connect(Button_Ok, &QPushButton::clicked, this, &TForm_messagedlg::Button_OkClick);
  connect(Button_Yes, &QPushButton::clicked, this, &TForm_messagedlg::Button_YesClick);
  connect(Button_No, &QPushButton::clicked, this, &TForm_messagedlg::Button_NoClick);
  connect(Button_cancel, &QPushButton::clicked, this, &TForm_messagedlg::Button_cancelClick);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(8, kImageTop, 42, 40);
  Image1->setAlignment(Qt::AlignCenter);

  StaticText1 = make_text_line(this, "StaticText1", kLineBoxes[0]);
  StaticText2 = make_text_line(this, "StaticText2", kLineBoxes[1]);
  StaticText3 = make_text_line(this, "StaticText3", kLineBoxes[2]);
}

Answer TForm_messagedlg::message(std::string_view text, MessageKind kind, int button_bits,
                                 int picture_variant) {
  // Positions and button texts are set again on each call, so a language change applies to the
  // next message.
  lay_out();

  const MessageLines lines = split_message(text);
  StaticText1->setText(qt_text(lines.first));
  StaticText2->setText(qt_text(lines.second));
  StaticText3->setText(qt_text(lines.third));
  const bool right_to_left = language_ == Language::Arabic;
  // Each line is fitted again from its original box and the window font, which undoes any widening
  // or shrinking left by an earlier message.
  for (size_t i = 0; i < kLineBoxes.size(); ++i)
    fit_line(text_lines()[i], kLineBoxes[i], font(), right_to_left);

  load_picture(kind, picture_variant);
  // The modulo keeps a kind value outside 0..3 from reading past the four captions.
  setWindowTitle(qt_text(kCaptions[static_cast<size_t>(kind) % kCaptions.size()][language_]));

  Button_Ok->setVisible((button_bits & buttons::kOk) != 0);
  Button_Yes->setVisible((button_bits & buttons::kYes) != 0);
  Button_No->setVisible((button_bits & buttons::kNo) != 0);
  Button_cancel->setVisible((button_bits & buttons::kCancel) != 0);

  // The answer is Cancel unless a finish() call sets another.
  answer_ = Answer::Cancel;
  // Blocks in a nested event loop until finish() calls done().
  exec();

  // Hiding and clearing here leaves the window blank for the next call, which shows only the
  // buttons it asks for.
  for (QPushButton* button : {Button_Ok, Button_Yes, Button_No, Button_cancel}) button->hide();
  for (QLabel* line : text_lines()) line->clear();
  return answer_;
}

void TForm_messagedlg::lay_out() {
  // The Language value indexes kLayouts directly, so it must be 0, 1 or 2.
  const LanguageLayout& layout = kLayouts[static_cast<size_t>(language_)];
  // Positions are given for each reading order, so Qt must not mirror them again: child widgets
  // placed by hand keep their coordinates whatever the direction.
  setLayoutDirection(layout.direction);
  Button_Ok->move(layout.ok_left, kButtonTop);
  Button_cancel->move(layout.cancel_left, kButtonTop);
  Button_Yes->move(layout.yes_left, kButtonTop);
  Button_No->move(layout.no_left, kButtonTop);
  Image1->move(layout.image_left, kImageTop);
  Button_Ok->setText(qt_text(layout.ok));
  Button_cancel->setText(qt_text(layout.cancel));
  Button_Yes->setText(qt_text(layout.yes));
  Button_No->setText(qt_text(layout.no));
}

void TForm_messagedlg::load_picture(MessageKind kind, int picture_variant) {
  std::string_view name;
  switch (kind) {
    case MessageKind::Warning:
      name = "Image_Warning.png";
      break;
    case MessageKind::Error:
      // Variants 2 and 4 both show the plain picture; variant 5 shows the red one only after
      // set_red_error_picture(true).
      if (picture_variant == 2 || picture_variant == 4)
        name = "Image_error.png";
      else if (picture_variant == kPictureOrangeError)
        name = "Image_error_orange.png";
      else if (picture_variant == kPictureRedError && red_error_picture_)
        name = "Image_error_red.png";
      break;
    case MessageKind::Information:
      name = "Image_Information.png";
      break;
    case MessageKind::Confirmation:
      name = "Image_confirmation.png";
      break;
  }
  // An error with another variant keeps the picture shown last.
  if (name.empty()) return;
  QPixmap picture;
  // A missing or unreadable file clears the picture instead of leaving the previous one.
  if (picture.load(find_installed_file(picture_dir_ + '/' + qt_text(name))))
    Image1->setPixmap(picture);
  else
    Image1->clear();
}

void TForm_messagedlg::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Enter answers with the first button shown.
  for (QPushButton* button : {Button_Ok, Button_Yes, Button_No, Button_cancel}) {
    if (!button->isHidden()) {
      button->setFocus();
      return;
    }
  }
  // With no visible button, the window can only be left by Escape or the close button, and both
  // answer Cancel.
  setFocus();
}

// Escape and the close button end here, so they answer Cancel like the Cancel button.
void TForm_messagedlg::reject() {
  finish(Answer::Cancel);
}

void TForm_messagedlg::Button_OkClick() {
  finish(Answer::Ok);
}
void TForm_messagedlg::Button_YesClick() {
  finish(Answer::Yes);
}
void TForm_messagedlg::Button_NoClick() {
  finish(Answer::No);
}
void TForm_messagedlg::Button_cancelClick() {
  finish(Answer::Cancel);
}

// done() receives the Answer value as the dialog result, but message() returns answer_, not the
// result of exec().
void TForm_messagedlg::finish(Answer answer) {
  answer_ = answer;
  done(static_cast<int>(answer));
}

}  // namespace tesmir
