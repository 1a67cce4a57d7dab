#!/usr/bin/env bash
# The installed editor under Xvfb in Arabic, as a student uses it: the language window, Arabic,
# the start and presentation screens, then the Arabic editing window, where it types an algorithm
# that reads a number and writes its double, runs it (the executer's data window answered with
# 21), reads 42 back from the results, and prints the text to a PDF file read back with
# pdftotext. Screenshots of each step are left for a reviewer (they are not checked).
# Usage: arabic_window_runs_and_prints.sh BUILD_DIR SCREENSHOT_DIR [SESSION_DIR]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
if [ "${1:-}" != "--inside" ]; then
  command -v pdftotext >/dev/null || { echo "missing pdftotext: run scripts/setup.sh" >&2; exit 77; }
  enter_x "$@"
fi
root=$2 shots=$3 work=$4

step="start the editor"
# An Arabic keyboard, as the student has: the letters are keys of their own, so xdotool does
# not remap a spare key for each (the program may see a remapped key too late and lose it).
setxkbmap ara 2>/dev/null || echo "setxkbmap ara failed: keeping the server's keyboard" >&2
export QT_QPA_PLATFORM=xcb
# The print dialog offers a PDF file in the home folder: the session's folder here.
export HOME=$work
start_editor ar
# The language window stays open (case-blind titles: "^Tesmir" alone would match it too).
road_to_editor 2 "^Tesmir اا" "هياكل البيانات" "^تحرير الخوارزميات$"
win=$window_id

step="type the algorithm"
eval "$(xdotool getwindowgeometry --shell "$win")"
click_in "$win" $((WIDTH / 2)) $((HEIGHT / 2))
type_lines 60 <<'ALGORITHM'
ليكن
    عدد، ضعف : صحيح؛
بداية
    اقرأ(عدد)؛
    ضعف := عدد * 2؛
    اكتب('الضعف = '، ضعف)
نهاية
ALGORITHM
shot arabic_typed

step="run with the datum 21"
# Execute: the button's Arabic letter with Alt, as its caption "&ف" offers.
xdotool key --clearmodifiers alt+Arabic_feh
data_window=
wait_data_window "^شاشة إدخال البيانات$"
mark_screen
xdotool type --delay 40 "21"
shot_changed arabic_data_window "the datum typed does not show"
xdotool key Return
step="the end of the run"
# The end message over the execution screen, which closes with it.
wait_window "^معلومات$"
wait_focus "$window_id"
shot arabic_running_screen
xdotool key Return
wait_gone "^شاشة التشغيل$"
results=$(cat "$root/Qv_Tmp/Resultats.vqd" 2>/dev/null)
echo "$results" | grep -q "42" || fail "results hold '$results'"
wait_idle "$win"
shot arabic_after_run

step="the results window"
# Data / Results, at the bottom right of the window (right to left), shows what was read and
# written in the results window, in Arabic.
eval "$(xdotool getwindowgeometry --shell "$win")"
open_with "^بيانات / نتائج$" xdotool mousemove --window "$win" $((WIDTH - 43)) $((HEIGHT - 45)) click 1
results_window=$window_id
settle "$results_window"
shot arabic_results_window
xdotool key --clearmodifiers alt+F4
# Ctrl+P must reach the editor, not a results window still closing.
wait_closed "$results_window"
wait_focus "$win"

step="print"
# The shortcut's Latin letter from a Latin keyboard, as the student switches to one: on the
# Arabic one xdotool would map a spare key for "p", which the editor may see too late and lose.
setxkbmap us 2>/dev/null
# The print dialog's own printer writes a PDF file into the home folder.
press_for ctrl+p "^Print"
settle "$window_id"
shot arabic_print_dialog
xdotool key Return
wait_gone "^Print"
poll 30 compgen -G "$work/*.pdf" >/dev/null || fail "no PDF printed"
pdf=$(compgen -G "$work/*.pdf" | head -n 1)
# The file is there from its first page on; its end marker comes last.
wait_file "$pdf" '%%EOF'
step="read the PDF back"
# The PDF holds shaped glyphs (presentation forms) and direction marks: fold them back to
# letters before looking for the words.
pdftotext "$pdf" "$work/printed.txt" 2>/dev/null || fail "the PDF cannot be read"
printed=$(python3 -c '
import sys, unicodedata
text = unicodedata.normalize("NFKC", open(sys.argv[1], encoding="utf-8").read())
print("".join(c for c in text if c not in "\u200e\u200f\u202a\u202b\u202c\u202d\u202e"))' \
  "$work/printed.txt")
for word in "ليكن" "اقرأ" "عدد" "ضعف" "الضعف" "نهاية"; do
  echo "$printed" | grep -q "$word" || { echo "$printed" >&2; fail "'$word' not in the PDF"; }
done
pdftoppm -png -r 60 -f 1 -l 1 "$pdf" "$shots/arabic_printed" 2>/dev/null

step="close"
# The text is new, so the editor asks to save it: "لا" (No), at the right of the question
# window (right to left).
stop_editor "^تأكيد$" 365
echo "ran, read 42 and printed; screenshots in $shots"
