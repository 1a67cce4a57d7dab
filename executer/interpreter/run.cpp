#include "executer/interpreter/run.h"

namespace ormel {

void run(Program&, const RunOptions&, tesmir::Frontend&) {}

}  // namespace ormel
