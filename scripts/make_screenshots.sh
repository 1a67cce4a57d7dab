#!/usr/bin/env bash
# Takes the README's pictures of the main windows in French, English and Arabic: the installed
# editor under Xvfb, driven as a student would (an example opened, executed with its data,
# simulated and replayed step by step, converted to Arabic, translated to C).
# Usage: scripts/make_screenshots.sh [BUILD_DIR [OUT_DIR]]   (defaults: build, docs/screenshots)
set -uo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
source "$repo/tests/e2e/x_session.sh"

if [ "${1:-}" != "--inside" ]; then
  build=$(cd "${1:-$repo/build}" && pwd)
  out=${2:-$repo/docs/screenshots}
  mkdir -p "$out"
  run_in_x "$build" "$(cd "$out" && pwd)"
fi
root=$2 shots=$3 work=$4

# A window alone, without the desktop around it.
window_shot() {  # file name
  sleep 1
  import -window "$window_id" "$shots/$1.png"
}

# Runs the open example (alt+x executes, alt+s simulates) with the datum 28, ends the message.
run_example() {  # keys
  rm -f "$root/Qv_Tmp/f_erreur.txt"
  xdotool key --clearmodifiers "$1"
  wait_window "$data_window"
  [ "$1" = alt+x ] && shot "executer_$lang"
  xdotool type --delay 20 28
  xdotool key Return
  wait_file "$root/Qv_Tmp/f_erreur.txt" "^1 0"
  sleep 1
  xdotool key Return  # the end message
  wait_gone "$screen_window"
  sleep 0.5
}

latin_road() {  # fr|en
  lang=$1
  local moves presentation editing example
  if [ "$lang" = fr ]; then
    moves=1 presentation="apprendre les structures de donn" example=French/Boucles_conditions.alg
    editing="^Editeur de texte pour T E S M I R - II \+$" results="^Données / Résultats$"
    simulation="Environnement de Simulation$" data_window="saisie des donn"
    screen_window="^Ecran d'ex" target="^Conversion Ormel vers C$"
  else
    moves=0 presentation="^Learning data structures via the Ormel language$"
    example=English/Loops_conditions.alg editing="^Text Editor for T E S M I R - II AFE$"
    results="^Data / Results$" simulation="Simulation environment$" data_window="^Data input$"
    screen_window="^Execution screen$|^Ecran d'ex" target="^Conversion Ormel to C$"
  fi
  step="$lang: start"
  start_editor "$lang"
  wait_window "^TESMIR$"
  [ "$lang" = fr ] && window_shot language_window
  for _ in $(seq "$moves"); do xdotool key Down; done
  xdotool key Return
  wait_window "^T  E  S  M  I  R   II  AFE .*2023$"
  xdotool key Return
  wait_window "$presentation"
  window_shot "presentation_$lang"
  xdotool key Return
  wait_window "$editing"
  local win=$window_id

  step="$lang: open an example"
  xdotool key --clearmodifiers ctrl+o
  wait_window "^Open"
  sleep 0.5
  xdotool type --delay 10 "$root/Qv_exemples/$example"
  xdotool key Return
  wait_gone "^Open"
  window_id=$win
  window_shot "editor_$lang"

  step="$lang: execute"
  run_example alt+x
  step="$lang: the results window"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  click_in "$win" 70 $((HEIGHT - 44))  # the data / results button, bottom left
  wait_window "$results"
  window_shot "results_$lang"
  xdotool key --clearmodifiers alt+F4
  wait_gone "$results"

  step="$lang: simulate and replay"
  run_example alt+s
  xdotool key --clearmodifiers alt+t
  wait_window "$simulation"
  for _ in 1 2 3 4 5; do xdotool key F9; sleep 0.3; done
  window_shot "step_by_step_$lang"
  xdotool key --clearmodifiers alt+F4
  wait_gone "$simulation"

  step="$lang: translate to C"
  click_in "$win" 446 42  # "Vers C" / "To C" in the top bar
  wait_window "^Confirmation$"
  xdotool key Return
  wait_window "$target"
  window_shot "target_c_$lang"
  xdotool key --clearmodifiers alt+F4
  sleep 0.5
  answer_no
  wait_gone "$target"
  step="$lang: close"
  stop_editor
}

start_window_manager
latin_road fr
latin_road en

# The Arabic road: the start and presentation screens read right to left.
lang=ar
step="ar: start"
start_editor ar
wait_window "^TESMIR$"
xdotool key Down
xdotool key Down
xdotool key Return
wait_window "^Tesmir"
shot start_ar
xdotool key Return
wait_window "هياكل البيانات"
window_shot presentation_ar
stop_editor
echo "screenshots in $shots"
