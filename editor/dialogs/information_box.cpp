/*
 * Shows a modal box with a title, wrapped plain text, the help picture and one OK button. The
 * children are placed by hand at fixed coordinates instead of by a layout manager. lay_out picks
 * the positions for the reading order and sizes the window to fit the text. For that reason it
 * runs again after each language change and after each new text. information_box reloads the
 * picture from the installation tree on every call.
 */
#include "editor/dialogs/information_box.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "common/ui/installed_file.h"
#include "editor/shell/editor_services.h"

namespace tesmir::editor {

namespace {

constexpr std::array<CaptionRow, 1> kCaptions{{
    {"Button1", CaptionTarget::Text, {"OK", "OK", "موافق"}},
}};

// The window is always this wide; the text width is derived from it.
constexpr int kWidth = 470;
constexpr int kTop = 24;
constexpr int kPictureSize = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kMargin = 16;

// Left edges of the button, the picture and the text, by reading order.
struct Placement {
  int button, picture, text;
};
// Left to right, the picture sits at 32 and the text at 88, with the button at 384 so that it ends
// at 459. Right to left, the button is at 32 and the picture at 420, ending at 452.
constexpr Placement kLeftToRight{384, 32, 88};
constexpr Placement kRightToLeft{32, 420, 230};

}  // namespace

std::span<const CaptionRow> TForm_messagebox::caption_table() {
  return kCaptions;
}

TForm_messagebox::TForm_messagebox(QString install_root, QWidget* parent)
    : QDialog(parent), install_root_(std::move(install_root)) {
  setObjectName(QStringLiteral("TForm_messagebox"));
  setModal(true);

  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setAlignment(Qt::AlignCenter);
  Label1 = new QLabel(this);
  Label1->setObjectName(QStringLiteral("Label1"));
  // Plain text, so characters that look like markup show exactly as typed.
  Label1->setTextFormat(Qt::PlainText);
  Label1->setWordWrap(true);
  Button1 = new QPushButton(this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);

  set_language(InterfaceLanguage::French);
}

void TForm_messagebox::set_language(InterfaceLanguage language) {
  language_ = language;
  apply_captions(*this, kCaptions, language);
  setLayoutDirection(layout_direction(language));
  lay_out();
}

void TForm_messagebox::information_box(EditorServices& services, const QString& title,
                                       const QString& text) {
  setWindowTitle(title);
  Label1->setText(text);
  // The picture is loaded on each call, so a file added or removed while the program runs is taken
  // into account.
  QPixmap picture;
  // A missing picture leaves the box without one.
  if (picture.load(
          find_installed_file(install_root_ + QStringLiteral("Qv_editeur/Image_help.png"))))
    Image1->setPixmap(
        picture.scaled(kPictureSize, kPictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  else
    Image1->clear();
  lay_out();
  services.exec(*this);
}

void TForm_messagebox::lay_out() {
  const bool right_to_left = language_ == InterfaceLanguage::Arabic;
  const Placement& at = right_to_left ? kRightToLeft : kLeftToRight;
  // Positions are given for each reading order; hand-placed children are not mirrored again.
  Image1->setGeometry(at.picture, kTop, kPictureSize, kPictureSize);

  int text_left = at.text;
  // Left to right, the text runs from 88 to 470 - 16 = 454, a width of 366.
  int text_width = kWidth - kMargin - at.text;
  if (right_to_left) {
    // The text ends before the picture and, when long, takes the room on its reading side.
    const int text_right = at.picture - 10;
    int wanted = 0;
    for (const QString& line : Label1->text().split(QLatin1Char('\n')))
      wanted = std::max(wanted, Label1->fontMetrics().horizontalAdvance(line) + 4);
    text_width = std::clamp(wanted, text_right - at.text, text_right - kMargin);
    text_left = text_right - text_width;
  }
  // The height is at least the picture's 32, so a one-line text still leaves the button below the
  // picture.
  const int text_height = std::max(Label1->heightForWidth(text_width), kPictureSize);
  Label1->setGeometry(text_left, kTop, text_width, text_height);

  // A text 32 high puts the button top at 24 + 32 + 16 = 72 and makes the window 72 + 25 + 12 =
  // 109 high.
  const int button_top = kTop + text_height + kMargin;
  Button1->setGeometry(at.button, button_top, kButtonWidth, kButtonHeight);
  setFixedSize(kWidth, button_top + kButtonHeight + 12);
}

}  // namespace tesmir::editor
