# Helpers shared by the end-to-end scripts that drive the installed editor under Xvfb, and the X
# session they run in; sourced by each script. Under ctest the checks share one installed tree
# and one display with openbox, which session.sh starts as the fixture's setup and stops as its
# cleanup; a script run alone (or scripts/make_screenshots.sh) installs and starts its own.
# Inside, the caller sets root (install tree), shots (screenshot folder) and work (scratch
# folder), and may set step (what is being done, named on a failure).
step=${step:-start}
shot_jobs=()
# Inside, the pictures still being written are waited for at the end.
[ "${1:-}" != "--inside" ] || trap wait_shots EXIT
# In a sanitizer build the X libraries' own allocations at exit would turn each program's exit
# code into a leak report; leaks are the unit tests' business, not these checks'.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# ---------------------------------------------------------------------------------------------
# The session: one X server and window manager, one installed tree.

missing_x_tool() {  # [more tools]: prints the first one this machine lacks
  local tool
  for tool in Xvfb xauth xdotool import openbox "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool"; return 0; }
  done
  return 1
}

# Every tenth of a second until the command succeeds; false once the seconds have gone.
poll() {  # seconds, command...
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

not() { ! "$@"; }

# Folders by name, files by type, size, mode and time, the path last.
list_tree() {  # tree
  (cd "$1" && find . -type d -printf 'd - - - %p\n' -o -printf '%y %s %m %T@ %p\n') |
    LC_ALL=C sort -k5
}

install_tree() {  # build folder, session folder: the tree and what it holds when installed
  cmake --install "$1" --prefix "$2/tree" >"$2/install.log" 2>&1 || return 1
  list_tree "$2/tree" >"$2/tree.list"
}

# The shared tree back as installed: what the runs wrote goes (Qv_Tmp's files, options.txt,
# Dernier_fichier.txt...), and an installed file changed or removed is installed again.
reset_tree() {  # session folder
  local session=$1 tree=$1/tree
  list_tree "$tree" >"$session/tree.now"
  cmp -s "$session/tree.list" "$session/tree.now" && return 0
  # Paths found now but not at the install, deepest first.
  LC_ALL=C comm -13 <(cut -d' ' -f5- "$session/tree.list" | LC_ALL=C sort) \
    <(cut -d' ' -f5- "$session/tree.now" | LC_ALL=C sort) | LC_ALL=C sort -r |
    while IFS= read -r path; do rm -rf "${tree:?}/$path"; done
  list_tree "$tree" >"$session/tree.now"
  cmp -s "$session/tree.list" "$session/tree.now" && return 0
  echo "the shared tree's installed files changed: installing them again" >&2
  install_tree "$x_build" "$session"
}

kill_tree() {  # pid: the process and those it started, these first
  local child
  for child in $(ps -o pid= --ppid "$1" 2>/dev/null); do
    kill_tree "$child"
  done
  kill "$1" 2>/dev/null
}

alive() {  # pid, text its command line holds
  tr '\0' ' ' 2>/dev/null <"/proc/$1/cmdline" | grep -qF -- "$2"
}

# Xvfb on the first free display (-displayfd tells which once it listens), with a cookie of its
# own, then openbox; x.env in the folder tells the checks how to join.
start_x() {  # session folder
  local dir=$1 cookie fd server wm number
  cookie=$(mcookie)
  rm -f "$dir/Xauthority" "$dir/display" "$dir/openbox.ready"
  : >"$dir/Xauthority"
  xauth -q -f "$dir/Xauthority" add :0 . "$cookie" || return 1
  exec {fd}>"$dir/display"
  Xvfb -displayfd "$fd" -auth "$dir/Xauthority" -screen 0 1280x800x24 -nolisten tcp \
    -noreset >"$dir/xvfb.log" 2>&1 </dev/null &
  server=$!
  exec {fd}>&-
  printf 'x_server=%s\n' "$server" >"$dir/x.env"
  poll 60 grep -q '[0-9]' "$dir/display" ||
    { echo "Xvfb did not start:" >&2; cat "$dir/xvfb.log" >&2; return 1; }
  number=$(tr -dc '0-9' <"$dir/display")
  xauth -q -f "$dir/Xauthority" add ":$number" . "$cookie" || return 1
  DISPLAY=:$number XAUTHORITY=$dir/Xauthority \
    openbox --startup "touch '$dir/openbox.ready'" >"$dir/openbox.log" 2>&1 </dev/null &
  wm=$!
  printf 'x_wm=%s\nx_display=:%s\nx_authority=%s\n' "$wm" "$number" "$dir/Xauthority" \
    >>"$dir/x.env"
  poll 60 test -e "$dir/openbox.ready" ||
    { echo "openbox did not start:" >&2; cat "$dir/openbox.log" >&2; return 1; }
}

stop_x() {  # session folder: ends what start_x started there
  local dir=$1 x_server= x_wm= pid
  [ -f "$dir/x.env" ] || return 0
  source "$dir/x.env"
  for pid in $x_wm $x_server; do
    alive "$pid" "$dir" && kill "$pid" 2>/dev/null
  done
  for pid in $x_wm $x_server; do
    poll 10 not alive "$pid" "$dir" || kill -9 "$pid" 2>/dev/null
  done
  rm -f "$dir/x.env"
}

# The shared session from a check: its display, and its tree as installed. A window still open
# from a check before would stand in this one's way.
join_x() {  # session folder
  local x_server= x_wm= x_display= x_authority=
  [ -f "$1/x.env" ] || { echo "no X session in $1: run the e2e checks through ctest" >&2; return 1; }
  source "$1/x.env"
  alive "$x_server" "$1" || { echo "the session's Xvfb has ended" >&2; return 1; }
  export DISPLAY=$x_display XAUTHORITY=$x_authority
  if ! poll 20 not title_shown .; then
    echo "windows left on the display by an earlier check:" >&2
    xdotool search --onlyvisible --name . | while read -r id; do
      echo "  $(xdotool getwindowname "$id" 2>/dev/null)" >&2
    done
    return 1
  fi
  # The pointer where a new server has it, the keyboard as it starts (each check sets its own).
  setxkbmap us 2>/dev/null
  xdotool mousemove 640 400
  x_build=$(cat "$1/build")
  reset_tree "$1"
}

# Runs the calling script again with --inside on the display, with a home of its own; on a
# failure, shows its logs. Programs it left running are ended.
run_inside() {  # install tree, screenshot folder, scratch folder
  local status pid
  mkdir -p "$3/home"
  HOME=$3/home XDG_CONFIG_HOME=$3/home/.config QT_QPA_PLATFORM=xcb \
    "$0" --inside "$1" "$2" "$3"
  status=$?
  [ -f "$3/pids" ] && while read -r pid; do
    alive "$pid" "$1" && kill_tree "$pid"
  done <"$3/pids"
  [ $status -eq 0 ] || cat "$3"/*.log >&2 2>/dev/null
  return $status
}

# The display: the shared session's when one is named (its tree reset as installed), else an X
# session of its own started in the folder (stop_x ends it).
use_display() {  # session folder or "", folder
  if [ -n "$1" ]; then
    join_x "$1"
    return
  fi
  start_x "$2" || return 1
  source "$2/x.env"
  export DISPLAY=$x_display XAUTHORITY=$x_authority
}

# Outside: the shared session's tree and display when a session is named, else the build tree
# installed into a fresh folder and an X session of its own; then the calling script again with
# --inside. Exit 77 when the X tools are missing.
enter_x() {  # build folder, screenshot folder, [session folder]
  local build=$1 session=${3:-} tool
  shots=$2
  tool=$(missing_x_tool) && { echo "missing $tool: run scripts/setup.sh" >&2; exit 77; }
  mkdir -p "$shots"
  tmp=$(mktemp -d "${session:-${TMPDIR:-/tmp}}/tesmir-e2e.XXXXXX")
  trap 'stop_x "$tmp"; rm -rf "$tmp"' EXIT
  if [ -n "$session" ]; then
    root=$session/tree
  else
    install_tree "$build" "$tmp" ||
      { cat "$tmp/install.log" >&2; echo "install failed" >&2; exit 1; }
    root=$tmp/tree
  fi
  use_display "$session" "$tmp" || exit 1
  mkdir -p "$tmp/session"
  run_inside "$root" "$shots" "$tmp/session"
  exit $?
}

run_in_x() {  # build folder, screenshot folder: a session of its own
  enter_x "$1" "$2"
}

# ---------------------------------------------------------------------------------------------
# Inside: driving the windows.

fail() {
  echo "FAIL at step '$step': $*" >&2
  echo "visible windows:" >&2
  xdotool search --onlyvisible --name . 2>/dev/null | while read -r id; do
    echo "  $(xdotool getwindowname "$id" 2>/dev/null)" >&2
  done
  import -window root "$shots/FAILED_${step// /_}.png" 2>/dev/null
  exit 1
}

# The keyboard a French-speaking student has: "é" is then a key of its own (xdotool would
# otherwise remap a spare key for it, which the program may see too late). The session has
# started openbox already.
start_window_manager() {
  setxkbmap fr 2>/dev/null || echo "setxkbmap fr failed: keeping the server's keyboard" >&2
  export QT_QPA_PLATFORM=xcb
}

# Its pid is kept: after a failure, the editor and what it started are ended.
start_editor() {  # log name; from the scratch folder, without argument
  (cd "$work" && exec "$root/Qv_editeur/tesmir2_AFE") >"$work/editor-$1.log" 2>&1 &
  pid=$!
  echo "$pid" >>"$work/pids"
}

find_window() {  # title pattern: the first visible window so named, in window_id
  window_id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
  [ -n "$window_id" ]
}

# Title pattern [seconds]: waits for a visible window so named; its id is left in window_id.
wait_window() {
  poll "${2:-60}" find_window "$1" || fail "no window named '$1'"
}

is_shown() {  # window id
  xdotool search --onlyvisible --name '' 2>/dev/null | grep -qx -- "$1"
}

title_shown() {  # title pattern
  xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}

wait_gone() {  # title pattern: until no visible window has it
  poll 60 not title_shown "$1" || fail "the window '$1' did not close"
}

wait_closed() {  # window id: until that window is no longer shown
  poll 60 not is_shown "$1" || fail "the window '$(xdotool getwindowname "$1")' did not close"
}

has_focus() {  # window id
  [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]
}

# Keys go to the window with the keyboard focus: a window just shown gets it from openbox.
wait_focus() {  # window id
  poll 30 has_focus "$1" || fail "the window '$(xdotool getwindowname "$1")' has not the focus"
}

file_holds() {  # path [grep pattern]
  [ -s "$1" ] && { [ -z "${2:-}" ] || grep -q -- "$2" "$1"; }
}

# The focus as a click on the window's title gives it (openbox may leave it to another window).
activate() {  # window id
  has_focus "$1" || timeout 10 xdotool windowactivate --sync "$1" >/dev/null 2>&1
  wait_focus "$1"
}

wait_file() {  # path [grep pattern]: until the file exists (and holds the pattern)
  poll 60 file_holds "$@" || fail "no file $1${2:+ holding '$2'}"
}

# The editor runs the executer, the indenter and the translators as its children and takes no
# input until they end.
runs_nothing() {
  [ -z "$(ps -o pid= --ppid "$pid" 2>/dev/null)" ]
}

wait_idle() {  # [window id]: the editor's program has ended and the window has the focus back
  poll 60 runs_nothing || fail "a program started by the editor did not end"
  [ -z "${1:-}" ] || wait_focus "$1"
}

# A capture of the screen now differs from the one in the file by a blinking text caret and a
# tick of the editing window's clock at most (600 pixels of 3 bytes; a window not painted yet
# differs by thousands); it then replaces it. On a busy machine a capture can take a second,
# so two in the same second of the clock cannot be waited for.
same_capture() {  # file
  import -window root "$work/capture-now.ppm" 2>/dev/null || return 1
  local bytes
  bytes=$(cmp -l "$1" "$work/capture-now.ppm" 2>/dev/null | head -n 1801 | wc -l)
  mv "$work/capture-now.ppm" "$1"
  [ "$bytes" -le 1800 ]
}

# Two successive captures of the screen the same (but for a caret and the clock): the windows
# have painted what they show.
still_screen() {  # capture file left
  import -window root "$1" 2>/dev/null
  poll 60 same_capture "$1" || echo "the screen did not hold still; captured as it was" >&2
}

# Once the screen holds still; the picture is written as a PNG file while the check goes on.
shot() {  # file name
  still_screen "$work/capture.ppm"
  cp "$work/capture.ppm" "$work/last-shot.ppm"
  mv "$work/capture.ppm" "$work/shot-$1.ppm"
  { convert "$work/shot-$1.ppm" "$shots/$1.png" && rm -f "$work/shot-$1.ppm"; } &
  shot_jobs+=($!)
}

wait_shots() {
  [ ${#shot_jobs[@]} -eq 0 ] || wait "${shot_jobs[@]}"
  shot_jobs=()
}

differs_from_last_shot() {  # by more than a caret
  import -window root "$work/capture.ppm" 2>/dev/null &&
    [ "$(cmp -l "$work/capture.ppm" "$work/last-shot.ppm" | head -n 121 | wc -l)" -gt 120 ]
}

# The screen as it is now, for shot_changed to compare with.
mark_screen() {
  still_screen "$work/last-shot.ppm"
}

# The picture after a key whose only sign is on the screen (a step of the simulation).
shot_changed() {  # file name, what changed (for a failure)
  poll 30 differs_from_last_shot || fail "the screen did not change: $2"
  shot "$1"
}

same_geometry() {  # window id: its place and size are those of the last look
  local now
  now=$(xdotool getwindowgeometry "$1" 2>/dev/null) || return 1
  [ "$now" = "${last_geometry:-}" ] && return 0
  last_geometry=$now
  false
}

# A window just shown, ready for clicks and keys: shown, with the focus, its size settled (a
# maximised window is first shown at its own size) and painted.
settle() {  # window id
  last_geometry=
  poll 30 same_geometry "$1" || fail "the window '$(xdotool getwindowname "$1")' keeps moving"
  wait_focus "$1"
  still_screen "$work/settled.ppm"
}

new_data_window() {  # title pattern
  find_window "$1" && [ "$window_id" != "${data_window:-}" ]
}

# The executer's data window for the next entry: each entry opens a window of its own, so this
# is one other than the last entry's (empty data_window before a run), with the focus. Its id is
# left in data_window.
wait_data_window() {  # title pattern
  poll 60 new_data_window "$1" || fail "no data window named '$1' for the next entry"
  data_window=$window_id
  wait_focus "$data_window"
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

# Into a window that has the focus: the keys that follow then reach it after the click.
click_in() {  # window id, x, y (inside the window)
  wait_focus "$1"
  xdotool mousemove --window "$1" "$2" "$3" click 1
}

# A key or click meant to open a window, again if the window does not come: what reaches the
# editor while it still ends a program of its own is lost. The window's id is left in window_id.
open_with() {  # title pattern, command...
  local try
  for try in 1 2 3; do
    [ "$try" = 1 ] || echo "no window named '$1' yet: again ($*)" >&2
    "${@:2}"
    poll 20 find_window "$1" && return 0
  done
  fail "no window named '$1' after: ${*:2}"
}

press_for() {  # keys, title pattern
  open_with "$2" xdotool key --clearmodifiers $1
}

# The language window, the start screen and the presentation screen, then the editing window
# (its id in window_id), ready for keys.
road_to_editor() {  # arrow presses from English, start screen, presentation, editing window
  wait_window "^TESMIR$"
  wait_focus "$window_id"
  for _ in $(seq "$1"); do xdotool key Down; done
  xdotool key Return
  wait_window "$2"
  wait_focus "$window_id"
  xdotool key Return
  wait_window "$3"
  wait_focus "$window_id"
  xdotool key Return
  wait_window "$4"
  settle "$window_id"
}

# Clicks "No" in the message window (its buttons have no shortcut keys): bottom left in the
# Latin windows; the Arabic ones read right to left.
answer_no() {  # [title pattern, left edge of No in 420ths of the width]
  local id
  id=$(xdotool search --onlyvisible --name "${1:-^Confirmation$}" | head -n 1)
  [ -n "$id" ] || return 0
  eval "$(xdotool getwindowgeometry --shell "$id")"
  click_in "$id" $((WIDTH * ${2:-53} / 420)) $((HEIGHT * 133 / 156))
}

closed_one() {  # window id, question title pattern: the editor ended, the window went or asks
  ! kill -0 "$pid" 2>/dev/null || ! is_shown "$1" || title_shown "$2"
}

# Closing each window in turn goes back along the road; closing the language window ends. A
# question on the way out (save the text?) is answered No.
stop_editor() {  # [question title pattern, place of No as for answer_no]
  local question=${1:-^Confirmation$} id
  for _ in $(seq 12); do
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
    if title_shown "$question"; then
      find_window "$question"
      id=$window_id
      answer_no "$question" "${2:-53}"
    else
      id=$(xdotool getwindowfocus 2>/dev/null)
      # Only a window of the editor's: alt+F4 elsewhere would close something else.
      if ! xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qx -- "$id"; then
        id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | tail -n 1)
        [ -n "$id" ] && timeout 10 xdotool windowactivate --sync "$id" 2>/dev/null
      fi
      [ -n "$id" ] && xdotool key --clearmodifiers alt+F4
    fi
    poll 30 closed_one "$id" "$question"
  done
  kill_tree "$pid"
  wait "$pid" 2>/dev/null
  fail "the editor did not end when its windows were closed"
}
