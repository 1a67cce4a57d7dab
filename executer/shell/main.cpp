// executer SOURCE F|V F|V LIMIT Fr|An|Ar [--console] [--dump-quads]
// The console mode runs here without Qt; the windowed mode is executer_windows.
#include <string_view>
#include <vector>

#include "executer/shell/command_line.h"
#include "executer/shell/console_frontend.h"
#include "executer/shell/orchestration.h"
#include "executer/shell/stop_signals.h"
#include "executer/shell/windowed_start.h"

int main(int argc, char** argv) {
  // First of all: a stop in the first milliseconds must still end with an outcome.
  ormel::install_stop_signals();
  std::vector<std::string_view> args(argv + 1, argv + argc);
  const ormel::CommandLine command_line = ormel::parse_command_line(args);
  if (!command_line.console) return ormel::start_windowed(argv, command_line.language);

  ormel::ConsoleFrontend frontend;
  return ormel::execute(command_line, frontend);
}
