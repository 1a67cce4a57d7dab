#!/usr/bin/env bash
# "Vers C" from the French editing window, under Xvfb with the installed programs: type an
# algorithm that builds a list, translate it, see the C program in the target program window
# and save it; the saved file compiles with gcc when gcc is there. Screenshots are left for
# review.
# Usage: editor_translates_to_c.sh BUILD_DIR SCREENSHOT_DIR [SESSION_DIR]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
[ "${1:-}" = "--inside" ] || enter_x "$@"
root=$2 shots=$3 work=$4

step="start the editor"
start_window_manager
start_editor c
road_to_editor 1 "^T  E  S  M  I  R   II  AFE .*2023$" "apprendre les structures de donn" \
  "^Editeur de texte pour T E S M I R - II \+$"
win=$window_id

step="type an algorithm with a list"
eval "$(xdotool getwindowgeometry --shell "$win")"
click_in "$win" $((WIDTH / 2)) $((HEIGHT / 2))
type_lines <<'ALGORITHM'
SOIT
  L UNE LISTE DE ENTIERS ;
  P UN POINTEUR VERS UNE LISTE DE ENTIERS ;
DEBUT
  CREER_LISTE(L, [3, 1, 4, 1, 5]) ;
  P := L ;
  TQ P <> NIL
    ECRIRE(VALEUR(P)) ;
    P := SUIVANT(P)
  FTQ
FIN
ALGORITHM
shot 01_list_algorithm

step="translate to C"
xdotool key --clearmodifiers alt+c
wait_window "^Confirmation$"
wait_focus "$window_id"
xdotool key Return
step="the target program window"
wait_window "^Conversion Ormel vers C$"
target=$window_id
settle "$target"
shot 02_TForm4_c_program

step="save the C program"
press_for ctrl+s "^Enregistrer le fichier cible$"
settle "$window_id"
xdotool type --delay 10 "$work/liste.c"
xdotool key Return
wait_file "$work/liste.c" "int main"
wait_gone "^Enregistrer le fichier cible$"
wait_focus "$target"
shot 03_TForm4_saved
if command -v gcc >/dev/null; then
  step="compile the saved program"
  gcc -std=c99 -o "$work/liste" "$work/liste.c" 2>"$work/gcc.log" ||
    { cat "$work/gcc.log" >&2; fail "the saved C program does not compile"; }
  [ "$("$work/liste" </dev/null 2>/dev/null | tr -d '\r ' | tr '\n' ' ')" = "3 1 4 1 5 " ] ||
    fail "the C program does not write the list"
fi

step="close the target window"
wait_focus "$target"
xdotool key --clearmodifiers alt+F4
wait_gone "^Conversion Ormel vers C$"
step="close the editor"
stop_editor
echo "translation to C went through; screenshots in $shots"
