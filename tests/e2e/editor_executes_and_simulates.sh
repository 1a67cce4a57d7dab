#!/usr/bin/env bash
# A student's first run, under Xvfb with the installed programs: in the French editing window,
# type an algorithm that reads two numbers and adds the numbers between them, Execute, type the data in the executer's data
# window, open the data and results window and read the results there; then Simulate, open the
# step-by-step window and step three times. Screenshots of each window are left for review.
# Usage: editor_executes_and_simulates.sh BUILD_DIR SCREENSHOT_DIR [SESSION_DIR]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
[ "${1:-}" = "--inside" ] || enter_x "$@"
root=$2 shots=$3 work=$4

step="start the editor"
start_window_manager
start_editor run
road_to_editor 1 "^T  E  S  M  I  R   II  AFE .*2023$" "apprendre les structures de donn" \
  "^Editeur de texte pour T E S M I R - II \+$"
win=$window_id

step="type the algorithm"
eval "$(xdotool getwindowgeometry --shell "$win")"
click_in "$win" $((WIDTH / 2)) $((HEIGHT / 2))
type_lines <<'ALGORITHM'
SOIT
  A, B, I, S DES ENTIERS ;
DEBUT
  LIRE(A, B) ;
  S := 0 ;
  POUR I := A, B
    S := S + I
  FPOUR ;
  ECRIRE('Somme : ', S) ;
  ECRIRE('Produit : ', A * B)
FIN
ALGORITHM
shot 01_typed

step="execute"
xdotool key --clearmodifiers alt+x
data_window=
for datum in 2 5; do
  step="type the datum $datum"
  wait_data_window "saisie des donn"
  shot "02_data_input_$datum"
  xdotool type --delay 20 "$datum"
  xdotool key Return
done
step="the execution ends"
wait_file "$root/Qv_Tmp/f_erreur.txt" "^1 0"
wait_window "^Information$"
wait_focus "$window_id"
shot 03_after_execution
xdotool key Return  # the end message's Ok
wait_gone "^Ecran d'ex"

step="read the results in the data and results window"
grep -q "Somme :" "$root/Qv_Tmp/Resultats.vqd" || fail "no sum in Resultats.vqd"
wait_idle "$win"
press_for alt+n "^Données / Résultats$"
wait_focus "$window_id"
shot 04_TForm7_results
xdotool key --clearmodifiers alt+F4
wait_gone "^Données / Résultats$"

step="simulate"
# The execution's verdict is still there: the simulation writes its own.
rm -f "$root/Qv_Tmp/f_erreur.txt"
wait_focus "$win"
xdotool key --clearmodifiers alt+s
data_window=
for datum in 4 6; do
  step="type the datum $datum of the simulation"
  wait_data_window "saisie des donn"
  xdotool type --delay 20 "$datum"
  xdotool key Return
done
step="the simulation ends"
wait_file "$root/Qv_Tmp/f_erreur.txt" "^1 0"
wait_window "^Information$"
wait_focus "$window_id"
shot 05_after_simulation
xdotool key Return
wait_gone "^Ecran d'ex"
[ -s "$root/Qv_Tmp/simulation.vqd" ] || fail "no simulation.vqd"

step="replay three steps"
wait_idle "$win"
press_for alt+t "Environnement de Simulation$"
settle "$window_id"
shot 06_Tform6_start
for n in 1 2 3; do
  xdotool key F9
  shot_changed "07_Tform6_step_$n" "F9 showed no next step"
done
xdotool key --clearmodifiers alt+F4
wait_gone "Environnement de Simulation$"

step="the data and simulation window"
wait_focus "$win"
press_for alt+l "^Données / Résultats$"
wait_focus "$window_id"
shot 08_TForm7_simulation
xdotool key --clearmodifiers alt+F4
wait_gone "^Données / Résultats$"

step="close the editor"
stop_editor
echo "execution and simulation went through; screenshots in $shots"
