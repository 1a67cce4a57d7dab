/*
 * Sets up the Arabic window's QTextEdit for plain, unwrapped text read right to left with
 * paragraphs kept at the left. Colours are held as TColor integers in its own fields and pushed
 * into the palette, and the font size is kept in points beside the widget's font. Every key and
 * mouse press or release emits caret_moved_by_user after the base handling, so the caret panel
 * reads the new position. load_text refills the document with its signals blocked and clears the
 * modified flag and the undo history.
 */
#include "editor/shell/rich_text_area.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "common/ui/tcolor.h"
#include "editor/dialogs/reading_direction.h"

namespace tesmir::editor {

namespace {

constexpr int kTabWidth = 4;
constexpr int kFontPixels = 16;  // "MS Sans Serif" 16 pixels

}  // namespace

RichTextArea::RichTextArea(QWidget* parent) : QTextEdit(parent) {
  setObjectName(QStringLiteral("RichMemo1"));
  setAcceptRichText(false);
  setLineWrapMode(QTextEdit::NoWrap);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setContextMenuPolicy(Qt::CustomContextMenu);
  // Right to left, but a line starting with a Latin word is not pushed to the other side.
  set_reading_direction(this, Qt::RightToLeft, Qt::AlignLeft | Qt::AlignAbsolute);
  QFont face;
  face.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("Noto Sans Arabic")});
  face.setPixelSize(kFontPixels);
  setFont(face);
  // The widget font and the document's default font are set together, so loaded and typed text
  // both use the same face.
  document()->setDefaultFont(face);
  // The starting size in points is what 16 pixels come to on this screen, e.g. 12 at 96 dpi,
  // replacing the field's default of 12.
  font_points_ = QFontInfo(face).pointSize();
  // The selection stays visible while another control has the focus.
  QPalette colours = palette();
  colours.setColor(QPalette::Inactive, QPalette::Highlight,
                   colours.color(QPalette::Active, QPalette::Highlight));
  colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   colours.color(QPalette::Active, QPalette::HighlightedText));
  setPalette(colours);
  // Pushes the default background and pencil fields into the palette, so the area starts with
  // those colours.
  apply_colours();
}

void RichTextArea::load_text(const QString& text) {
  // Blocking signals during the load keeps the replacement from reaching the window as an edit by
  // the user.
  const QSignalBlocker quiet(this);
  setPlainText(text);
  // setPlainText resets the document's options: the reading order is given again.
  set_reading_direction(this, Qt::RightToLeft, Qt::AlignLeft | Qt::AlignAbsolute);
  // Must follow setPlainText, which itself marks the document modified.
  document()->setModified(false);
  document()->clearUndoRedoStacks();
  moveCursor(QTextCursor::Start);
}

bool RichTextArea::is_modified() const {
  return document()->isModified();
}

void RichTextArea::set_modified(bool modified) {
  document()->setModified(modified);
}

int RichTextArea::caret_line() const {
  return textCursor().blockNumber();
}

int RichTextArea::caret_column() const {
  return textCursor().positionInBlock();
}

bool RichTextArea::select_line(int line) {
  const QTextBlock block = document()->findBlockByNumber(line);
  if (!block.isValid()) return false;
  // The cursor is anchored at the line's start and extended to its end, so the selection leaves
  // out the line break.
  QTextCursor cursor(block);
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  return true;
}

void RichTextArea::set_background_tcolor(std::int64_t colour) {
  background_ = colour;
  apply_colours();
}

void RichTextArea::set_pencil_tcolor(std::int64_t colour) {
  pencil_ = colour;
  apply_colours();
}

void RichTextArea::set_font_points(int points) {
  // Zero or negative sizes are ignored and the previous size stays in effect.
  if (points <= 0) return;
  font_points_ = points;
  QFont face = font();
  face.setPointSize(points);
  setFont(face);
  document()->setDefaultFont(face);
}

void RichTextArea::apply_colours() {
  QPalette colours = palette();
  // Base is the colour behind the text and Text the colour of the characters.
  colours.setColor(QPalette::Base, color_from_tcolor(static_cast<std::uint32_t>(background_)));
  colours.setColor(QPalette::Text, color_from_tcolor(static_cast<std::uint32_t>(pencil_)));
  setPalette(colours);
}

void RichTextArea::keyPressEvent(QKeyEvent* event) {
  // The keypad flag is dropped, so the Insert and Tab keys on the number pad behave like the main
  // ones.
  const Qt::KeyboardModifiers plain = event->modifiers() & ~Qt::KeypadModifier;
  if (event->key() == Qt::Key_Insert && plain == Qt::NoModifier) {
    setOverwriteMode(!overwriteMode());
    emit overwrite_toggled();
    event->accept();
    return;
  }
  if (event->key() == Qt::Key_Tab && plain == Qt::NoModifier) {
    // Blanks up to the next multiple of four columns: a tab would be read as part of a word.
    const int column = textCursor().positionInBlock();
    // Example: at column 6, 2 blanks are inserted to reach column 8; at column 8, a full 4 blanks
    // are inserted.
    textCursor().insertText(QString(kTabWidth - column % kTabWidth, QLatin1Char(' ')));
    event->accept();
    emit caret_moved_by_user();
    return;
  }
  // Every other key goes to QTextEdit first, so the signal after it sees the caret where the key
  // left it.
  QTextEdit::keyPressEvent(event);
  emit caret_moved_by_user();
}

void RichTextArea::keyReleaseEvent(QKeyEvent* event) {
  QTextEdit::keyReleaseEvent(event);
  emit caret_moved_by_user();
}

void RichTextArea::mousePressEvent(QMouseEvent* event) {
  QTextEdit::mousePressEvent(event);
  emit caret_moved_by_user();
}

void RichTextArea::mouseReleaseEvent(QMouseEvent* event) {
  QTextEdit::mouseReleaseEvent(event);
  emit caret_moved_by_user();
}

void RichTextArea::insertFromMimeData(const QMimeData* source) {
  // Pasted text arrives plain, whatever the clipboard offers.
  if (source != nullptr && source->hasText()) textCursor().insertText(source->text());
}

}  // namespace tesmir::editor
