#!/usr/bin/env bash
# The install tree is relocatable: it is installed, copied to a folder of another name and the
# original removed; from the copy, the command-line programs run an example (executer, compile
# check, indenter, converter, translator to C), then the copied editor starts under Xvfb from
# yet another folder, rewrites Chemin.txt to name the copy, and executes an algorithm with the
# copy's own executer.
# Usage: copied_tree_works.sh BUILD_DIR SCREENSHOT_DIR [SESSION_DIR]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"

if [ "${1:-}" = "--inside" ]; then
  root=$2 shots=$3 work=$4
  step="start the copied editor"
  start_window_manager
  start_editor copied
  road_to_editor 1 "^T  E  S  M  I  R   II  AFE .*2023$" "apprendre les structures de donn" \
    "^Editeur de texte pour T E S M I R - II \+$"
  win=$window_id
  [ "$(tr -d '\r\n' <"$root/Qv_editeur/Chemin.txt")" = "$root" ] ||
    fail "Chemin.txt was not rewritten for the copy: $(cat "$root/Qv_editeur/Chemin.txt")"
  step="execute in the copy"
  eval "$(xdotool getwindowgeometry --shell "$win")"
  click_in "$win" $((WIDTH / 2)) $((HEIGHT / 2))
  printf 'DEBUT\nECRIRE(6 * 7)\nFIN\n' | type_lines
  xdotool key --clearmodifiers alt+x
  wait_file "$root/Qv_Tmp/f_erreur.txt" "^1 0"
  wait_window "^Information$"
  wait_focus "$window_id"
  shot copied_tree_execution
  xdotool key Return
  wait_gone "^Ecran d'ex"
  grep -q 42 "$root/Qv_Tmp/Resultats.vqd" || fail "no 42 in the copy's Resultats.vqd"
  step="close the copied editor"
  stop_editor
  exit 0
fi

build=$1 shots=$2 session=${3:-}
mkdir -p "$shots"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tesmir-copy.XXXXXX")
trap 'stop_x "$tmp"; rm -rf "$tmp"' EXIT
fail() { echo "FAIL at step '$step': $*" >&2; exit 1; }

step="install and copy"
cmake --install "$build" --prefix "$tmp/installed" >/dev/null || fail "install failed"
mkdir -p "$tmp/elsewhere"
cp -a "$tmp/installed" "$tmp/elsewhere/Tesmir copy"
rm -rf "$tmp/installed"
copy="$tmp/elsewhere/Tesmir copy"
mkdir -p "$tmp/run"

step="run an example with the copied executer"
cp "$copy/Qv_exemples/French/Boucles_conditions.alg" "$tmp/run/F_A_X"
data="$here/../examples/data/Boucles_conditions.txt"
[ -f "$data" ] || data=/dev/null
(cd "$tmp" && "$copy/Qv_executer/executer" "$tmp/run/F_A_X" F F 2 Fr --console <"$data") \
  >"$tmp/run.out" 2>&1 || { cat "$tmp/run.out" >&2; fail "executer failed"; }
grep -q "^1 0" "$tmp/run/f_erreur.txt" || fail "the example did not end normally"

step="the copied compile check, indenter, converter and translator"
"$copy/qv_Compiler/compiler" "$tmp/run/F_A_X" Fr || fail "compile check failed"
grep -q "^1 0" "$tmp/run/f_erreur.txt" || fail "compile check verdict"
"$copy/Qv_arranger/indenter" "$tmp/run/F_A_X" 2 NON Fr || fail "indenter failed"
grep -q "^1 0" "$tmp/run/f_erreur.txt" || fail "indenter verdict"
"$copy/Qv_editeur/ormel_convert" Fr Ar "$tmp/run/F_A_X" "$tmp/run/arabe.alg" || fail "ormel_convert"
[ -s "$tmp/run/arabe.alg" ] || fail "no Arabic file"
"$copy/qv_c/qv_vers_c" "$tmp/run/F_A_X" Fr || fail "qv_vers_c failed"
grep -q "int main" "$tmp/run/Prog_c.txt" || fail "no C program"

step="the copied editor"
tool=$(missing_x_tool) && { echo "missing $tool: the editor part is skipped" >&2; exit 77; }
# The shared display (or one of its own), with the copy as the tree.
use_display "$session" "$tmp" || fail "no display"
run_inside "$copy" "$shots" "$tmp/run"
status=$?
[ $status -eq 0 ] && echo "the copied tree works"
exit $status
