// executer_windows: the executer with its windows, started by the executer in place of itself
// (same arguments) when the command line asks for no console.
#include <string_view>
#include <vector>

#include "executer/shell/command_line.h"
#include "executer/shell/qt_frontend.h"
#include "executer/shell/stop_signals.h"

int main(int argc, char** argv) {
  ormel::install_stop_signals();  // also takes a stop held back by the executer
  std::vector<std::string_view> args(argv + 1, argv + argc);
  return ormel::run_with_windows(argc, argv, ormel::parse_command_line(args));
}
