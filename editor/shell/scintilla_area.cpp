/*
 * Builds the Latin editing area on QScintilla with a fixed gutter, look and key table, plus a few
 * commands of its own. The constructor sets the margins, markers and font, then calls apply_look
 * and set_key_table. Markers 0 to 9 are bookmarks shown as their digit, and two more mark changed
 * and saved lines. note_modification puts the change marks on edited lines, and mark_lines_saved
 * turns them to saved. Key presses go first to handle_own_key for block indentation, brace moves
 * and bookmarks. Ctrl or Alt keys outside the table are then passed on to the window, and each key
 * or mouse event ends with caret_moved_by_user.
 */
#include "editor/shell/scintilla_area.h"

#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <array>
#include <cmath>
#include <map>

#include "common/ui/fonts.h"
#include "common/ui/tcolor.h"

namespace tesmir::editor {

namespace {

constexpr std::uint32_t kModifiedLineColour = 59900;  // #FCE900
constexpr std::uint32_t kSavedLineColour = 0x008000;  // green
// The font's height in pixels, turned into points in the constructor.
constexpr int kBuiltFontPixels = 13;
constexpr int kIndentWidth = 4;
constexpr int kBraceLightStyle = 34;  // STYLE_BRACELIGHT
constexpr int kBraceBadStyle = 35;    // STYLE_BRACEBAD

// Short names so the key table's modifier combinations fit on one line.
constexpr int SHIFT = Qt::SHIFT;
constexpr int CTRL = Qt::CTRL;
constexpr int ALT = Qt::ALT;

// One key table entry: the command and its two keys, where 0 leaves that key unbound.
struct Binding {
  QsciCommand::Command command;
  int key;
  int alternate;
};

// Every key QScintilla keeps: caret moves, selections (Alt+Shift: rectangular), the clipboard's
// second keys, redo, insert/overwrite, Tab and Shift+Tab, plain deletion and new lines. The
// first clipboard keys, Ctrl+Z and Ctrl+A belong to the window's menus.
const std::array<Binding, 44> kKeyTable{{
    {QsciCommand::LineDown, Qt::Key_Down, 0},
    {QsciCommand::LineDownExtend, Qt::Key_Down | SHIFT, 0},
    {QsciCommand::LineDownRectExtend, Qt::Key_Down | ALT | SHIFT, 0},
    {QsciCommand::LineScrollDown, Qt::Key_Down | CTRL, 0},
    {QsciCommand::LineUp, Qt::Key_Up, 0},
    {QsciCommand::LineUpExtend, Qt::Key_Up | SHIFT, 0},
    {QsciCommand::LineUpRectExtend, Qt::Key_Up | ALT | SHIFT, 0},
    {QsciCommand::LineScrollUp, Qt::Key_Up | CTRL, 0},
    {QsciCommand::CharLeft, Qt::Key_Left, 0},
    {QsciCommand::CharLeftExtend, Qt::Key_Left | SHIFT, 0},
    {QsciCommand::CharLeftRectExtend, Qt::Key_Left | ALT | SHIFT, 0},
    {QsciCommand::CharRight, Qt::Key_Right, 0},
    {QsciCommand::CharRightExtend, Qt::Key_Right | SHIFT, 0},
    {QsciCommand::CharRightRectExtend, Qt::Key_Right | ALT | SHIFT, 0},
    {QsciCommand::WordLeft, Qt::Key_Left | CTRL, 0},
    {QsciCommand::WordLeftExtend, Qt::Key_Left | CTRL | SHIFT, 0},
    {QsciCommand::WordRight, Qt::Key_Right | CTRL, 0},
    {QsciCommand::WordRightExtend, Qt::Key_Right | CTRL | SHIFT, 0},
    {QsciCommand::VCHome, Qt::Key_Home, 0},
    {QsciCommand::VCHomeExtend, Qt::Key_Home | SHIFT, 0},
    {QsciCommand::VCHomeRectExtend, Qt::Key_Home | ALT | SHIFT, 0},
    {QsciCommand::LineEnd, Qt::Key_End, 0},
    {QsciCommand::LineEndExtend, Qt::Key_End | SHIFT, 0},
    {QsciCommand::LineEndRectExtend, Qt::Key_End | ALT | SHIFT, 0},
    {QsciCommand::DocumentStart, Qt::Key_Home | CTRL, 0},
    {QsciCommand::DocumentStartExtend, Qt::Key_Home | CTRL | SHIFT, 0},
    {QsciCommand::DocumentEnd, Qt::Key_End | CTRL, 0},
    {QsciCommand::DocumentEndExtend, Qt::Key_End | CTRL | SHIFT, 0},
    {QsciCommand::PageUp, Qt::Key_PageUp, 0},
    {QsciCommand::PageUpExtend, Qt::Key_PageUp | SHIFT, 0},
    {QsciCommand::PageUpRectExtend, Qt::Key_PageUp | ALT | SHIFT, 0},
    {QsciCommand::PageDown, Qt::Key_PageDown, 0},
    {QsciCommand::PageDownExtend, Qt::Key_PageDown | SHIFT, 0},
    {QsciCommand::PageDownRectExtend, Qt::Key_PageDown | ALT | SHIFT, 0},
    {QsciCommand::Delete, Qt::Key_Delete, 0},
    {QsciCommand::DeleteBack, Qt::Key_Backspace, Qt::Key_Backspace | SHIFT},
    {QsciCommand::SelectionCut, Qt::Key_Delete | SHIFT, 0},
    {QsciCommand::SelectionCopy, Qt::Key_Insert | CTRL, 0},
    {QsciCommand::Paste, Qt::Key_Insert | SHIFT, 0},
    {QsciCommand::Redo, Qt::Key_Z | CTRL | SHIFT, 0},
    {QsciCommand::EditToggleOvertype, Qt::Key_Insert, 0},
    {QsciCommand::Newline, Qt::Key_Return, Qt::Key_Return | SHIFT},
    {QsciCommand::Tab, Qt::Key_Tab, 0},
    {QsciCommand::Backtab, Qt::Key_Tab | SHIFT, 0},
}};

}  // namespace

int bookmark_digit(int qt_key) {
  // Qt::Key_0 to Qt::Key_9 are consecutive, so Key_7 gives 7.
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return qt_key - Qt::Key_0;
  static const std::map<int, int> kShifted{
      // US layout: ) ! @ # $ % ^ & * (
      {Qt::Key_ParenRight, 0},
      {Qt::Key_Exclam, 1},
      {Qt::Key_At, 2},
      {Qt::Key_NumberSign, 3},
      {Qt::Key_Dollar, 4},
      {Qt::Key_Percent, 5},
      {Qt::Key_AsciiCircum, 6},
      {Qt::Key_Ampersand, 7},
      {Qt::Key_Asterisk, 8},
      {Qt::Key_ParenLeft, 9},
      // French layout: à & é " ' ( - è _ ç (the digits there need Shift)
      {Qt::Key_Agrave, 0},
      {Qt::Key_Eacute, 2},
      {Qt::Key_QuoteDbl, 3},
      {Qt::Key_Apostrophe, 4},
      {Qt::Key_Minus, 6},
      {Qt::Key_Egrave, 7},
      {Qt::Key_Underscore, 8},
      {Qt::Key_Ccedilla, 9}};
  auto found = kShifted.find(qt_key);
  // A key in neither set gives -1, which handle_own_key treats as no bookmark key.
  return found == kShifted.end() ? -1 : found->second;
}

ScintillaArea::ScintillaArea(QWidget* parent) : QsciScintilla(parent) {
  setObjectName(QStringLiteral("SynEdit1"));
  setUtf8(true);
  setEolMode(EolUnix);
  // Pasted text gets its line ends converted to the document's LF, so text() keeps one "\n" per
  // line as the offset code elsewhere expects.
  SendScintilla(SCI_SETPASTECONVERTENDINGS, 1);
  setIndentationsUseTabs(false);
  setTabWidth(kIndentWidth);
  setIndentationWidth(kIndentWidth);
  setTabIndents(true);
  setBackspaceUnindents(false);
  setAutoIndent(false);
  setWhitespaceVisibility(WsInvisible);
  setBraceMatching(SloppyBraceMatch);
  setContextMenuPolicy(Qt::CustomContextMenu);

  // Gutter: line numbers, bookmarks, then a narrow bar of change marks.
  setMarginType(0, NumberMargin);
  setMarginLineNumbers(0, true);
  setMarginWidth(0, QStringLiteral("00000"));
  setMarginType(1, SymbolMargin);
  setMarginWidth(1, 14);
  // The bookmark margin shows only markers 0 to 9: (1 << 10) - 1 is the mask of those ten bits.
  setMarginMarkerMask(1, (1 << kBookmarkCount) - 1);
  setMarginType(2, SymbolMargin);
  setMarginWidth(2, 5);
  // The change bar shows only the modified and saved markers, so bookmarks never appear there.
  setMarginMarkerMask(2, (1 << kModifiedMarker) | (1 << kSavedMarker));
  // Bookmark n is drawn as the character '0' + n, so bookmark 3 shows "3" in the gutter.
  for (int n = 0; n < kBookmarkCount; ++n) markerDefine(static_cast<char>('0' + n), n);
  markerDefine(FullRectangle, kModifiedMarker);
  markerDefine(FullRectangle, kSavedMarker);
  setMarkerBackgroundColor(color_from_tcolor(kModifiedLineColour), kModifiedMarker);
  setMarkerBackgroundColor(color_from_tcolor(kSavedLineColour), kSavedMarker);

  font_ = courier_new_font();
  // QScintilla takes font sizes in points only: 13 pixels on this screen.
  const int dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
  // At 96 DPI, 13 pixels give 13 * 72 / 96 = 9.75 points; font_points later reports this as 10.
  font_.setPointSizeF(kBuiltFontPixels * 72.0 / dpi);
  font_.setStyleStrategy(QFont::NoAntialias);
  apply_look();
  set_key_table();

  // Every insertion and deletion reaches note_modification; load_text blocks this signal while it
  // replaces the text.
  connect(this, &QsciScintillaBase::SCN_MODIFIED, this, &ScintillaArea::note_modification);
}

void ScintillaArea::set_key_table() {
  // Clear every key first: clearing a command's old key later would unbind a key just given.
  for (QsciCommand* command : standardCommands()->commands()) {
    // Both the main and the alternate key are cleared, so a command missing from kKeyTable has no
    // key at all.
    command->setKey(0);
    command->setAlternateKey(0);
  }
  for (const Binding& binding : kKeyTable) {
    QsciCommand* command = standardCommands()->find(binding.command);
    // A command this QScintilla build does not list is skipped.
    if (command == nullptr) continue;
    command->setKey(binding.key);
    command->setAlternateKey(binding.alternate);
  }
}

void ScintillaArea::apply_look() {
  // The stored TColor values are turned into QColors on every call, so a setter only changes its
  // field and calls this again.
  const QColor paper = color_from_tcolor(static_cast<std::uint32_t>(background_));
  const QColor pencil = pencil_colour();
  // These calls set the default style, so they must come before the copy to every style below.
  setFont(font_);
  setColor(pencil);
  setPaper(paper);
  setMarginsFont(font_);
  // The default style is copied to every style; the matched braces then differ only in bold.
  SendScintilla(SCI_STYLECLEARALL);
  // The brace styles take the area's own colours, so matching shows only as bold text.
  for (int style : {kBraceLightStyle, kBraceBadStyle}) {
    SendScintilla(SCI_STYLESETBOLD, style, 1);
    SendScintilla(SCI_STYLESETBACK, style, paper);
    SendScintilla(SCI_STYLESETFORE, style, pencil);
  }
  setMatchedBraceBackgroundColor(paper);
  setMatchedBraceForegroundColor(pencil);
  setUnmatchedBraceBackgroundColor(paper);
  setUnmatchedBraceForegroundColor(pencil);
  setCaretForegroundColor(pencil);
}

void ScintillaArea::set_background_tcolor(std::int64_t tcolor) {
  background_ = tcolor;
  apply_look();
}

void ScintillaArea::set_pencil_tcolor(std::int64_t tcolor) {
  pencil_ = tcolor;
  apply_look();
}

QColor ScintillaArea::pencil_colour() const {
  return color_from_tcolor(static_cast<std::uint32_t>(pencil_));
}

void ScintillaArea::set_font_points(int points) {
  // Zero or negative sizes leave the font unchanged.
  if (points <= 0) return;
  font_.setPointSize(points);
  apply_look();
}

int ScintillaArea::font_points() const {
  // Rounded because the built font has a fractional size: 9.75 gives 10.
  return static_cast<int>(std::lround(font_.pointSizeF()));
}

void ScintillaArea::load_text(const QString& text) {
  {
    // A loaded text is not a change: no "modified" panel, no change marks.
    const QSignalBlocker quiet(this);
    setText(text);
  }
  markerDeleteAll(kModifiedMarker);
  markerDeleteAll(kSavedMarker);
  // Undo cannot go back past a loaded text, and the area counts as unmodified.
  SendScintilla(SCI_EMPTYUNDOBUFFER);
  setModified(false);
}

void ScintillaArea::mark_lines_saved() {
  // Walks every line holding the modified marker, starting each search one line after the last
  // find.
  for (int line = markerFindNext(0, 1 << kModifiedMarker); line >= 0;
       line = markerFindNext(line + 1, 1 << kModifiedMarker)) {
    markerDelete(line, kModifiedMarker);
    markerAdd(line, kSavedMarker);
  }
}

void ScintillaArea::note_modification(int position, int type, const char*, int, int lines_added,
                                      int, int, int, int, int) {
  constexpr int kInserted = 0x01;  // SC_MOD_INSERTTEXT
  constexpr int kDeleted = 0x02;   // SC_MOD_DELETETEXT
  // Only insertions and deletions mark lines; other modification notices, such as style or marker
  // changes, are ignored.
  if ((type & (kInserted | kDeleted)) == 0) return;
  const int line = static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, position));
  const int last = line + (lines_added > 0 ? lines_added : 0);
  // The bound on lines() keeps the loop off lines past the end of the text.
  for (int l = line; l <= last && l < lines(); ++l) {
    markerDelete(l, kSavedMarker);
    // The check keeps a single modified mark on a line that is edited again.
    if ((markersAtLine(l) & (1u << kModifiedMarker)) == 0) markerAdd(l, kModifiedMarker);
  }
}

