#!/usr/bin/env bash
# Resident memory of a list of integer cells: peak RSS of a run with one million cells, less the
# peak RSS of the same algorithm with none, divided by the number of cells.
#
#   bench/memory.sh [EXECUTER]
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/.." && pwd)"
EXECUTER="${1:-${EXECUTER:-$ROOT/dist/Qv_executer/executer}}"
CELLS=1000000

WORK="$(mktemp -d "${TMPDIR:-/tmp}/ormel-memory.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
cp "$HERE/alg/million_cells.alg" "$WORK/F_A_X"

peak_kib() {  # cells -> peak resident KiB of one plain run
  echo "$1" | /usr/bin/time -f '%M' -o "$WORK/rss" "$EXECUTER" "$WORK/F_A_X" F F 2 Fr --console \
    >/dev/null 2>&1
  grep -q '^1 0' "$WORK/f_erreur.txt" || { echo "run with $1 cells failed" >&2; exit 1; }
  tail -n 1 "$WORK/rss"
}

empty=$(peak_kib 0)
full=$(peak_kib $CELLS)
echo "peak RSS: ${empty} KiB empty, ${full} KiB with $CELLS cells"
echo "bytes per cell: $(( (full - empty) * 1024 / CELLS ))"
