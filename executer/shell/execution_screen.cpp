#include "executer/shell/execution_screen.h"

#include <QCloseEvent>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "common/frontend.h"
#include "common/ui/fonts.h"
#include "common/ui/tcolor.h"

namespace ormel {

namespace {

// The text area leaves this much of the window's colour around it, so that the green of a run
// and the dark red of a compilation error stay visible.
constexpr int kColourFrame = 8;

// The listing marks the error column with the control character 24, which fonts draw as an
// empty box; the screen shows an upward arrow pointing at the column instead.
constexpr QChar kMarker(0x18);
constexpr QChar kMarkerShown(0x2191);

QString qt_text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TForm1::TForm1() {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(QString::fromUtf8("Ecran d'exécution"));
  setAutoFillBackground(true);
  set_background(tesmir::kColourGreen);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  // Nothing to undo in a read-only screen: recording each insertion halves the speed of a run
  // that writes many lines.
  Memo1->setUndoRedoEnabled(false);
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The listing's error marker must fall under its column.
  Memo1->setFont(tesmir::courier_new_font());
  QPalette memo_palette = Memo1->palette();
  memo_palette.setColor(QPalette::Base, tesmir::color_from_tcolor(16752543));
  Memo1->setPalette(memo_palette);

  flush_timer_ = new QTimer(this);
  flush_timer_->setSingleShot(true);
  flush_timer_->setInterval(kRepaintMs);
  connect(flush_timer_, &QTimer::timeout, this, &TForm1::flush_lines);
  since_flush_.start();

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kColourFrame, kColourFrame, kColourFrame, kColourFrame);
  layout->addWidget(Memo1);
}

void TForm1::set_right_to_left() {
  right_to_left_ = true;
  setLayoutDirection(Qt::RightToLeft);
  use_listing_layout(false);
}

void TForm1::use_listing_layout(bool listing) {
  if (!right_to_left_) return;
  QTextOption option = Memo1->document()->defaultTextOption();
  option.setTextDirection(Qt::LayoutDirectionAuto);
  if (listing) {
    // Each line leads from its own side; Latin source lines keep their columns.
    option.setAlignment(Qt::AlignLeft);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  } else {
    option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  }
  Memo1->document()->setDefaultTextOption(option);
}

void TForm1::set_background(std::uint32_t tcolor) {
  QPalette window_palette = palette();
  window_palette.setColor(QPalette::Window, tesmir::color_from_tcolor(tcolor));
  setPalette(window_palette);
}

void TForm1::clear_lines() {
  pending_.clear();
  Memo1->clear();
}

void TForm1::add_line(std::string_view line) {
  // Lines that would scroll out of the screen's memory at once are never laid out.
  if (pending_.size() >= kScreenLines) pending_.removeFirst();
  pending_.append(qt_text(line));
  // A run that keeps writing shows its lines at this rate, and spends at most a third of its
  // time showing them; the timer shows the last ones.
  if (since_flush_.elapsed() >= flush_interval_ms_)
    flush_lines();
  else if (!flush_timer_->isActive())
    flush_timer_->start();
}

void TForm1::flush_lines() {
  flush_timer_->stop();
  since_flush_.start();
  if (pending_.isEmpty()) return;
  // The oldest lines go in one removal when the screen would hold too many.
  const int excess = Memo1->blockCount() + static_cast<int>(pending_.size()) - kScreenLines;
  if (excess >= Memo1->blockCount()) {
    Memo1->clear();
  } else if (excess > 0) {
    QTextCursor oldest(Memo1->document());
    oldest.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, excess);
    oldest.removeSelectedText();
  }
  Memo1->appendPlainText(pending_.join(QLatin1Char('\n')));
  pending_.clear();
  flush_interval_ms_ = std::max<qint64>(kRepaintMs, 2 * since_flush_.elapsed());
  since_flush_.start();
}

void TForm1::show_filling_screen() {
  if (const QScreen* where = screen()) setGeometry(where->availableGeometry());
  showMaximized();
}

void TForm1::show_listing(std::span<const std::string> lines) {
  pending_.clear();
  flush_timer_->stop();
  use_listing_layout(true);
  QStringList text;
  text.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) text.append(qt_text(line).replace(kMarker, kMarkerShown));
  Memo1->setPlainText(text.join(QLatin1Char('\n')));
  QTextCursor cursor(Memo1->document()->lastBlock());
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  Memo1->setTextCursor(cursor);
  Memo1->ensureCursorVisible();
}

void TForm1::close_at_program_end() {
  ending_ = true;
  close();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (ending_) {
    QWidget::closeEvent(event);
    return;
  }
  // The run is still using this window: only ask it to stop, and get out of the user's way.
  stop_requested_ = true;
  event->ignore();
  hide();
}

}  // namespace ormel