void ScintillaArea::set_bookmark(int number) {
  int line = 0;
  int index = 0;
  getCursorPosition(&line, &index);
  // Clearing the marker everywhere first keeps each bookmark on at most one line, the caret's.
  markerDeleteAll(number);
  markerAdd(line, number);
}

void ScintillaArea::go_to_bookmark(int number) {
  // The first line holding that bookmark; without one the caret does not move.
  const int line = markerFindNext(0, 1 << number);
  if (line < 0) return;
  setCursorPosition(line, 0);
  ensureLineVisible(line);
}

namespace {

// The lines a block command works on: those of the selection (a selection ending at the start
// of a line leaves that line out), else the caret's line.
std::pair<int, int> block_lines(const QsciScintilla& area) {
  int from_line = 0, from_index = 0, to_line = 0, to_index = 0;
  if (!area.hasSelectedText()) {
    area.getCursorPosition(&from_line, &from_index);
    return {from_line, from_line};
  }
  area.getSelection(&from_line, &from_index, &to_line, &to_index);
  if (to_index == 0 && to_line > from_line) --to_line;
  return {from_line, to_line};
}

}  // namespace

void ScintillaArea::indent_block() {
  auto [first, last] = block_lines(*this);
  // One undo action, so a single undo restores the whole block.
  beginUndoAction();
  for (int line = first; line <= last; ++line) indent(line);
  endUndoAction();
}

