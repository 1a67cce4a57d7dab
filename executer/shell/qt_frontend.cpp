#include "executer/shell/qt_frontend.h"

#include "executer/shell/console_frontend.h"
#include "executer/shell/orchestration.h"

namespace ormel {

// Placeholder until the windows exist: behaves as the console.
int run_with_windows(int, char**, const CommandLine& command_line) {
  ConsoleFrontend frontend;
  return execute(command_line, frontend);
}

}  // namespace ormel
