#!/usr/bin/env bash
# Sets up, builds, installs into dist/, then runs.
#   ./run.sh                      run the example algorithm in the terminal
#   ./run.sh FILE.alg [Fr|An|Ar]  compile and run FILE.alg (French keywords) in the terminal
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh build
cmake --install build --prefix dist >/dev/null

file=${1:-}
lang=${2:-Fr}
if [ -z "$file" ]; then
  file=resources/examples/French/Bonjour.alg
  echo "The editor is not built yet: running the example $file in the terminal."
fi
[ -f "$file" ] || { echo "No such file: $file" >&2; exit 1; }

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
