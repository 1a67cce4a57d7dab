#!/usr/bin/env bash
# Sets up, builds, installs into dist/, then runs the whole test suite twice:
# once on the normal build and once on a sanitizer build (address + undefined).
# TESMIR_NO_SANITIZE=1 skips the sanitizer build for quick local runs; CI never sets it.
# ./test.sh --quick: the normal build only, without the end-to-end checks under Xvfb.
set -uo pipefail
cd "$(dirname "$0")"
skip=()
if [ "${1:-}" = --quick ]; then
  export TESMIR_NO_SANITIZE=1
  skip=(-E '^e2e\.')
fi
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
jobs=$(nproc)

scripts/setup.sh build || exit 1
cmake --install build --prefix "$PWD/dist" >/dev/null || exit 1
# Both builds' runs compile the same translated programs: the second run takes the first's.
export TESMIR_PROGRAM_CACHE="$PWD/build/program-cache"
rm -rf "$TESMIR_PROGRAM_CACHE"

status=0
if [ "${TESMIR_NO_SANITIZE:-0}" != 1 ]; then
  scripts/setup.sh build-asan -DTESMIR_SANITIZE=ON || exit 1
  UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan -j "$jobs" --output-on-failure >build-asan/ctest.log 2>&1 || status=1
  grep -E 'tests passed|tests failed' build-asan/ctest.log | sed 's/^/sanitizer build: /'
  [ $status -eq 0 ] || { grep -E '\(Failed\)|\(SEGFAULT\)|\(Subprocess|\(Timeout\)' build-asan/ctest.log; }
fi
ctest --test-dir build -j "$jobs" --output-on-failure "${skip[@]}" || status=1
exit $status
