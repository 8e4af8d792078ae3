#!/usr/bin/env bash
# Runs the libFuzzer targets of bench/fuzz (every reader of the season's data files and of
# the data tool's sources) under the address and undefined-behaviour sanitizers, each for a
# number of inputs, from the seed corpora in bench/fuzz/corpus. Installs clang and its
# runtime from Debian when they are missing. Not part of the test command.
#   bash bench/fuzz.sh [inputs per target, default 1000000] [target ...]
# Environment: FUZZ_BUILD (default build-fuzz), FUZZ_SECONDS (a time limit per target,
# default none), FUZZ_JOBS (targets run at once, default half the cores), FUZZ_RESUME=1
# (go on from the corpora of the last run instead of the seeds).
# Each target's inputs, findings and final statistics go to $FUZZ_BUILD/runs/<target>/;
# a finding (crash-*, leak-*, timeout-*) fails the script and is named at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-1000000}
shift || true
build=${FUZZ_BUILD:-build-fuzz}
jobs=${FUZZ_JOBS:-$(($(nproc) / 2 > 0 ? $(nproc) / 2 : 1))}

need=()
command -v clang++ >/dev/null || need+=(clang)
# The fuzzer runtime comes with Debian's clang runtime package.
ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 ||
  need+=(libclang-rt-dev)
if ((${#need[@]})); then
  echo "Installing: ${need[*]}"
  sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${need[@]}"
fi
bash scripts/setup

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DGS_FUZZ=ON -DGS_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

targets=("$@")
if ((${#targets[@]} == 0)); then
  for f in bench/fuzz/fuzz_*.cpp; do targets+=("$(basename "$f" .cpp)"); done
fi

run_one() {
  local target=$1 dir="$build/runs/$1"
  if [[ "${FUZZ_RESUME:-0}" == 1 && -d "$dir/corpus" ]]; then
    rm -rf "$dir/findings" "$dir/log"
    mkdir -p "$dir/findings"
  else
    rm -rf "$dir"
    mkdir -p "$dir/corpus" "$dir/findings"
    cp bench/fuzz/corpus/"${target#fuzz_}"/* "$dir/corpus/" 2>/dev/null || true
  fi
  local limit=()
  [[ -n "${FUZZ_SECONDS:-}" ]] && limit=(-max_total_time="$FUZZ_SECONDS")
  "$build/fuzz/$target" -runs="$runs" "${limit[@]}" -max_len=24000 -timeout=10 \
    -rss_limit_mb=4096 -print_final_stats=1 -artifact_prefix="$dir/findings/" \
    "$dir/corpus" >"$dir/log" 2>&1 || true
  local done_runs
  done_runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -n 1)
  local found
  found=$(find "$dir/findings" -type f | wc -l)
  printf '%-18s %10s inputs  %s findings  %s\n' "$target" "${done_runs:-0}" "$found" \
    "$(grep -o 'exec/s: [0-9]*' "$dir/log" | tail -1)"
}
export -f run_one
export build runs FUZZ_SECONDS FUZZ_RESUME

printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one {}' | tee "$build/summary"
if find "$build/runs" -path '*/findings/*' -type f | grep -q .; then
  echo "findings:" >&2
  find "$build/runs" -path '*/findings/*' -type f >&2
  exit 1
fi
