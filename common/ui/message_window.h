#pragma once
// The message window of both programs: three text lines, a picture telling the kind of message,
// and the buttons asked for. Modal; answers Yes 1, OK 2, Cancel 3, No 0; Escape and the close
// button answer Cancel.

#include <QDialog>
#include <QString>
#include <array>
#include <string_view>

#include "common/frontend.h"
#include "common/language.h"

class QLabel;
class QPushButton;

namespace tesmir {

class TForm_messagedlg : public QDialog {
  Q_OBJECT

 public:
  // picture_dir holds the Image_*.png files; the window shows no picture where one is missing.
  explicit TForm_messagedlg(QString picture_dir, QWidget* parent = nullptr);

  // Layout, reading order and texts follow this language (French until set).
  void set_language(Language language) { language_ = language; }
  Language language() const { return language_; }
  // The editor's "unknown error" picture, variant 5 of an error; the executer has none.
  void set_red_error_picture(bool enabled) { red_error_picture_ = enabled; }

  // Shows the message modally and returns the answer. button_bits: buttons::kOk and the others;
  // none of them shows the window without a button.
  Answer message(std::string_view text, MessageKind kind, int button_bits, int picture_variant);

 public slots:
  // Escape and the window's close button.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private slots:
  void Button_OkClick();
  void Button_YesClick();
  void Button_NoClick();
  void Button_cancelClick();

 private:
  void lay_out();
  void load_picture(MessageKind kind, int picture_variant);
  void finish(Answer answer);
  std::array<QLabel*, 3> text_lines() const { return {StaticText1, StaticText2, StaticText3}; }

  QString picture_dir_;
  Language language_ = Language::French;
  bool red_error_picture_ = false;
  Answer answer_ = Answer::Cancel;

  QPushButton* Button_Ok;
  QPushButton* Button_Yes;
  QPushButton* Button_No;
  QPushButton* Button_cancel;
  QLabel* Image1;
  QLabel* StaticText1;
  QLabel* StaticText2;
  QLabel* StaticText3;
};

}  // namespace tesmir
