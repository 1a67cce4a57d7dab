#pragma once
// The editing area of the Latin editing window: a QScintilla widget with the look and the key
// table of the window. Only the keys of that table edit the text; the others QScintilla binds
// by itself (delete a line on Ctrl+L, duplicate on Ctrl+D, case changes, ...) are removed, and
// the keys the window's menus own (Ctrl+Z, Ctrl+A, Ctrl+C, ...) reach the menus.

#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QFont>

namespace tesmir::editor {

class ScintillaArea : public QsciScintilla {
  Q_OBJECT

 public:
  static constexpr int kBookmarkCount = 10;  // markers 0..9
  static constexpr int kModifiedMarker = 10;
  static constexpr int kSavedMarker = 11;

  explicit ScintillaArea(QWidget* parent = nullptr);

  // Colours are TColor values, kept as given so that the options file writes them back.
  void set_background_tcolor(std::int64_t tcolor);
  void set_pencil_tcolor(std::int64_t tcolor);
  std::int64_t background_tcolor() const { return background_; }
  std::int64_t pencil_tcolor() const { return pencil_; }
  void set_font_points(int points);
  int font_points() const;
  QFont text_font() const { return font_; }
  QColor pencil_colour() const;

  // Whole text with LF line ends; loading clears undo history and change marks.
  void load_text(const QString& text);
  // The change marks of edited lines turn to "saved".
  void mark_lines_saved();

  void set_bookmark(int number);
  void go_to_bookmark(int number);
  void indent_block();
  void unindent_block();

 signals:
  // The Insert key switched between inserting and overwriting.
  void overwrite_toggled(bool overwrite);
  // A key or mouse button was pressed or released: the caret may stand elsewhere. (QScintilla's
  // own caret signal comes only when the area is next painted.)
  void caret_moved_by_user();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private slots:
  void note_modification(int position, int type, const char* text, int length, int lines_added,
                         int line, int, int, int, int);

 private:
  void set_key_table();
  void apply_look();
  bool handle_own_key(QKeyEvent* event);

  QFont font_;
  std::int64_t background_ = 16640215;
  std::int64_t pencil_ = 0;
};

// The digit 0..9 of a bookmark key, or -1: digits typed with Ctrl, also as the shifted
// symbols of the US and French layouts (Ctrl+Shift+1 arrives as "!" or "&").
int bookmark_digit(int qt_key);

}  // namespace tesmir::editor
