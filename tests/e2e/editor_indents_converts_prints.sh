#!/usr/bin/env bash
# The outside tools from the French editing window, under Xvfb with the installed programs:
# type a badly indented algorithm, Indent it and compare the saved text with the indenter's
# layout; Convert it to Arabic, and print the Arabic text to a PDF file, read back with
# pdftotext. Screenshots of each window are left for review.
# Usage: editor_indents_converts_prints.sh BUILD_DIR SCREENSHOT_DIR [SESSION_DIR]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
[ "${1:-}" = "--inside" ] || enter_x "$@"
root=$2 shots=$3 work=$4

step="start the editor"
start_window_manager
start_editor tools
road_to_editor 1 "^T  E  S  M  I  R   II  AFE .*2023$" "apprendre les structures de donn" \
  "^Editeur de texte pour T E S M I R - II \+$"
win=$window_id

step="type a badly indented algorithm"
eval "$(xdotool getwindowgeometry --shell "$win")"
click_in "$win" $((WIDTH / 2)) $((HEIGHT / 2))
type_lines <<'ALGORITHM'
SOIT N, I, F DES ENTIERS ;
DEBUT
N := 5 ; F := 1 ;
POUR I := 2, N
F := F * I
       FPOUR ;
  SI F > 100
ECRIRE('Grand : ', F)
SINON
        ECRIRE('Petit : ', F)
FSI
FIN
ALGORITHM
shot 01_badly_indented

step="indent"
xdotool key --clearmodifiers alt+i
wait_window "^Confirmation$"
wait_focus "$window_id"
shot 02_indent_question
xdotool key Return
wait_gone "^Confirmation$"
# The indenter runs, then the editor shows its layout.
wait_idle "$win"
shot 03_indented

step="save the indented text"
press_for ctrl+s "Save"
settle "$window_id"
xdotool type --delay 10 "$work/factorielle.alg"
xdotool key Return
wait_file "$work/factorielle.alg"
wait_gone "Save"
expected=$(printf '%s\r\n' 'SOIT' '    N, I, F DES ENTIERS;' 'DEBUT' '    N := 5;' '    F := 1;' \
  '    POUR I := 2, N' '        F := F * I' '    FPOUR;' '    SI F > 100' \
  "        ECRIRE('Grand : ', F)" '    SINON' "        ECRIRE('Petit : ', F)" '    FSI' 'FIN' |
  od -An -tx1)
[ "$(od -An -tx1 <"$work/factorielle.alg")" = "$expected" ] ||
  { cat -A "$work/factorielle.alg" >&2; fail "the indented text differs from the layout rules"; }

step="convert to Arabic"
wait_focus "$win"
click_in "$win" 686 42  # the conversion button, right of "Générale"
wait_window "^Confirmation$"
wait_focus "$window_id"
xdotool key Return
wait_window "^Choix du langage$"
choice=$window_id
settle "$choice"
shot 04_language_choice
eval "$(xdotool getwindowgeometry --shell "$choice")"
click_in "$choice" 30 $((HEIGHT * 90 / 180))  # "Arabe", the second choice
xdotool key Return
step="the conversion window"
wait_window "^Conversion vers un autre langage$"
conversion=$window_id
settle "$conversion"
shot 05_TForm_conversion_arabic

step="print the Arabic text"
press_for ctrl+p "^Print"
settle "$window_id"
shot 06_print_dialog
# No printer is set up: printing goes to a PDF file, named in "Output &file".
xdotool key --clearmodifiers alt+f
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 10 "$work/arabe.pdf"
xdotool key Return
wait_gone "^Print"
# The file is there from its first page on; its end marker comes last.
wait_file "$work/arabe.pdf" '%%EOF'
step="read the PDF back"
pdftotext "$work/arabe.pdf" "$work/arabe.txt" 2>/dev/null || fail "the PDF cannot be read"
pdftoppm -png -r 50 -f 1 -l 1 "$work/arabe.pdf" "$shots/07_printed" 2>/dev/null
# pdftotext gives Arabic letters in their contextual forms: fold them back before comparing.
python3 - "$work/arabe.txt" <<'CHECK' || fail "the PDF does not hold the Arabic algorithm"
import sys, unicodedata
text = unicodedata.normalize("NFKC", open(sys.argv[1], encoding="utf-8").read())
text = "".join(c for c in text if unicodedata.category(c) != "Cf")
for word in ("بداية", "نهاية", "اكتب", "Grand", "Petit", "100"):
    if word not in text:
        sys.exit(f"missing {word!r} in:\n{text}")
CHECK

step="close the conversion window"
wait_focus "$conversion"
xdotool key --clearmodifiers alt+F4
wait_window "^Confirmation$"
wait_focus "$window_id"
shot 08_closing_question
answer_no
wait_gone "^Conversion vers un autre langage$"
step="close the editor"
stop_editor
echo "indent, conversion and printing went through; screenshots in $shots"
