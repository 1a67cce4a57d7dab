#!/usr/bin/env bash
# Times the executer on the course benchmarks against Python 3 and C (the peers' script, which
# also checks every checksum), then the cost of the simulation trace: the loops benchmark
# simulated with a loop limit of 2 against its plain run.
#
#   bench/run.sh [EXECUTER]
#
# EXECUTER defaults to dist/Qv_executer/executer of this checkout
# (cmake --install <build> --prefix dist). Environment: RUNS (default 5), BENCH_DIR (default
# ../shared/bench beside the repository), BENCHES (a subset, e.g. "fib sort"). Needs hyperfine.
set -euo pipefail

HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/.." && pwd)"
EXECUTER="${1:-${EXECUTER:-$ROOT/dist/Qv_executer/executer}}"
BENCH_DIR="${BENCH_DIR:-$ROOT/../shared/bench}"
RUNS="${RUNS:-5}"
PYBIN="$(python3 -c 'import sys; print(sys.executable)')"

if [ ! -x "$EXECUTER" ]; then
    echo "no executer at $EXECUTER (build and install it, or pass its path)" >&2
    exit 1
fi
EXECUTER="$(cd "$(dirname "$EXECUTER")" && pwd)/$(basename "$EXECUTER")"

EXECUTER="$EXECUTER" RUNS="$RUNS" "$BENCH_DIR/run-peers.sh"

WORK="$(mktemp -d "${TMPDIR:-/tmp}/ormel-bench.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
cp "$BENCH_DIR/alg/loops.alg" "$WORK/F_A_X"
hyperfine --style none -N --warmup 1 --runs "$RUNS" --export-json "$WORK/sim.json" \
    "$EXECUTER $WORK/F_A_X F F 2 Fr --console" \
    "$EXECUTER $WORK/F_A_X V F 2 Fr --console" >/dev/null
echo
echo "Simulation trace (loops, limit 2), median of $RUNS runs:"
echo
"$PYBIN" - "$WORK/sim.json" <<'PY'
import json, sys
r = json.load(open(sys.argv[1]))["results"]
plain, sim = r[0]["median"], r[1]["median"]
print("| run | s |\n|---|---:|")
print(f"| plain (F F 2) | {plain:.3f} |\n| simulation (V F 2) | {sim:.3f} |")
print(f"\nsimulation/plain: {sim / plain:.2f}")
PY
