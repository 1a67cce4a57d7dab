#pragma once
// The data input window: one prompt, one edit, one button. Enter or the button returns the text
// typed; Escape does nothing; the window's close button refuses the datum.

#include <QDialog>
#include <optional>
#include <string>
#include <string_view>

#include "common/language.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace ormel {

class TForm4 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm4(QWidget* parent = nullptr);

  // Captions and reading order of the interface language; French keeps the initial ones.
  void set_data_input_captions(tesmir::Language language);

  // Empties the edit, shows the prompt, waits for the entry. nullopt when the window was closed.
  std::optional<std::string> read_entry(std::string_view prompt);

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private slots:
  void Button1Click();

 private:
  void EditKeyDown(QKeyEvent* event);
  void place_label();
  void take_entry();

  std::string entered_text_;
  bool right_to_left_ = false;
  int label_right_edge_ = 0;  // Arabic: the prompt grows to the left from here

  QLabel* Label1;
  QLineEdit* Edit;
  QPushButton* Button1;
};

}  // namespace ormel
