# Shared by the terminal benchmarks: the build folder (first argument, default "build")
# and a fresh season built from data/ (or $DATA_SOURCES) in a temporary folder.
set -euo pipefail
BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SOURCE_DIR=$(dirname "$BENCH_DIR")
BUILD_DIR=$(realpath "${1:-$SOURCE_DIR/build}")
GRIDSAGE="$BUILD_DIR/gridsage"
GRIDSAGE_DATA="$BUILD_DIR/gridsage-data"
HARNESS="$BENCH_DIR/pty_harness.py"
[[ -x "$GRIDSAGE" && -x "$GRIDSAGE_DATA" ]] || { echo "build gridsage first (in $BUILD_DIR)" >&2; exit 1; }
BENCH_TMP=$(mktemp -d "${TMPDIR:-/tmp}/gridsage-bench.XXXXXX")
trap 'rm -rf "$BENCH_TMP"' EXIT
"$GRIDSAGE_DATA" build "${DATA_SOURCES:-$SOURCE_DIR/data}" "$BENCH_TMP/season" >/dev/null
SEASON="$BENCH_TMP/season"
MENU_MARKER="F10=Quit"
