#pragma once
// The execution screen: the executer's main window, whose text area shows the listing after a
// compilation error and the lines the run writes.

#include <QElapsedTimer>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class QPlainTextEdit;
class QTimer;

namespace ormel {

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  TForm1();

  // Arabic: the window reads right to left; the run's lines are aligned to the right, each in
  // its own reading order, and wrap, so that no line is hidden beyond a scrolled edge.
  void set_right_to_left();
  void set_background(std::uint32_t tcolor);
  void clear_lines();
  // Lines are gathered and shown together at most kRepaintMs apart (flush_lines shows them at
  // once): a run that writes many lines is not held up by the repaints.
  void add_line(std::string_view line);
  void flush_lines();
  // Replaces the text by these lines and selects the last one. The listing keeps its columns
  // (no wrapping, left to right) in every language, so that the marker is under its column.
  void show_listing(std::span<const std::string> lines);
  // Fills the available area of its screen, also where no window manager maximises it.
  void show_filling_screen();

  static constexpr int kRepaintMs = 50;
  // The screen keeps the last lines written, as a terminal does: it closes at the end of the
  // run, and Resultats.vqd has every line for the results window. Laying out every line of a
  // run that writes hundreds of thousands would take longer than the run itself.
  static constexpr int kScreenLines = 5000;

  // True once the user closed the window while the program was running.
  bool stop_requested() const { return stop_requested_; }
  // Program end: from now on closing really closes.
  void close_at_program_end();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // Layout of the text: the run's lines, or the compilation listing.
  void use_listing_layout(bool listing);

  bool stop_requested_ = false;
  bool ending_ = false;
  bool right_to_left_ = false;
  QStringList pending_;  // lines added since the last flush
  QElapsedTimer since_flush_;
  qint64 flush_interval_ms_ = kRepaintMs;
  QTimer* flush_timer_;
  QPlainTextEdit* Memo1;
};

}  // namespace ormel
