#!/usr/bin/env bash
# The installed editor under Xvfb, started from another folder, as a person would: the language
# window, French, the start and presentation screens, then the editing window, where it types a
# short algorithm, saves it with Ctrl+S through the save dialog and compares the saved bytes
# (UTF-8, CR LF). English and Arabic go the same road. Screenshots of every window reached in
# each language are left in the screenshots folder for a reviewer (they are not checked).
# Usage: editor_saves_with_ctrl_s.sh BUILD_DIR SCREENSHOT_DIR [SESSION_DIR]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
[ "${1:-}" = "--inside" ] || enter_x "$@"
root=$2 shots=$3 work=$4

step="the installed tree"
chemin=$(tr -d '\r\n' <"$root/Qv_editeur/Chemin.txt")
[ "$chemin" = "$root" ] || fail "Chemin.txt holds '$chemin'"
grep -qx "Path=$root/Qv_editeur" "$root/Qv_editeur/Tesmir.desktop" ||
  fail "launcher has no Path= to the editor's folder"
start_window_manager

# Language window (moves: arrow presses from English), start screen, presentation screen.
road() {  # suffix, moves, start screen title, presentation title
  wait_window "^TESMIR$"
  wait_focus "$window_id"
  shot "TForm_langage_$1"
  for _ in $(seq "$2"); do xdotool key Down; done
  xdotool key Return
  wait_window "$3"
  wait_focus "$window_id"
  shot "Tform1_$1"
  xdotool key Return
  wait_window "$4"
  wait_focus "$window_id"
  shot "Tform600_$1"
  xdotool key Return
}
# A small dialog of the editing window: its picture, then Escape.
dialog_shot() {  # keys, title pattern, file name
  xdotool key --clearmodifiers "$1"
  wait_window "$2"
  local dialog=$window_id
  wait_focus "$dialog"
  shot "$3"
  xdotool key Escape
  wait_closed "$dialog"
  wait_focus "$win"
}

step="French: type"
start_editor fr
road fr 1 "^T  E  S  M  I  R   II  AFE .*2023$" "apprendre les structures de donn"
wait_window "^Editeur de texte pour T E S M I R - II \+$"
win=$window_id
settle "$win"
eval "$(xdotool getwindowgeometry --shell "$win")"
click_in "$win" $((WIDTH / 2)) $((HEIGHT / 2))
type_lines 25 <<'ALGORITHM'
SOIT
  X UN ENTIER ;
DEBUT
  X := 7 ;
  ECRIRE('Résultat : ', X)
FIN
ALGORITHM
shot TForm105_fr

step="French: save with Ctrl+S"
xdotool key --clearmodifiers ctrl+s
wait_window "Save"
settle "$window_id"
xdotool type --delay 10 "$work/essai.alg"
xdotool key Return
wait_file "$work/essai.alg"
# The last-file record is written once the text is saved.
wait_file "$root/Qv_Tmp/Dernier_fichier.txt"
wait_gone "Save"
wait_focus "$win"
shot TForm105_fr_saved
expected=$(printf 'SOIT\r\n  X UN ENTIER ;\r\nDEBUT\r\n  X := 7 ;\r\n  ECRIRE(\x27R\xc3\xa9sultat : \x27, X)\r\nFIN\r\n' | od -An -tx1)
actual=$(od -An -tx1 <"$work/essai.alg")
[ "$expected" = "$actual" ] || { od -c "$work/essai.alg" >&2; fail "saved bytes differ"; }
recorded=$(tr -d '\r\n' <"$root/Qv_Tmp/Dernier_fichier.txt")
[ "$recorded" = "$work/essai.alg" ] || fail "last-file record holds '$recorded'"
step="French: the small dialogs"
dialog_shot ctrl+f "^Recherche de textes$" TForm_recherche_fr
dialog_shot ctrl+l "Aller.*la ligne$" TAllerLigneDlg_fr
step="French: close"
stop_editor

# English: Enter on the language window's default choice; the same windows in English.
step="English"
start_editor en
road en 0 "^T  E  S  M  I  R   II  AFE .*2023$" "^Learning data structures via the Ormel language$"
wait_window "^Text Editor for T E S M I R - II AFE$"
win=$window_id
settle "$win"
shot TForm105_en
dialog_shot ctrl+f "^Text searching$" TForm_recherche_en
dialog_shot ctrl+l "^Go to a given line$" TAllerLigneDlg_en
step="English: close"
stop_editor
[ -f "$root/Qv_editeur/options.txt" ] || fail "options.txt not written at closing"

# Arabic: the screens read right to left, up to the Arabic editing window.
step="Arabic"
start_editor ar
# The language window stays open (case-blind titles: "^Tesmir" alone would match it too).
road ar 2 "^Tesmir اا" "هياكل البيانات"
wait_window "^تحرير الخوارزميات$"
settle "$window_id"
shot TForm105_arabic_ar
step="Arabic: close"
stop_editor "^تأكيد$" 365
echo "saved bytes match; screenshots in $shots"
