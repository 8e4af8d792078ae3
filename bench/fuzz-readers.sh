#!/usr/bin/env bash
# Fuzzes the readers of the season's files (bench/fuzz_readers.cpp) with libFuzzer and the
# address and undefined-behaviour sanitizers for a bounded time.
#   bash bench/fuzz-readers.sh [seconds, default 20] [work folder, default build-fuzz]
# Needs clang++-14 and libclang-rt-14-dev. Not part of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
work=${2:-build-fuzz}
compiler=$(command -v clang++-14 || command -v clang++)

mkdir -p "$work/corpus" "$work/crashes"
sources=(bench/fuzz_readers.cpp src/core/*.cpp
         src/database/GameDatabase.cpp src/database/GameRecord.cpp src/database/SeasonLayout.cpp
         src/database/TeamDirectory.cpp src/database/TextRecord.cpp)
for f in datatool/*.cpp; do
  [ "$(basename "$f")" = main.cpp ] || sources+=("$f")
done
"$compiler" -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -Isrc -I. "${sources[@]}" -o "$work/fuzz_readers"

GS_FUZZ_SOURCES=data GS_FUZZ_CORPUS="$work/corpus" "$work/fuzz_readers" \
  -max_total_time="$seconds" -max_len=24000 -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$work/crashes/" "$work/corpus"
