#pragma once
// The split lives with the message window; the executer's shell uses it under its own names.

#include "common/ui/message_text.h"

namespace ormel {

using tesmir::MessageLines;
using tesmir::split_message;

}  // namespace ormel
