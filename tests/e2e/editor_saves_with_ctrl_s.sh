#!/usr/bin/env bash
# Installs the build tree into a fresh folder and starts the installed editor under Xvfb from
# another folder, as a person would: the language window, French, the start and presentation
# screens, then the editing window, where it types a short algorithm, saves it with Ctrl+S
# through the save dialog and compares the saved bytes (UTF-8, CR LF). English and Arabic go
# the same road. Screenshots of every window reached in each language are left in the
# screenshots folder for a reviewer (they are not checked).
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

  start_editor() {  # log name; from a folder that is not the editor's, without argument
    (cd "$work" && exec "$root/Qv_editeur/tesmir2_AFE") >"$work/editor-$1.log" 2>&1 &
    pid=$!
  }
  wait_window() {  # title pattern
    local id
    id=$(timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1)
    [ -n "$id" ] || fail "no window named '$1'"
    echo "$id"
  }
  shot() {  # file name; the window has had time to paint
    sleep 1
    import -window root "$shots/$1.png"
  }
  # Closing each window in turn goes back along the road; closing the language window ends.
  stop_editor() {
    for _ in $(seq 8); do
      kill -0 "$pid" 2>/dev/null || return 0
      xdotool key --clearmodifiers alt+F4 2>/dev/null
      for _ in $(seq 10); do kill -0 "$pid" 2>/dev/null || return 0; sleep 0.1; done
    done
    kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
    fail "the editor did not end when its windows were closed"
  }
  # Language window (moves: arrow presses from English), start screen, presentation screen.
  road() {  # suffix, moves, start screen title, presentation title
    wait_window "^TESMIR$" >/dev/null
    shot "TForm_langage_$1"
    for _ in $(seq "$2"); do xdotool key Down; done
    xdotool key Return
    wait_window "$3" >/dev/null
    shot "Tform1_$1"
    xdotool key Return
    wait_window "$4" >/dev/null
    shot "Tform600_$1"
    xdotool key Return
  }
  # A small dialog of the editing window: its picture, then Escape.
  dialog_shot() {  # keys, title pattern, file name
    xdotool key --clearmodifiers "$1"
    wait_window "$2" >/dev/null
    shot "$3"
    xdotool key Escape
    sleep 0.5
  }

  # French: type and save.
  start_editor fr
  road fr 1 "^T  E  S  M  I  R   II  AFE .*2023$" "apprendre les structures de donn"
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
  dialog_shot ctrl+f "^Recherche de textes$" TForm_recherche_fr
  dialog_shot ctrl+l "Aller.*la ligne$" TAllerLigneDlg_fr
  stop_editor

  # English: Enter on the language window's default choice; the same windows in English.
  start_editor en
  road en 0 "^T  E  S  M  I  R   II  AFE .*2023$" "^Learning data structures via the Ormel language$"
  win=$(wait_window "^Text Editor for T E S M I R - II AFE$")
  shot TForm105_en
  dialog_shot ctrl+f "^Text searching$" TForm_recherche_en
  dialog_shot ctrl+l "^Go to a given line$" TAllerLigneDlg_en
  stop_editor
  [ -f "$root/Qv_editeur/options.txt" ] || fail "options.txt not written at closing"

  # Arabic: the screens read right to left; the Arabic editing window is still to come.
  start_editor ar
  road ar 2 "^Tesmir" "هياكل البيانات"
  shot TForm105_arabic_ar
  stop_editor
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
mkdir -p "$tmp/session"
cmake --install "$build" --prefix "$tmp/dist" >/dev/null || { echo "install failed" >&2; exit 1; }
chemin=$(tr -d '\r\n' <"$tmp/dist/Qv_editeur/Chemin.txt")
[ "$chemin" = "$tmp/dist" ] || { echo "Chemin.txt holds '$chemin'" >&2; exit 1; }
grep -qx "Path=$tmp/dist/Qv_editeur" "$tmp/dist/Qv_editeur/Tesmir.desktop" ||
  { echo "launcher has no Path= to the editor's folder" >&2; exit 1; }
unset QT_QPA_PLATFORM
xvfb-run -a -s '-screen 0 1280x800x24' "$0" --inside "$tmp/dist" "$shots" "$tmp/session"
status=$?
[ $status -eq 0 ] || cat "$tmp"/session/editor-*.log >&2
exit $status
