#include "executer/shell/qt_frontend.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <exception>

#include "executer/shell/orchestration.h"

namespace ormel {

namespace {

// Events are handed to Qt at most this often while the run calls stop_requested().
constexpr qint64 kEventPeriodMs = 20;
constexpr int kSignalWatchMs = 50;

volatile std::sig_atomic_t g_stop_signal = 0;
extern "C" void on_window_stop_signal(int) {
  g_stop_signal = 1;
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
  return windows_.messages.message(text, kind, button_bits, picture_variant);
}

std::optional<std::string> QtFrontend::read_entry(std::string_view prompt) {
  return windows_.data_input.read_entry(prompt);
}

bool QtFrontend::stop_requested() {
  if (!since_events_.isValid() || since_events_.elapsed() >= kEventPeriodMs) {
    QCoreApplication::processEvents();
    since_events_.start();
  }
  return windows_.screen.stop_requested();
}

QString executer_picture_dir() {
  return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../Qv_editeur"));
}

int run_with_windows(int argc, char** argv, const CommandLine& command_line) {
  std::signal(SIGINT, on_window_stop_signal);
  std::signal(SIGTERM, on_window_stop_signal);
  QApplication application(argc, argv);
  // The program ends only through Program end; a message window closed while the screen is
  // hidden must not end the event loops under a running algorithm.
  application.setQuitOnLastWindowClosed(false);

  ExecuterWindows windows(executer_picture_dir());
  QTimer signal_watch;
  QObject::connect(&signal_watch, &QTimer::timeout, [&windows] {
    if (g_stop_signal) windows.request_stop();
  });
  signal_watch.start(kSignalWatchMs);

  windows.screen.showMaximized();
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
