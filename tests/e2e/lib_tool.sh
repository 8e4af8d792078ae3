# Helpers for the end-to-end scripts that run the data tool (and the scripts around it)
# without a terminal. Source it from a test script that was given: $1 the gridsage binary,
# $2 the gridsage-data binary, $3 the data sources.
#
#   tool_init name "$@"        DATA_TOOL and SOURCES set, tmp a temporary folder that
#                              goes when the script ends
#   fail message               print the message and end the script with status 1
#   interrupted_run label signal delay folder command...
#                              run the command in the background, send it the signal after
#                              delay seconds and wait for it; after a KILL the next run in
#                              the folder (one that builds nothing) finishes or undoes the
#                              killed one; fail when a staging folder or the season lock's
#                              file is left there

set -euo pipefail

tool_init() {
  DATA_TOOL=$(realpath "$3")
  SOURCES=$(realpath "$4")
  tmp=$(mktemp -d "${TMPDIR:-/tmp}/gridsage-$1.XXXXXX")
  # A background run killed before it has become the data tool is still a copy of this
  # shell and would run this trap too: only the script itself removes the folder.
  trap '[[ $BASHPID == "$$" ]] && rm -rf "$tmp"' EXIT
}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

interrupted_run() {
  local label=$1 signal=$2 delay=$3 folder=$4
  shift 4
  # A command started in the background would ignore Ctrl+C; env gives it back.
  env --default-signal=INT "$@" >/dev/null 2>&1 &
  local pid=$!
  # Until the shell's child has become the command, a signal would end the child shell
  # (running the script's exit trap) rather than the tool.
  while [[ "$(cat "/proc/$pid/comm" 2>/dev/null)" == bash ]]; do :; done
  sleep "$delay"
  kill -s "$signal" "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if [[ $signal == KILL ]]; then
    mkdir -p "$tmp/empty"
    "$DATA_TOOL" build "$tmp/empty" "$folder" >/dev/null 2>&1 || true
  fi
  local left
  left=$(find "$folder" -mindepth 1 -maxdepth 1 -name '.gridsage-data-*')
  [[ -z "$left" ]] || fail "$label left $left"
  # The season lock's file goes with a run that ends by a signal it catches; one left by a
  # run killed outright is taken over and removed by the next.
  [[ ! -e "$folder/GSG.LCK" ]] || fail "$label left GSG.LCK: $(cat "$folder/GSG.LCK")"
}
