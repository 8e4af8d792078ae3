#!/usr/bin/env bash
# The long soak run: the whole program on the headless backend, built with the address
# and undefined-behaviour sanitizers, driven through its main loop by a seeded stream of
# keys and mouse gestures on a copy of the sample season (see tests/soak/SoakRun.h for
# what it checks). Each seed runs in its own process, all at once.
#   bash bench/soak.sh [events per seed, default 1000000] [seed ...; default 1 2 3 4]
# Environment: SOAK_BUILD, the sanitizer build folder (default build-asan).
# Prints one line of figures per seed and every finding; fails when there was one.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-1000000}
shift || true
seeds=("$@")
((${#seeds[@]})) || seeds=(1 2 3 4)
build=${SOAK_BUILD:-build-asan}

bash scripts/setup
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DGS_SANITIZE=ON >/dev/null
cmake --build "$build" --target gridsage-soak >/dev/null

logs=$(mktemp -d "${TMPDIR:-/tmp}/gridsage-soak.XXXXXX")
trap 'rm -rf "$logs"' EXIT
pids=()
for seed in "${seeds[@]}"; do
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/gridsage-soak" --events "$events" "$seed" >"$logs/$seed" 2>&1 &
  pids+=($!)
done
status=0
for k in "${!pids[@]}"; do
  wait "${pids[k]}" || status=1
  cat "$logs/${seeds[k]}"
done
exit $status
