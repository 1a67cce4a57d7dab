/*
 * Builds a modal about dialog whose only content is a read-only, disabled text area in a large
 * bold font. set_language rebuilds that text from fixed lines, adds the Arabic lines for the
 * Arabic interface, and appends the credits line. Escape closes the dialog in two ways: through
 * keyPressEvent, and through an event filter on the text area for key presses that reach it. The
 * constructor applies French, and callers switch language later with set_language. The dialog is
 * shown through EditorServices::exec.
 */
#include "editor/dialogs/about_box.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QStringList>
#include <QVBoxLayout>
#include <array>

#include "editor/dialogs/credits.h"
#include "editor/dialogs/reading_direction.h"
#include "editor/shell/editor_services.h"

namespace tesmir::editor {

namespace {

constexpr std::array<CaptionRow, 1> kCaptions{{
    {"", CaptionTarget::Text, {"About", "A Propos", "حول"}},
}};

// The empty strings become blank lines in the joined text.
constexpr std::array<std::string_view, 4> kLines{"Tesmir II AFE (Arabic, French, English)", "",
                                                 "Linux 64 bits", ""};
// The Arabic interface adds these lines after the others.
constexpr std::array<std::string_view, 2> kArabicLines{"Tesmir اا AFE (عربية - إنجليزية - فرنسية)",
                                                       "لينكس 64"};

QFont about_font() {
  // Stand-ins of "Segoe Print".
  QFont font;
  // The families are tried in the order given.
  font.setFamilies({QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
  font.setPointSize(19);
  font.setBold(true);
  return font;
}

}  // namespace

std::span<const CaptionRow> TForm2::caption_table() {
  return kCaptions;
}

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("TForm2"));
  setModal(true);
  resize(620, 360);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  // Disabled, so its text can be neither selected nor edited.
  Memo1->setEnabled(false);
  Memo1->setFont(about_font());
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // There are no scroll bars, so long lines wrap at the widget's width.
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->installEventFilter(this);
  // A disabled memo would grey its text; it reads as ordinary text here.
  QPalette palette = Memo1->palette();
  palette.setColor(QPalette::Disabled, QPalette::Text,
                   palette.color(QPalette::Active, QPalette::Text));
  // The base takes the window colour, so the area blends into the dialog.
  palette.setColor(QPalette::Disabled, QPalette::Base,
                   palette.color(QPalette::Active, QPalette::Window));
  Memo1->setPalette(palette);
  auto* column = new QVBoxLayout(this);
  column->addWidget(Memo1);

  // The dialog stays French until a caller changes it.
  set_language(InterfaceLanguage::French);
}

void TForm2::set_language(InterfaceLanguage language) {
  apply_captions(*this, kCaptions, language);
  setLayoutDirection(layout_direction(language));
  // The text is centred and follows the language's direction.
  set_reading_direction(Memo1, layout_direction(language), Qt::AlignHCenter);
  QStringList lines;
  for (std::string_view line : kLines) lines << qt_text(line);
  // The Arabic lines come after the common ones and before the credits line.
  if (language == InterfaceLanguage::Arabic)
    for (std::string_view line : kArabicLines) lines << qt_text(line);
  lines << qt_text(kCreditsLine);
  // Each list entry becomes one paragraph of the text.
  Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void TForm2::show_about(EditorServices& services) {
  services.exec(*this);
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // reject ends the dialog with the Rejected result.
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Memo1 && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
    reject();
    // Returning true consumes the key, so the text area never handles it.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace tesmir::editor
