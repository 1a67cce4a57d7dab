#!/usr/bin/env bash
# Times a windowed run that writes many lines on the execution screen against the same run in
# console mode. Target: windowed time within 2 x console time + 0.5 s.
#
#   bench/screen.sh [EXECUTER]
#
# EXECUTER defaults to dist/Qv_executer/executer of this checkout. Environment: LINES_OUT
# (default 100000), RUNS (default 3), QT_QPA_PLATFORM (default offscreen). The windowed run
# ends on its "End with success" message, which a SIGTERM closes as soon as Resultats.vqd is
# complete (the file is closed just before the message opens).
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/.." && pwd)"
EXECUTER="${1:-${EXECUTER:-$ROOT/dist/Qv_executer/executer}}"
LINES_OUT="${LINES_OUT:-100000}"
RUNS="${RUNS:-3}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"

if [ ! -x "$EXECUTER" ]; then
    echo "no executer at $EXECUTER (build and install it, or pass its path)" >&2
    exit 1
fi
WORK="$(mktemp -d "${TMPDIR:-/tmp}/ormel-screen.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
printf 'SOIT\r\n  I, N DES ENTIERS;\r\nDEBUT\r\n  N := %s;\r\n  POUR I := 1, N\r\n    ECRIRE(I)\r\n  FPOUR\r\nFIN\r\n' \
    "$LINES_OUT" > "$WORK/F_A_X"

now() { date +%s.%N; }

console_run() {
    local start end
    start=$(now)
    "$EXECUTER" "$WORK/F_A_X" F F 2 An --console > /dev/null 2>&1
    end=$(now)
    echo "$end - $start" | bc -l
}

windowed_run() {
    local start end pid
    rm -f "$WORK/Resultats.vqd"
    start=$(now)
    "$EXECUTER" "$WORK/F_A_X" F F 2 An > /dev/null 2>&1 &
    pid=$!
    until [ -f "$WORK/Resultats.vqd" ] && [ "$(wc -l < "$WORK/Resultats.vqd")" -ge "$LINES_OUT" ]; do
        if ! kill -0 "$pid" 2> /dev/null; then break; fi
        sleep 0.01
    done
    kill -TERM "$pid" 2> /dev/null || true
    wait "$pid" || true
    end=$(now)
    grep -q '^1 0' "$WORK/f_erreur.txt" || { echo "windowed run failed" >&2; exit 1; }
    echo "$end - $start" | bc -l
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

console=$(for _ in $(seq "$RUNS"); do console_run; done | median)
windowed=$(for _ in $(seq "$RUNS"); do windowed_run; done | median)
target=$(echo "2 * $console + 0.5" | bc -l)
printf '| run (%s lines, median of %s) | s |\n|---|---:|\n' "$LINES_OUT" "$RUNS"
printf '| console | %.3f |\n| windowed (%s) | %.3f |\n' "$console" "$QT_QPA_PLATFORM" "$windowed"
printf '\ntarget 2 x console + 0.5 s = %.3f s: %s\n' "$target" \
    "$(echo "$windowed <= $target" | bc -l | sed 's/1/met/;s/0/missed/')"
