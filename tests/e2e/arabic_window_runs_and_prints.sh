#!/usr/bin/env bash
# The installed editor under Xvfb in Arabic, as a student uses it: the language window, Arabic,
# the start and presentation screens, then the Arabic editing window, where it types an algorithm
# that reads a number and writes its double, runs it (the executer's data window answered with
# 21), reads 42 back from the results, and prints the text to a PDF file read back with
# pdftotext. Screenshots of each step are left for a reviewer (they are not checked).
# Usage: arabic_window_runs_and_prints.sh BUILD_DIR SCREENSHOT_DIR
set -uo pipefail

if [ "${1:-}" = "--inside" ]; then
  shift
  root=$1 shots=$2 work=$3
  fail() { echo "FAIL: $*" >&2; exit 1; }
  # In a sanitizer build the X libraries' own allocations at exit would turn each program's
  # exit code into a leak report; leaks are the unit tests' business, not this check's.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  command -v openbox >/dev/null && { openbox >/dev/null 2>&1 & sleep 1; }
  # An Arabic keyboard, as the student has: the letters are keys of their own, so xdotool does
  # not remap a spare key for each (the program may see a remapped key too late and lose it).
  setxkbmap ara 2>/dev/null || echo "setxkbmap ara failed: keeping the server's keyboard" >&2
  export QT_QPA_PLATFORM=xcb
  # The print dialog offers a PDF file in the home folder: the session's folder here.
  export HOME=$work

  wait_window() {  # title pattern
    local id
    id=$(timeout 60 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
    [ -n "$id" ] || fail "no window named '$1'"
    echo "$id"
  }
  shot() {  # file name; the window has had time to paint
    sleep 1
    import -window root "$shots/$1.png"
  }

  (cd "$work" && exec "$root/Qv_editeur/tesmir2_AFE") >"$work/editor-ar.log" 2>&1 &
  pid=$!
  wait_window "^TESMIR$" >/dev/null
  xdotool key Down Down Return
  wait_window "^Tesmir" >/dev/null
  xdotool key Return
  wait_window "هياكل البيانات" >/dev/null
  xdotool key Return
  win=$(wait_window "^تحرير الخوارزميات$")
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool mousemove --window "$win" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
  sleep 0.3
  # xdotool types a newline as Linefeed, which is not the Enter key: press Return instead.
  first=1
  while IFS= read -r line; do
    [ $first = 1 ] || xdotool key Return
    first=0
    xdotool type --delay 60 "$line"
  done <<'ALGORITHM'
ليكن
    عدد، ضعف : صحيح؛
بداية
    اقرأ(عدد)؛
    ضعف := عدد * 2؛
    اكتب('الضعف = '، ضعف)
نهاية
ALGORITHM
  sleep 0.5
  shot arabic_typed

  # Execute: the button's Arabic letter with Alt, as its caption "&ف" offers.
  xdotool key --clearmodifiers alt+Arabic_feh
  wait_window "^شاشة إدخال البيانات$" >/dev/null
  sleep 0.5
  xdotool type --delay 40 "21"
  shot arabic_data_window
  xdotool key Return
  screen=$(wait_window "^شاشة التشغيل$")
  shot arabic_running_screen
  # The run's own windows are closed as a student closes them, back to the editor.
  for _ in $(seq 20); do
    xdotool search --onlyvisible --name "^شاشة التشغيل$" >/dev/null 2>&1 || break
    xdotool key --clearmodifiers Return
    sleep 0.3
    xdotool search --onlyvisible --name "^شاشة التشغيل$" >/dev/null 2>&1 || break
    # Only when the screen took the focus: alt+F4 would otherwise close the editor.
    xdotool windowactivate --sync "$screen" 2>/dev/null &&
      xdotool key --clearmodifiers alt+F4
    sleep 0.5
  done
  results=$(cat "$root/Qv_Tmp/Resultats.vqd" 2>/dev/null)
  echo "$results" | grep -q "42" || fail "results hold '$results'"
  shot arabic_after_run

  # Data / Results, at the bottom right of the window (right to left), shows what was read and
  # written in the results window, in Arabic.
  xdotool windowactivate --sync "$win" 2>/dev/null
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool mousemove --window "$win" $((WIDTH - 43)) $((HEIGHT - 45)) click 1
  results_window=$(wait_window "^بيانات / نتائج$")
  shot arabic_results_window
  xdotool windowactivate --sync "$results_window" 2>/dev/null
  xdotool key --clearmodifiers alt+F4
  # Ctrl+P must reach the editor, not a results window still closing.
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name "^بيانات / نتائج$" >/dev/null 2>&1 || break
    sleep 0.2
  done

  # Print: the print dialog's own printer writes a PDF file into the home folder.
  # Ctrl+P again if the editor had not taken the focus back yet.
  for _ in 1 2 3; do
    xdotool windowactivate --sync "$win" 2>/dev/null
    xdotool key --clearmodifiers ctrl+p
    timeout 20 xdotool search --sync --onlyvisible --name "^Print" >/dev/null 2>&1 && break
  done
  wait_window "^Print" >/dev/null
  shot arabic_print_dialog
  xdotool key Return
  for _ in $(seq 50); do pdf=$(ls "$work"/*.pdf 2>/dev/null | head -n 1); [ -n "$pdf" ] && break; sleep 0.2; done
  [ -n "$pdf" ] || fail "no PDF printed"
  sleep 1
  # The PDF holds shaped glyphs (presentation forms) and direction marks: fold them back to
  # letters before looking for the words.
  printed=$(pdftotext "$pdf" - 2>/dev/null | python3 -c '
import sys, unicodedata
text = unicodedata.normalize("NFKC", sys.stdin.read())
print("".join(c for c in text if c not in "\u200e\u200f\u202a\u202b\u202c\u202d\u202e"))')
  for word in "ليكن" "اقرأ" "عدد" "ضعف" "الضعف" "نهاية"; do
    echo "$printed" | grep -q "$word" || { echo "$printed" >&2; fail "'$word' not in the PDF"; }
  done
  pdftoppm -png -r 60 -f 1 -l 1 "$pdf" "$shots/arabic_printed" 2>/dev/null

  # Close: the text is new, so the editor asks to save it; No ends it.
  for _ in $(seq 8); do
    kill -0 "$pid" 2>/dev/null || break
    xdotool key --clearmodifiers alt+F4
    sleep 0.5
    xdotool key --clearmodifiers Escape
    sleep 0.5
  done
  kill "$pid" 2>/dev/null
  echo "ran, read 42 and printed; screenshots in $shots"
  exit 0
fi

build=$1 shots=$2
for tool in xvfb-run xdotool import xauth pdftotext; do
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
[ $status -eq 0 ] || cat "$tmp"/session/editor-*.log >&2
exit $status
