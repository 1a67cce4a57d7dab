#pragma once
// The conversion window: the algorithm as typed beside its text in another keyword version,
// which the user edits, replaces names in, saves, prints and gets help on.

#include <QDialog>
#include <QString>
#include <span>

#include "editor/dialogs/captions.h"
#include "editor/shell/editor_context.h"

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTextEdit;
class QToolButton;
class QWidget;

namespace tesmir::editor {

class EditorServices;
class TForm_imprimer_arabe;
class TForm_messagebox;

class TForm_conversion : public QDialog {
  Q_OBJECT

 public:
  TForm_conversion(EditorContext& context, EditorServices& services,
                   TForm_imprimer_arabe& arabic_printer, QWidget* parent = nullptr);
  ~TForm_conversion() override;

  static std::span<const CaptionRow> caption_table();

  // Set before the window shows: the editing window's text and the chosen target (0 or 1).
  void set_source_text(const QString& text) { source_text_ = text; }
  void set_choice(int choice) { choice_ = choice; }
  int choice() const { return choice_; }
  bool saved() const { return saved_; }
  QString title() const;
  // The converted text reads right to left.
  bool converted_right_to_left() const;

 public slots:
  void Button1Click();
  void RichMemo1DblClick();
  void RichMemo1KeyUp();
  void RichMemo1MouseUp();
  void SpeedButton8Click();
  void SpeedButton2Click();
  void SpeedButton4Click();
  void SpeedButton6Click();
  void BitBtn1Click();
  void BitBtn2Click();
  void SpeedButton3Click();
  void SpeedButton5Click();
  void SpeedButton7Click();
  void Image1Click();
  void SpeedButton11Click();

  // Escape closes through the closing question, as the close button does.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormActivate();
  bool FormClose();  // false: the closing is refused
  bool save_converted(const QString& suffix);
  void change_font(int step);
  void place_font_buttons();
  void set_texts();
  QString title_of_printout() const;

  EditorContext& context_;
  EditorServices& services_;
  TForm_imprimer_arabe& arabic_printer_;
  TForm_messagebox* help_box_;
  QString source_text_;
  int choice_ = 0;
  bool saved_ = false;
  int search_position_ = 0;

 public:
  QLabel* Panel2;
  QPlainTextEdit* Memo1;
  QTextEdit* RichMemo1;
  QToolButton* SpeedButton3;
  QToolButton* SpeedButton5;
  QToolButton* SpeedButton7;
  QToolButton* SpeedButton11;
  QWidget* Panel3;
  QLabel* Label1;
  QLineEdit* Edit1;
  QLabel* Label2;
  QLineEdit* Edit2;
  QPushButton* Button1;
  QToolButton* SpeedButton8;
  QLabel* Label3;
  QToolButton* SpeedButton2;
  QToolButton* SpeedButton4;
  QToolButton* SpeedButton6;
  QPushButton* BitBtn1;
  QPushButton* BitBtn2;
  QToolButton* Image1;
  QAction* save_item_;
  QAction* print_item_;
  QAction* help_item_;
};

}  // namespace tesmir::editor
