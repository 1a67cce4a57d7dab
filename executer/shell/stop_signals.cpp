#include "executer/shell/stop_signals.h"

#include <csignal>
#include <initializer_list>

namespace ormel {

namespace {

volatile std::sig_atomic_t g_stop = 0;

extern "C" void on_stop_signal(int) {
  g_stop = 1;
}

void handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a blocked read or write returns EINTR
  sigaction(signal, &action, nullptr);
}

}  // namespace

void install_stop_signals() {
  for (int s : {SIGINT, SIGTERM, SIGHUP}) handle(s, on_stop_signal);
  for (int s : {SIGPIPE, SIGXFSZ}) handle(s, SIG_IGN);
  // A parent may start the executer with these blocked: a stop sent then is taken now.
  sigset_t stops;
  sigemptyset(&stops);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, s);
  sigprocmask(SIG_UNBLOCK, &stops, nullptr);
}

bool stop_signal_received() {
  return g_stop != 0;
}

}  // namespace ormel