void ScintillaArea::unindent_block() {
  auto [first, last] = block_lines(*this);
  beginUndoAction();
  for (int line = first; line <= last; ++line) unindent(line);
  endUndoAction();
}

bool ScintillaArea::handle_own_key(QKeyEvent* event) {
  const Qt::KeyboardModifiers mods =
      event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const int key = event->key();
  // Ctrl+Shift+I, U and B are checked before bookmarks and never reach QScintilla.
  if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
    switch (key) {
      case Qt::Key_I:
        indent_block();
        return true;
      case Qt::Key_U:
        unindent_block();
        return true;
      case Qt::Key_B:
        moveToMatchingBrace();
        return true;
      default:
        break;
    }
  }
  // Ctrl with a digit key goes to a bookmark, and Ctrl+Shift sets it; any Alt combination is left
  // to the rest of keyPressEvent.
  if (mods & Qt::ControlModifier && !(mods & Qt::AltModifier)) {
    const int digit = bookmark_digit(key);
    if (digit >= 0) {
      if (mods & Qt::ShiftModifier) {
        set_bookmark(digit);
      } else {
        go_to_bookmark(digit);
      }
      return true;
    }
  }
  return false;
}

void ScintillaArea::keyPressEvent(QKeyEvent* event) {
  // Keys handled here are accepted and never reach QScintilla or the window.
  if (handle_own_key(event)) {
    event->accept();
    return;
  }
  const Qt::KeyboardModifiers mods = event->modifiers();
  // The same key plus modifier form as kKeyTable's entries, so boundTo finds the table's commands.
  const int combined =
      event->key() |
      static_cast<int>(mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
  const bool bound = standardCommands()->boundTo(combined) != nullptr;
  // A Ctrl or Alt key outside the table would be typed as its letter: let the window have it.
  // Ctrl+Alt with a character is AltGr on some systems and types that character.
  const bool ctrl_or_alt = (mods & (Qt::ControlModifier | Qt::AltModifier)) != 0;
  const bool altgr = (mods & Qt::ControlModifier) && (mods & Qt::AltModifier) &&
                     !event->text().isEmpty() && event->text().at(0).isPrint();
  if (ctrl_or_alt && !bound && !altgr) {
    // An ignored event goes on to the parent widgets, where the window's shortcuts and menus can
    // take it.
    event->ignore();
    return;
  }
  // The Insert key is the only overwrite toggle in the table; comparing before and after reports
  // any change.
  const bool was_overwrite = overwriteMode();
  QsciScintilla::keyPressEvent(event);
  if (overwriteMode() != was_overwrite) emit overwrite_toggled(overwriteMode());
  // Sent after QScintilla has handled the key, so listeners read the caret's new place.
  emit caret_moved_by_user();
}

void ScintillaArea::keyReleaseEvent(QKeyEvent* event) {
  // Each release also reports the caret, after QScintilla has handled the event.
  QsciScintilla::keyReleaseEvent(event);
  emit caret_moved_by_user();
}

void ScintillaArea::mousePressEvent(QMouseEvent* event) {
  QsciScintilla::mousePressEvent(event);
  emit caret_moved_by_user();
}

void ScintillaArea::mouseReleaseEvent(QMouseEvent* event) {
  QsciScintilla::mouseReleaseEvent(event);
  emit caret_moved_by_user();
}

}  // namespace tesmir::editor
