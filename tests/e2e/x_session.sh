# Helpers shared by the end-to-end scripts that drive the installed editor under Xvfb; sourced
# inside the X session. The caller sets root (install tree), shots (screenshot folder) and
# work (scratch folder), and may set step (what is being done, named on a failure).
step=${step:-start}
# In a sanitizer build the X libraries' own allocations at exit would turn each program's exit
# code into a leak report; leaks are the unit tests' business, not these checks'.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

fail() {
  echo "FAIL at step '$step': $*" >&2
  echo "visible windows:" >&2
  xdotool search --onlyvisible --name . 2>/dev/null | while read -r id; do
    echo "  $(xdotool getwindowname "$id" 2>/dev/null)" >&2
  done
  import -window root "$shots/FAILED_${step// /_}.png" 2>/dev/null
  exit 1
}

# A window manager gives title bars and close requests, as on a desktop.
start_window_manager() {
  command -v openbox >/dev/null && { openbox >/dev/null 2>&1 & sleep 1; }
  # A French keyboard: "é" is then a key of its own (xdotool would otherwise remap a spare key
  # for it, which the program may see too late).
  setxkbmap fr 2>/dev/null || echo "setxkbmap fr failed: keeping the server's keyboard" >&2
  export QT_QPA_PLATFORM=xcb
}

start_editor() {  # log name; from the scratch folder, without argument
  (cd "$work" && exec "$root/Qv_editeur/tesmir2_AFE") >"$work/editor-$1.log" 2>&1 &
  pid=$!
}

# Title pattern [seconds]: waits for a visible window so named; its id is left in window_id.
wait_window() {
  window_id=$(timeout "${2:-60}" xdotool search --sync --onlyvisible --name "$1" 2>/dev/null |
    head -n 1)
  [ -n "$window_id" ] || fail "no window named '$1'"
}

wait_gone() {  # title pattern: polls until no visible window has it
  for _ in $(seq 600); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window '$1' did not close"
}

wait_file() {  # path [grep pattern]: polls until the file exists (and holds the pattern)
  for _ in $(seq 600); do
    if [ -s "$1" ] && { [ -z "${2:-}" ] || grep -q -- "$2" "$1"; }; then return 0; fi
    sleep 0.1
  done
  fail "no file $1${2:+ holding '$2'}"
}

shot() {  # file name; leaves the window time to paint
  sleep 1
  import -window root "$shots/$1.png"
}

# Types lines into the focused editor; xdotool types a newline as Linefeed, which is not the
# Enter key, so Return is pressed between lines. Optional: the delay between keys in ms.
type_lines() {
  local first=1 line delay=${1:-20}
  while IFS= read -r line; do
    [ $first = 1 ] || xdotool key Return
    first=0
    xdotool type --delay "$delay" "$line"
  done
}

click_in() {  # window id, x, y (inside the window)
  xdotool mousemove --window "$1" "$2" "$3" click 1
  sleep 0.3
}

# The language window, the start screen and the presentation screen, then the editing window
# (its id in window_id).
road_to_editor() {  # arrow presses from English, start screen, presentation, editing window
  wait_window "^TESMIR$"
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
  wait_window "$2"
  xdotool key Return
  wait_window "$3"
  xdotool key Return
  wait_window "$4"
}

# Clicks "Non" at the bottom left of the message window (its buttons have no shortcut keys).
answer_no() {
  local id
  id=$(xdotool search --onlyvisible --name "^Confirmation$" | head -n 1)
  [ -n "$id" ] || return 0
  eval "$(xdotool getwindowgeometry --shell "$id")"
  click_in "$id" $((WIDTH * 53 / 420)) $((HEIGHT * 133 / 156))
}

# Closing each window in turn goes back along the road; closing the language window ends.
stop_editor() {
  for _ in $(seq 10); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
    xdotool key --clearmodifiers alt+F4 2>/dev/null
    for _ in $(seq 10); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
    # A question on the way out (save the text?): answer No.
    xdotool search --onlyvisible --name "^Confirmation$" >/dev/null 2>&1 && answer_no
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  fail "the editor did not end when its windows were closed"
}

# Outside the X session: installs the build tree into a fresh folder and runs the calling
# script again with --inside under Xvfb. Exit 77 when the X tools are missing.
run_in_x() {  # build folder, screenshot folder
  local build=$1 tool status
  shots=$2
  for tool in xvfb-run xdotool import xauth; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/setup.sh" >&2; exit 77; }
  done
  mkdir -p "$shots"
  tmp=$(mktemp -d "${TMPDIR:-/tmp}/tesmir-e2e.XXXXXX")
  trap 'rm -rf "$tmp"' EXIT
  mkdir -p "$tmp/session"
  cmake --install "$build" --prefix "$tmp/dist" >/dev/null || { echo "install failed" >&2; exit 1; }
  unset QT_QPA_PLATFORM
  xvfb-run -a -s '-screen 0 1280x800x24' "$0" --inside "$tmp/dist" "$shots" "$tmp/session"
  status=$?
  [ $status -eq 0 ] || cat "$tmp"/session/*.log >&2
  exit $status
}
