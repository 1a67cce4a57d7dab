#pragma once
// The about box: what Tesmir is, for which system, and the credits line.

#include <QDialog>
#include <span>

#include "editor/dialogs/captions.h"

class QPlainTextEdit;

namespace tesmir::editor {

class EditorServices;

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* parent = nullptr);

  void set_language(InterfaceLanguage language);
  static std::span<const CaptionRow> caption_table();

  void show_about(EditorServices& services);

 protected:
  // Escape on the window or on the memo closes it.
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPlainTextEdit* Memo1;
};

}  // namespace tesmir::editor
