#!/bin/sh
# Seeds for run_fuzz: every golden algorithm with its parameters and data entries, and the bench
# algorithms of ../shared/bench beside the repository (their long loops end through the fuzzer's
# stop request). Usage: make_run_corpus.sh DIR
set -eu
out=${1:?usage: make_run_corpus.sh DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$out"
n=0
for alg in $(find "$root/tests/golden" -name algo.alg | sort); do
  case_dir=$(dirname "$alg")
  n=$((n + 1))
  {
    cat "$alg"
    printf '\n@@'
    if [ -f "$case_dir/cmd" ]; then tr -d '\r\n' < "$case_dir/cmd"; else printf 'F F 2 Fr'; fi
    printf '\n'
    if [ -f "$case_dir/stdin" ]; then cat "$case_dir/stdin"; fi
  } > "$out/golden_$n"
  # The same algorithm traced, so that the drawings are reached too.
  { cat "$alg"; printf '\n@@V F 2 Fr\n'; } > "$out/golden_${n}_traced"
done
for alg in "$root"/../shared/bench/alg/*.alg; do
  [ -f "$alg" ] || continue
  cp "$alg" "$out/bench_$(basename "$alg" .alg)"
done
