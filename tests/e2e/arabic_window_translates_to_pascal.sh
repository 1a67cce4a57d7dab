#!/usr/bin/env bash
# "Vers PASCAL" from the Arabic editing window, under Xvfb with the installed programs, as a
# student goes: Arabic at the start, type an algorithm with an action and a list, press
# "(PASCAL) نحو باسكال", confirm, give each Arabic name an English one in the renaming grid
# (click the cell, type), confirm, see the Pascal program in the target window and save it.
# The saved program compiles with fpc (when it is there) and writes the executer's results for
# the same algorithm. Screenshots of each stage are left for review (they are not checked).
# Usage: arabic_window_translates_to_pascal.sh BUILD_DIR SCREENSHOT_DIR [SESSION_DIR]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
[ "${1:-}" = "--inside" ] || enter_x "$@"
root=$2 shots=$3 work=$4

step="start the editor"
# An Arabic keyboard while the algorithm is typed: the letters are keys of their own, so
# xdotool does not map a spare key for each (the program may see a remapped key too late).
setxkbmap ara 2>/dev/null || echo "setxkbmap ara failed: keeping the server's keyboard" >&2
export QT_QPA_PLATFORM=xcb
start_editor pascal
# The language window stays open (case-blind titles: "^Tesmir" alone would match it too).
road_to_editor 2 "^Tesmir اا" "هياكل البيانات" "^تحرير الخوارزميات$"
win=$window_id

step="type an Arabic algorithm with an action and a list"
eval "$(xdotool getwindowgeometry --shell "$win")"
click_in "$win" $((WIDTH / 2)) $((HEIGHT / 2))
# Slower than in the Latin checks: each Arabic letter is a key xdotool maps on the fly.
type_lines 60 <<'ALGORITHM'
ليكن
  أعداد : قائمة من صحاح؛
  مجموع : صحيح؛
  جمع : إجراء؛
بداية
  إنشاء_قائمة(أعداد، [10، 20، 30])؛
  انفذ جمع(أعداد، مجموع)؛
  اكتب('المجموع = '، مجموع)
نهاية
إجراء جمع(ق، م)؛
ليكن ق : قائمة من صحاح؛ م : صحيح؛
بداية
  م := 0؛
  مادام ق <> عدم
    م := م + قيمة_خلية(ق)؛
    ق := تالي(ق)
  نهاية_مادام
نهاية
ALGORITHM
shot 01_arabic_algorithm

step="press Vers PASCAL"
# The button has no shortcut: click it, in the top bar that reads from the right (414 pixels
# from the right edge, 39 from the top of the maximised window).
eval "$(xdotool getwindowgeometry --shell "$win")"
open_with "^تأكيد$" click_in "$win" $((WIDTH - 414)) 39
wait_focus "$window_id"
shot 02_confirmation
xdotool key Return

step="the renaming grid"
wait_window "^إعادة تسمية المتغيرات$" 120
grid=$window_id
settle "$grid"
shot 03_renaming_grid_offered
# English names are typed on a Latin keyboard, as the student switches to one.
setxkbmap us 2>/dev/null
# The identifiers in the order they are declared: the main's, then the action's.
names=(numbers total add_up cells sum)
eval "$(xdotool getwindowgeometry --shell "$grid")"
# The grid window's events come in the order sent: the double click has opened the cell when
# the keys that follow reach it.
for i in "${!names[@]}"; do
  activate "$grid"
  # The "New Idf" column is the left one (right to left); rows of 30 pixels from 65 down;
  # a double click opens the cell.
  xdotool mousemove --window "$grid" $((WIDTH / 4)) $((80 + i * 30)) click --repeat 2 --delay 80 1
  xdotool key --clearmodifiers ctrl+a
  xdotool type --delay 40 "${names[$i]}"
  xdotool key --clearmodifiers Tab
done
shot 04_renaming_grid_filled

step="confirm the names"
# Tab left the last cell: Return reaches the default button "موافق".
activate "$grid"
xdotool key --clearmodifiers Return
wait_gone "^إعادة تسمية المتغيرات$"

step="the target program window"
wait_window "^تحويل نحو باسكال \(PASCAL\)$" 120
target=$window_id
activate "$target"
settle "$target"
shot 05_TForm4_pascal_program

step="save the Pascal program"
press_for ctrl+s "^حفظ الملف الهدف$"
settle "$window_id"
xdotool type --delay 10 "$work/total.pas"
xdotool key Return
wait_file "$work/total.pas" "My_program"
wait_gone "^حفظ الملف الهدف$"
shot 06_TForm4_saved

step="the names reached the program"
for name in "${names[@]}"; do
  grep -qw "$name" "$work/total.pas" || fail "'$name' is not in the Pascal program"
done
# Renamed outside quoted texts only: the text keeps the word the total's name was made from.
grep -q "ECRIRE('المجموع = ', total)" "$root/Qv_Tmp/F_A_X" ||
  fail "the renamed algorithm: $(cat "$root/Qv_Tmp/F_A_X")"

step="run the algorithm with the executer"
mkdir -p "$work/executer"
cp "$root/Qv_Tmp/F_A_X" "$work/executer/F_A_X"
(cd "$work/executer" &&
  "$root/Qv_executer/executer" "$work/executer/F_A_X" F F 2 Ar --console </dev/null \
    >executer.out 2>&1) || fail "the executer did not run the renamed algorithm"
head -n 1 "$work/executer/f_erreur.txt" | grep -q "^1 " ||
  fail "the executer's verdict: $(cat "$work/executer/f_erreur.txt")"
expected=$(tr -d '\r' <"$work/executer/Resultats.vqd")
echo "$expected" | grep -q "60" || fail "the executer wrote '$expected'"

if command -v fpc >/dev/null; then
  step="compile and run the saved program"
  (cd "$work" && fpc -ve -ototal total.pas >fpc.log 2>&1) ||
    { cat "$work/fpc.log" >&2; fail "the saved Pascal program does not compile"; }
  printed=$("$work/total" </dev/null 2>"$work/total.err" | tr -d '\r')
  [ "$printed" = "$expected" ] ||
    fail "the Pascal program wrote '$printed', the executer '$expected'"
fi

step="close the target window"
activate "$target"
xdotool key --clearmodifiers alt+F4
wait_gone "^تحويل نحو باسكال \(PASCAL\)$"
wait_focus "$win"
shot 07_back_to_arabic_window

step="close the editor"
# Each window closed in turn; the text is new, so the editor asks to save it: "لا" (No), at the
# right of the question window (right to left).
stop_editor "^تأكيد$" 365
echo "the Arabic algorithm went to Pascal and ran as in the executer; screenshots in $shots"
