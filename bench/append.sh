#!/usr/bin/env bash
# Speed of a text built by appends: `S := S + 'a'` 400,000 times (bench/alg/appends.alg)
# against the same loop in CPython (`python3 -S`, in a function: CPython appends in place to a
# local variable only). Prints the median CPU time (user + system)
# of RUNS runs of each, the executers and Python run in turn.
#
#   bench/append.sh [EXECUTER ...]   (several executers: compared side by side)
#
# EXECUTER defaults to dist/Qv_executer/executer of this checkout. Environment: RUNS (default 5).
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/.." && pwd)"
RUNS="${RUNS:-5}"
[ $# -gt 0 ] || set -- "${EXECUTER:-$ROOT/dist/Qv_executer/executer}"

WORK="$(mktemp -d "${TMPDIR:-/tmp}/ormel-append.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
cp "$HERE/alg/appends.alg" "$WORK/F_A_X"
cat >"$WORK/appends.py" <<'PY'
def main():
    s = ''
    n = 400000
    for i in range(n):
        s = s + 'a'
    print(len(s))


main()
PY

python3 - "$WORK" "$RUNS" "$@" <<'PY'
import os, resource, statistics, subprocess, sys
work, runs, executers = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
def cpu(argv, check_outcome):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    out = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    if check_outcome:
        if not open(os.path.join(work, "f_erreur.txt"), "rb").read().startswith(b"1 0"):
            sys.exit("run failed: " + " ".join(argv))
        if b"400000" not in open(os.path.join(work, "Resultats.vqd"), "rb").read():
            sys.exit("wrong length: " + " ".join(argv))
    elif out.stdout.strip() != b"400000":
        sys.exit("wrong length: python")
    return (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
python = ["python3", "-S", os.path.join(work, "appends.py")]
times = {e: [] for e in [*executers, "python3 -S"]}
for _ in range(runs):
    for e in executers:
        times[e].append(cpu([e, os.path.join(work, "F_A_X"), "F", "F", "2", "Fr", "--console"], True))
    times["python3 -S"].append(cpu(python, False))
py = statistics.median(times["python3 -S"])
print(f"median CPU s of {runs} runs")
print("| program | s | / python3 -S |")
print("|---|---:|---:|")
for e, t in times.items():
    m = statistics.median(t)
    print(f"| {e} | {m:.3f} | {m / py:.2f} |")
PY
