#pragma once
// The execution screen: the executer's main window, whose text area shows the listing after a
// compilation error and the lines the run writes.

#include <QWidget>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class QPlainTextEdit;

namespace ormel {

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  TForm1();

  void set_right_to_left();
  void set_background(std::uint32_t tcolor);
  void clear_lines();
  void add_line(std::string_view line);
  // Replaces the text by these lines and selects the last one.
  void show_listing(std::span<const std::string> lines);

  // True once the user closed the window while the program was running.
  bool stop_requested() const { return stop_requested_; }
  // Program end: from now on closing really closes.
  void close_at_program_end();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  bool stop_requested_ = false;
  bool ending_ = false;
  QPlainTextEdit* Memo1;
};

}  // namespace ormel
