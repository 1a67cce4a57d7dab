#pragma once
// The text area of the Arabic editing window: a QTextEdit that holds plain text only, reads right
// to left without aligning its paragraphs to the right, switches insertion and replacement with
// the Insert key and types blanks for Tab, as the Latin window's area does.

#include <QTextEdit>

namespace tesmir::editor {

class RichTextArea : public QTextEdit {
  Q_OBJECT

 public:
  explicit RichTextArea(QWidget* parent = nullptr);

  QString text() const { return toPlainText(); }
  // Replaces the whole text; the undo history starts again and the text is not modified.
  void load_text(const QString& text);
  bool is_modified() const;
  void set_modified(bool modified);

  // Line and column (0-based, columns in characters) of the caret.
  int caret_line() const;
  int caret_column() const;
  // Selects the whole of line `line` (0-based); false when there is no such line.
  bool select_line(int line);

  std::int64_t background_tcolor() const { return background_; }
  std::int64_t pencil_tcolor() const { return pencil_; }
  int font_points() const { return font_points_; }
  void set_background_tcolor(std::int64_t colour);
  void set_pencil_tcolor(std::int64_t colour);
  void set_font_points(int points);

 signals:
  void overwrite_toggled();
  // Any key or mouse press or release in the text: the caret panel follows it.
  void caret_moved_by_user();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void apply_colours();

  std::int64_t background_ = 16640215;
  std::int64_t pencil_ = 0;
  int font_points_ = 12;
};

}  // namespace tesmir::editor
