# Shared by the benchmarks of the data tool alone: the build folder (first argument, default
# "build"), the tool in it, a temporary folder removed on exit, and best_of_five.
set -euo pipefail
BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
SOURCE_DIR=$(dirname "$BENCH_DIR")
BUILD_DIR=$(realpath "${1:-$SOURCE_DIR/build}")
TOOL="$BUILD_DIR/gridsage-data"
[[ -x "$TOOL" ]] || { echo "build gridsage-data first (in $BUILD_DIR)" >&2; exit 1; }
tmp=$(mktemp -d "${TMPDIR:-/tmp}/gridsage-bench.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
source "$BENCH_DIR/timing.sh"
