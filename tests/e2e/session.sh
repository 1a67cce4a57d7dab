#!/usr/bin/env bash
# The X session the end-to-end checks share under ctest (the fixture's setup and cleanup):
# "start" installs the build tree into SESSION_DIR/tree and starts Xvfb on a free display with
# openbox; "stop" ends them and removes the tree. Each check resets the tree as installed.
# Usage: session.sh start BUILD_DIR SESSION_DIR | session.sh stop SESSION_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"

case "${1:-}" in
  start)
    build=$2 session=$3
    # The checks skip themselves (exit 77) when the X tools are missing.
    tool=$(missing_x_tool) && { echo "missing $tool: no X session" >&2; exit 0; }
    stop_x "$session"
    rm -rf "$session"
    mkdir -p "$session"
    (cd "$build" && pwd) >"$session/build"
    install_tree "$build" "$session" ||
      { cat "$session/install.log" >&2; echo "install failed" >&2; exit 1; }
    start_x "$session" || { stop_x "$session"; exit 1; }
    source "$session/x.env"
    echo "Xvfb on $x_display, the tree in $session/tree"
    ;;
  stop)
    session=$2
    stop_x "$session"
    rm -rf "${session:?}/tree" "$session"/tesmir-e2e.*
    ;;
  *)
    echo "usage: $0 start BUILD_DIR SESSION_DIR | $0 stop SESSION_DIR" >&2
    exit 2
    ;;
esac
