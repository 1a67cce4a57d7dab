#include "executer/shell/qt_frontend.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <utility>

#include "executer/shell/orchestration.h"
#include "executer/shell/stop_signals.h"

namespace ormel {

namespace {

// Events are handed to Qt at most this often while the run calls stop_requested().
constexpr qint64 kEventPeriodMs = 20;
constexpr int kSignalWatchMs = 50;

// While the application starts: the interface language of the one line written when the
// windows cannot be opened, and Qt's own messages, shown only if the start succeeds.
tesmir::Language g_language = tesmir::Language::French;
QStringList g_start_messages;

// Qt ends the process with abort() when no display can be opened: say so in one line and end
// with exit code 1 instead, before anything was written.
void on_qt_message(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type != QtFatalMsg) {
    g_start_messages.append(text);
    return;
  }
  static constexpr tesmir::Text3 kNoDisplay{
      "executer : impossible d'ouvrir les fenêtres (aucun affichage) ; utilisez --console",
      "executer: cannot open the windows (no display); use --console",
      "executer: تعذر فتح النوافذ (لا توجد شاشة)؛ استعمل --console"};
  const std::string_view line = kNoDisplay[g_language];
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
  std::fflush(stderr);
  std::_Exit(1);
}

QString qt_text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

ExecuterWindows::ExecuterWindows(const QString& picture_dir)
    : messages(picture_dir, &screen), data_input(&screen) {}

int ExecuterWindows::activate(const CommandLine& command_line) {
  messages.set_language(command_line.language);
  data_input.set_data_input_captions(command_line.language);
  if (command_line.language == tesmir::Language::Arabic) screen.set_right_to_left();
  QtFrontend frontend(*this);
  // Nothing may escape into Qt's event loop.
  try {
    return execute(command_line, frontend);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "executer: %s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "executer: unexpected failure\n");
  }
  return 1;
}

void ExecuterWindows::request_stop() {
  if (screen.isVisible()) screen.close();
  if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
}

QtFrontend::QtFrontend(ExecuterWindows& windows) : windows_(windows) {}

void QtFrontend::set_caption(std::string_view caption) {
  windows_.screen.setWindowTitle(qt_text(caption));
}

void QtFrontend::set_background(std::uint32_t tcolor) {
  windows_.screen.set_background(tcolor);
}

void QtFrontend::clear_screen() {
  windows_.screen.clear_lines();
}

void QtFrontend::add_screen_line(std::string_view line) {
  windows_.screen.add_line(line);
}

void QtFrontend::show_listing(std::span<const std::string> lines) {
  windows_.screen.show_listing(lines);
}

tesmir::Answer QtFrontend::message(std::string_view text, tesmir::MessageKind kind, int button_bits,
                                   int picture_variant) {
  // What the run wrote is on the screen before a window asks for an answer.
  windows_.screen.flush_lines();
  return windows_.messages.message(text, kind, button_bits, picture_variant);
}

std::optional<std::string> QtFrontend::read_entry(std::string_view prompt) {
  windows_.screen.flush_lines();
  return windows_.data_input.read_entry(prompt);
}

void QtFrontend::flush() {
  windows_.screen.flush_lines();
}

bool QtFrontend::stop_requested() {
  if (!since_events_.isValid() || since_events_.elapsed() >= kEventPeriodMs) {
    QCoreApplication::processEvents();
    since_events_.start();
  }
  return windows_.screen.stop_requested() || stop_signal_received();
}

QString executer_picture_dir() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Qv_editeur"));
}

int run_with_windows(int argc, char** argv, const CommandLine& command_line) {
  g_language = command_line.language;
  const QtMessageHandler previous = qInstallMessageHandler(on_qt_message);
  QApplication application(argc, argv);
  qInstallMessageHandler(previous);
  for (const QString& text : std::exchange(g_start_messages, {}))
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
  // The program ends only through Program end; a message window closed while the screen is
  // hidden must not end the event loops under a running algorithm.
  application.setQuitOnLastWindowClosed(false);

  ExecuterWindows windows(executer_picture_dir());
  QTimer signal_watch;
  QObject::connect(&signal_watch, &QTimer::timeout, [&windows] {
    if (stop_signal_received()) windows.request_stop();
  });
  signal_watch.start(kSignalWatchMs);

  windows.screen.show_filling_screen();
  // The work starts once the screen is shown, not on its activation, which a window manager
  // may never give to a window started by another program.
  QTimer::singleShot(0, &windows.screen, [&windows, &command_line] {
    const int code = windows.activate(command_line);
    windows.screen.close_at_program_end();
    QCoreApplication::exit(code);
  });
  return application.exec();
}

}  // namespace ormel
