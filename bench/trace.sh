#!/usr/bin/env bash
# Speed of the simulation trace: fib(27) simulated with no loop limit (`V V 0`), which writes
# about 137 MB of trace, against its plain run. Prints the median CPU time (user + system) of
# RUNS runs of each, and the trace's bytes per CPU second.
#
#   bench/trace.sh [EXECUTER ...]   (several executers: compared side by side, in turn)
#
# EXECUTER defaults to dist/Qv_executer/executer of this checkout. Environment: RUNS (default 5),
# BENCH_DIR (default ../shared/bench beside the repository).
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/.." && pwd)"
BENCH_DIR="${BENCH_DIR:-$ROOT/../shared/bench}"
RUNS="${RUNS:-5}"
[ $# -gt 0 ] || set -- "${EXECUTER:-$ROOT/dist/Qv_executer/executer}"

WORK="$(mktemp -d "${TMPDIR:-/tmp}/ormel-trace.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
sed 's/N := 30;/N := 27;/' "$BENCH_DIR/alg/fib.alg" >"$WORK/F_A_X"

python3 - "$WORK" "$RUNS" "$@" <<'PY'
import os, statistics, subprocess, sys
work, runs, executers = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
def cpu(argv):
    before = os.times()
    subprocess.run(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    after = os.times()
    if not open(os.path.join(work, "f_erreur.txt"), "rb").read().startswith(b"1 0"):
        sys.exit("run failed: " + " ".join(argv))
    return (after.children_user - before.children_user) + (after.children_system - before.children_system)
times = {(e, m): [] for e in executers for m in ("F F 2", "V V 0")}
size = 0
for _ in range(runs):
    for e in executers:
        for m in ("F F 2", "V V 0"):
            times[(e, m)].append(cpu([e, os.path.join(work, "F_A_X"), *m.split(), "Fr", "--console"]))
            if m == "V V 0":
                size = os.path.getsize(os.path.join(work, "simulation.vqd"))
print(f"trace: {size} bytes; median CPU s of {runs} runs")
print("| executer | plain s | simulation s | trace MB per CPU s |")
print("|---|---:|---:|---:|")
for e in executers:
    plain = statistics.median(times[(e, "F F 2")])
    sim = statistics.median(times[(e, "V V 0")])
    print(f"| {e} | {plain:.3f} | {sim:.3f} | {size / 1e6 / sim:.0f} |")
PY
