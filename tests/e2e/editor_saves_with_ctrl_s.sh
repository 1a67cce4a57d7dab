#!/usr/bin/env bash
# Installs the build tree into a fresh folder, starts the installed editor under Xvfb from
# another folder, types a short algorithm, saves it with Ctrl+S through the save dialog and
# compares the saved bytes (UTF-8, CR LF). Screenshots of the editing window in French and
# English are left in the screenshots folder for a reviewer (they are not checked).
# Usage: editor_saves_with_ctrl_s.sh BUILD_DIR SCREENSHOT_DIR
set -uo pipefail

if [ "${1:-}" = "--inside" ]; then
  shift
  root=$1 shots=$2 work=$3
  fail() { echo "FAIL: $*" >&2; exit 1; }
  command -v openbox >/dev/null && { openbox >/dev/null 2>&1 & sleep 1; }
  # A French keyboard, as a French-speaking student has: "é" is then a key of its own
  # (xdotool would otherwise remap a spare key for it, which the program may see too late).
  setxkbmap fr 2>/dev/null || echo "setxkbmap fr failed: keeping the server's keyboard" >&2
  export QT_QPA_PLATFORM=xcb

  start_editor() {  # language code; from a folder that is not the editor's
    (cd "$work" && exec "$root/Qv_editeur/tesmir2_AFE" "$1") >"$work/editor-$1.log" 2>&1 &
    pid=$!
  }
  wait_window() {  # title pattern
    local id
    id=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
    [ -n "$id" ] || fail "no window named '$1'"
    echo "$id"
  }
  stop_editor() {
    xdotool key --clearmodifiers alt+F4 2>/dev/null
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  }

  # French: type and save.
  start_editor Fr
  win=$(wait_window "^Editeur de texte pour T E S M I R - II \+$")
  sleep 1
  eval "$(xdotool getwindowgeometry --shell "$win")"
  xdotool mousemove --window "$win" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
  sleep 0.3
  # xdotool types a newline as Linefeed, which is not the Enter key: press Return instead.
  first=1
  while IFS= read -r line; do
    [ $first = 1 ] || xdotool key Return
    first=0
    xdotool type --delay 25 "$line"
  done <<'ALGORITHM'
SOIT
  X UN ENTIER ;
DEBUT
  X := 7 ;
  ECRIRE('Résultat : ', X)
FIN
ALGORITHM
  sleep 0.3
  import -window root "$shots/TForm105_fr.png"
  xdotool key --clearmodifiers ctrl+s
  dialog=$(wait_window "Save")
  sleep 0.5
  xdotool type --delay 10 "$work/essai.alg"
  xdotool key Return
  for _ in $(seq 100); do [ -s "$work/essai.alg" ] && break; sleep 0.1; done
  [ -s "$work/essai.alg" ] || fail "nothing saved"
  sleep 0.5
  import -window root "$shots/TForm105_fr_saved.png"
  expected=$(printf 'SOIT\r\n  X UN ENTIER ;\r\nDEBUT\r\n  X := 7 ;\r\n  ECRIRE(\x27R\xc3\xa9sultat : \x27, X)\r\nFIN\r\n' | od -An -tx1)
  actual=$(od -An -tx1 <"$work/essai.alg")
  [ "$expected" = "$actual" ] || { od -c "$work/essai.alg" >&2; fail "saved bytes differ"; }
  recorded=$(tr -d '\r\n' <"$root/Qv_Tmp/Dernier_fichier.txt")
  [ "$recorded" = "$work/essai.alg" ] || fail "last-file record holds '$recorded'"
  stop_editor

  # English: the same window, its English texts.
  start_editor An
  win=$(wait_window "^Text Editor for T E S M I R - II AFE$")
  sleep 1
  import -window root "$shots/TForm105_en.png"
  stop_editor
  [ -f "$root/Qv_editeur/options.txt" ] || fail "options.txt not written at closing"
  echo "saved bytes match; screenshots in $shots"
  exit 0
fi

build=$1 shots=$2
for tool in xvfb-run xdotool import xauth; do
  command -v "$tool" >/dev/null || { echo "missing $tool: run scripts/setup.sh" >&2; exit 77; }
done
mkdir -p "$shots"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/tesmir-e2e.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/work"
cmake --install "$build" --prefix "$tmp/dist" >/dev/null || { echo "install failed" >&2; exit 1; }
chemin=$(tr -d '\r\n' <"$tmp/dist/Qv_editeur/Chemin.txt")
[ "$chemin" = "$tmp/dist" ] || { echo "Chemin.txt holds '$chemin'" >&2; exit 1; }
grep -qx "Path=$tmp/dist/Qv_editeur" "$tmp/dist/Qv_editeur/Tesmir.desktop" ||
  { echo "launcher has no Path= to the editor's folder" >&2; exit 1; }
unset QT_QPA_PLATFORM
xvfb-run -a -s '-screen 0 1280x800x24' "$0" --inside "$tmp/dist" "$shots" "$tmp/work"
status=$?
[ $status -eq 0 ] || cat "$tmp"/work/editor-*.log >&2
exit $status
