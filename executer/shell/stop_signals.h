#pragma once
// The signals that stop a run. Installed first thing in main, so that a stop is never lost:
// SIGINT, SIGTERM and SIGHUP only set a flag (without restarting interrupted reads and writes,
// so that a wait on standard input or output sees it); SIGPIPE and SIGXFSZ are ignored, so
// that a failing write is reported as one instead of killing the process.

namespace ormel {

void install_stop_signals();

// True once SIGINT, SIGTERM or SIGHUP arrived.
bool stop_signal_received();

}  // namespace ormel
