/*
 * Builds the modal dialog that asks the running algorithm's user for one datum: a prompt label, a
 * line edit and a button. read_entry puts the prompt in the label, runs the dialog, and returns
 * the text that take_entry stored when Enter in the edit or the button accepted it.
 * set_data_input_captions replaces the French captions and, for Arabic, mirrors the window, after
 * which place_label anchors the prompt's right edge.
 */
#include "executer/shell/data_input_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <algorithm>

#include "common/ui/tcolor.h"

namespace ormel {

namespace {

constexpr int kWidth = 490;
constexpr int kLabelLeft = 32;
constexpr int kLabelTop = 24;
constexpr int kArabicLabelLeft = 360;
constexpr int kButtonTop = 96;

// Window title, label text and button text of one language; French needs none, since the
// constructor already sets its texts.
struct Captions {
  const char* window;
  const char* label;
  const char* button;
};

constexpr Captions kEnglish{"Data input", "Data input window", "OK"};
constexpr Captions kArabic{"شاشة إدخال البيانات", "إدخال البيانات", "موافق"};

void set_captions(QWidget* window, QLabel* label, QPushButton* button, const Captions& captions) {
  window->setWindowTitle(QString::fromUtf8(captions.window));
  label->setText(QString::fromUtf8(captions.label));
  button->setText(QString::fromUtf8(captions.button));
}

}  // namespace

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm4"));
  setWindowTitle(QString::fromUtf8("Fenetre de saisie des données du programme utilisateur."));
  setFixedSize(kWidth, 152);
  setModal(true);
  QPalette window_palette = palette();
  window_palette.setColor(QPalette::Window, tesmir::color_from_tcolor(16752543));
  setPalette(window_palette);
  setAutoFillBackground(true);

  Label1 = new QLabel(QStringLiteral("Zone de saisie"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setTextFormat(Qt::PlainText);

  Edit = new QLineEdit(this);
  Edit->setObjectName(QStringLiteral("Edit"));
  Edit->setGeometry(32, 40, 400, 21);
  QPalette edit_palette = Edit->palette();
  edit_palette.setColor(QPalette::Base, tesmir::color_from_tcolor(16511195));
  Edit->setPalette(edit_palette);
  // The filter lets Return and Enter in the edit reach eventFilter before the edit handles them.
  Edit->installEventFilter(this);

  Button1 = new QPushButton(QStringLiteral("Entree"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(352, kButtonTop, 113, 33);
  // Enter in the edit is the edit's own; the button answers Enter only when it has the focus.
  Button1->setAutoDefault(false);
  connect(Button1, &QPushButton::clicked, this, &TForm4::Button1Click);

  place_label();
}

void TForm4::set_data_input_captions(tesmir::Language language) {
  switch (language) {
    case tesmir::Language::French:
      break;
    case tesmir::Language::English:
      set_captions(this, Label1, Button1, kEnglish);
      break;
    case tesmir::Language::Arabic:
      set_captions(this, Label1, Button1, kArabic);
      // right_to_left_ must be set before place_label below, which then fixes the prompt's right
      // edge from the Arabic caption's width.
      setLayoutDirection(Qt::RightToLeft);
      right_to_left_ = true;
      Button1->move(16, kButtonTop);
      break;
  }
  // Run again after the captions change, because the label's size follows its text.
  place_label();
}

void TForm4::place_label() {
  Label1->adjustSize();
  const int width = std::min(Label1->width(), kWidth);
  if (!right_to_left_) {
    // For example, a prompt measured at 600 pixels is capped at 490, then cut to 458, so that
    // starting at 32 it ends at the window's edge.
    Label1->setGeometry(kLabelLeft, kLabelTop, std::min(width, kWidth - kLabelLeft), 17);
    return;
  }
  // The Arabic caption starts at 360; a longer prompt keeps its right edge there and grows to
  // the left, so that it stays inside the window.
  if (label_right_edge_ == 0) label_right_edge_ = std::min(kArabicLabelLeft + width, kWidth);
  // The edge is fixed only on the first right-to-left call: a 100-pixel caption gives min(460,
  // 490) = 460, so a later 300-pixel prompt starts at 160, and a 490-pixel one at max(0, -30) = 0.
  Label1->setGeometry(std::max(0, label_right_edge_ - width), kLabelTop, width, 17);
}

std::optional<std::string> TForm4::read_entry(std::string_view prompt) {
  Edit->clear();
  // The size is passed explicitly because a string_view need not end with a null character.
  Label1->setText(QString::fromUtf8(prompt.data(), static_cast<qsizetype>(prompt.size())));
  place_label();
  // exec blocks in its own event loop until take_entry accepts; a close by the window's button
  // returns Rejected, hence nullopt.
  if (exec() != QDialog::Accepted) return std::nullopt;
  return entered_text_;
}

void TForm4::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // read_entry empties the edit, so each new datum starts with the focus in it.
  if (Edit->text().isEmpty()) Edit->setFocus();
}

void TForm4::keyPressEvent(QKeyEvent* event) {
  // Escape must not close the window: only a datum or the close button ends it.
  if (event->key() == Qt::Key_Escape) {
    // Accepted here and not passed on, because QDialog's own handling of Escape would reject the
    // dialog.
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TForm4::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Edit && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Both the main Return key and the keypad Enter key take the entry; returning true keeps the
    // key from the edit and the dialog.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      EditKeyDown(key);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TForm4::EditKeyDown(QKeyEvent*) {
  take_entry();
}

void TForm4::Button1Click() {
  take_entry();
}

void TForm4::take_entry() {
  // Stored before accept, so the text is in place when exec returns Accepted; toStdString gives
  // UTF-8.
  entered_text_ = Edit->text().toStdString();
  accept();
}

}  // namespace ormel
