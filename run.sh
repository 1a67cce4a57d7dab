#!/usr/bin/env bash
# Sets up, builds and installs into dist/, then:
#   ./run.sh                      starts the editor tesmir2_AFE
#   ./run.sh FILE.alg [Fr|An|Ar]  compiles and runs FILE.alg (French keywords) in the terminal
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

file=${1:-}
lang=${2:-Fr}
if [ -n "$file" ]; then
  # FILE is relative to the folder run.sh was called from.
  case "$file" in /*) ;; *) file="$PWD/$file" ;; esac
  [ -f "$file" ] || { echo "No such file: $1" >&2; exit 1; }
fi

cd "$here"
scripts/setup.sh build
cmake --install build --prefix "$here/dist" >/dev/null

if [ -z "$file" ]; then
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
    echo "The editor needs a graphical display (no DISPLAY or WAYLAND_DISPLAY is set)." >&2
    echo "To run an algorithm in the terminal: ./run.sh FILE.alg [Fr|An|Ar]" >&2
    exit 1
  fi
  cd dist/Qv_editeur
  exec ./tesmir2_AFE
fi

# The executer writes its files beside the algorithm: work on a copy in a fresh hand-off folder.
work=$(mktemp -d "${TMPDIR:-/tmp}/tesmir-run.XXXXXX")
cp "$file" "$work/F_A_X"
status=0
(cd dist/Qv_executer && ./executer "$work/F_A_X" F F 2 "$lang" --console) || status=$?
echo
echo "Output files are in $work:"
ls "$work"
echo "Outcome: $(head -n 1 "$work/f_erreur.txt" 2>/dev/null | tr -d '\r')"
exit $status
