# Helpers for the end-to-end tests: the real program on a fresh season in a private tmux
# server of 80 x 25, with the date fixed by faketime. Source it from a test script that
# was given: $1 the gridsage binary, $2 the gridsage-data binary, $3 the data sources.
#
#   e2e_init "$@"                 build the season once into a temporary folder
#   dir=$(new_season name)        a fresh copy of the season to run in
#   start_gridsage "$dir" [args]  start the program in the pane
#   send_keys keys...             tmux key names or text, as send-keys takes them
#   wait_for text [seconds]       until the pane shows text (a fixed string)
#   wait_gone text                until the pane no longer shows text
#   wait_screen want what [show]  until the pane (or the output of show) is exactly want
#   settled [show]                the pane's colours (or the output of show) once still
#   poll seconds command...       until command succeeds; false if it has not by then
#   pane / pane_colors            the pane's rows as text / with their escape sequences
#   row n                         row n (1-based) of the pane as text
#   cell_colors row column        "fg bg" terminal colour numbers of one cell
#   column_of n text              where text starts in row n
#   wait_exit [seconds]           until the program has ended; prints its exit status
#   gridsage_pid                  the program's process id while it runs
#   expect_restored what          the terminal is as the shell had it once the program ended
# The tmux server and the temporary folder go when the script ends, whatever happens.
# Every wait polls for its condition with a deadline of E2E_WAIT seconds (30 unless set):
# a sanitizer build on a loaded machine of two cores takes seconds where a plain one
# takes a blink, and a wait that succeeds returns as soon as it does.

set -euo pipefail

E2E_FAKE_DATE='1996-09-06 12:00:00'
E2E_TERM=tmux-256color
E2E_LOCALE=C.UTF-8  # the program's locale
E2E_WAIT=${E2E_WAIT:-30}
export LC_ALL=C.UTF-8
# faketime is preloaded ahead of the sanitizer runtime of a sanitizer build; that order is
# harmless for these tests, so the runtime is told not to refuse it.
export ASAN_OPTIONS="verify_asan_link_order=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

e2e_init() {
  GRIDSAGE=$(realpath "$1")
  GRIDSAGE_DATA=$(realpath "$2")
  DATA_SOURCES=$(realpath "$3")
  command -v tmux >/dev/null || { echo "e2e: tmux is needed" >&2; exit 1; }
  # The date is fixed by preloading the faketime library directly: its wrapper command
  # keeps semaphores in /dev/shm named by process id, and one left behind by a killed run
  # makes a later run with the same id fail.
  E2E_FAKETIME_LIB=$(dpkg -L libfaketime 2>/dev/null | grep '/libfaketime\.so\.1$' | head -n 1)
  [[ -n "$E2E_FAKETIME_LIB" ]] || { echo "e2e: the faketime library is needed" >&2; exit 1; }
  E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/gridsage-e2e.XXXXXX")
  # The servers live in a folder of their own: a tmux the tests were started from, or
  # another test's servers, can neither be reached nor collide by name.
  unset TMUX TMUX_PANE
  export TMUX_TMPDIR="$E2E_TMP/tmux"
  mkdir "$TMUX_TMPDIR"
  E2E_SERVERS=0
  E2E_SOCKET=s0
  trap e2e_cleanup EXIT
  "$GRIDSAGE_DATA" build "$DATA_SOURCES" "$E2E_TMP/season" >"$E2E_TMP/build.log" 2>&1 || {
    cat "$E2E_TMP/build.log" >&2
    fail "the season could not be built"
  }
}

e2e_cleanup() {
  local socket
  for socket in "$TMUX_TMPDIR"/tmux-*/*; do
    tmux -S "$socket" kill-server 2>/dev/null || true
  done
  rm -rf "$E2E_TMP"
}

fail() {
  echo "FAIL: $*" >&2
  if [[ -n "${E2E_SOCKET:-}" ]] && tmux -L "$E2E_SOCKET" has-session 2>/dev/null; then
    echo "--- the pane:" >&2
    pane >&2 || true
  fi
  exit 1
}

new_season() {
  local dir="$E2E_TMP/$1"
  rm -rf "$dir"
  cp -r "$E2E_TMP/season" "$dir"
  echo "$dir"
}

# The pane runs a small shell that starts the program, notes its process id and exit
# status, and then stays (keys such as Ctrl+C sent after the end cannot end it), so that
# what the program leaves on the terminal can be read.
# Each start has a server of its own: a server told to end goes on accepting clients for a
# moment, and a session asked of it then ends with the server ("server exited
# unexpectedly"). The last one is told to end, so that servers do not pile up.
start_gridsage() {
  local dir=$1
  shift
  tmux -L "$E2E_SOCKET" kill-server 2>/dev/null || true
  E2E_SERVERS=$((E2E_SERVERS + 1))
  E2E_SOCKET=s$E2E_SERVERS
  rm -f "$E2E_TMP/status" "$E2E_TMP/pid"
  local args=""
  for a in "$@"; do args+=" $(printf '%q' "$a")"; done
  # The pane's terminal turns no key into a signal: the streams of keys a test sends can
  # outrun the program's end, and a Ctrl+C that reaches the terminal after the program has
  # given it back would otherwise kill the pane's shell and with it the session and the
  # server. The program sets raw mode itself, so it sees the same keys either way.
  local script="cd $(printf '%q' "$dir") && stty -isig && clear;
    sh -c 'echo \$\$ > $E2E_TMP/pid; exec env LD_PRELOAD=$E2E_FAKETIME_LIB FAKETIME=\"@$E2E_FAKE_DATE\" \"\$0\" \"\$@\"' \
      $(printf '%q' "$GRIDSAGE")$args;
    echo \$? > $E2E_TMP/status.new; mv $E2E_TMP/status.new $E2E_TMP/status; trap '' INT; exec sleep 3600"
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -x 80 -y 25 -s gs \
    "env TERM=$E2E_TERM LC_ALL=$E2E_LOCALE ASAN_OPTIONS=$ASAN_OPTIONS sh -c $(printf '%q' "$script")"
  tmux -L "$E2E_SOCKET" set-option -t gs status off >/dev/null
}

send_keys() { tmux -L "$E2E_SOCKET" send-keys -t gs "$@"; }

pane() { tmux -L "$E2E_SOCKET" capture-pane -p -t gs; }
pane_colors() { tmux -L "$E2E_SOCKET" capture-pane -p -e -t gs; }
row() { pane | sed -n "${1}p"; }

# Runs the command every tenth of a second until it succeeds; false when it has not
# within the seconds given.
poll() {
  local seconds=$1 waited=0
  shift
  until "$@"; do
    ((waited < seconds * 10)) || return 1
    sleep 0.1
    waited=$((waited + 1))
  done
}

pane_shows() { pane | grep -qF -- "$1"; }
pane_lacks() { ! pane_shows "$1"; }
# Whether the output of the command $2 (pane, pane_colors) is exactly $1.
screen_is() { [[ "$($2)" == "$1" ]]; }

wait_for() { poll "${2:-$E2E_WAIT}" pane_shows "$1" || fail "the pane never showed: $1"; }

wait_gone() { poll "$E2E_WAIT" pane_lacks "$1" || fail "the pane still shows: $1"; }

# Until the pane shows exactly the screen given: its text, or with colours when show is
# pane_colors. On failure the difference goes to stderr.
wait_screen() {
  local want=$1 what=$2 show=${3:-pane}
  poll "$E2E_WAIT" screen_is "$want" "$show" && return
  diff <(echo "$want") <($show) >&2 || true
  fail "$what"
}

# The output of the command (pane_colors unless given) once the program has gone quiet:
# two looks a fifth of a second apart agree. Fails when it has not within E2E_WAIT seconds.
settled() {
  local show=${1:-pane_colors} before now
  before=$($show)
  for _ in $(seq $((E2E_WAIT * 5))); do
    sleep 0.2
    now=$($show)
    [[ "$now" == "$before" ]] && { echo "$now"; return; }
    before=$now
  done
  fail "the pane never settled"
}

wait_exit() {
  poll "${1:-$E2E_WAIT}" test -f "$E2E_TMP/status" || fail "the program did not end"
  cat "$E2E_TMP/status"
}

# The terminal colours "foreground background" of the cell at row, column (1-based) as
# the pane shows it: 0..7 the normal colours in the terminal's order, 8..15 bright, -1 the
# terminal's default.
cell_colors() {
  local look
  look=$(cell_rendition "$1" "$2")
  echo "${look% *}"
}

# The renditions of the cell at row, column as the pane shows it, among "bold dim
# underline blink reverse" ("normal" for none).
cell_look() {
  local look flags=() n
  look=$(cell_rendition "$1" "$2")
  look=${look##* }
  for n in bold dim underline blink reverse; do
    [[ ",$look," == *",$n,"* ]] && flags+=("$n")
  done
  echo "${flags[*]:-normal}"
}

# "foreground background renditions" of one cell, the renditions as a comma list.
cell_rendition() {
  local want_row=$1 want_col=$2 fg=-1 bg=-1 r=0 col line i p
  local -A on=()
  local sgr=$'^\e\[([0-9;]*)m'
  while IFS= read -r line; do
    r=$((r + 1))
    col=0
    i=0
    while ((i < ${#line})); do
      if [[ "${line:i}" =~ $sgr ]]; then
        local -a params
        IFS=';' read -r -a params <<<"${BASH_REMATCH[1]:-0}"
        for ((p = 0; p < ${#params[@]}; p++)); do
          local n=${params[p]:-0}
          if ((n == 0)); then fg=-1 bg=-1 on=()
          elif ((n == 1)); then on[bold]=1
          elif ((n == 2)); then on[dim]=1
          elif ((n == 4)); then on[underline]=1
          elif ((n == 5)); then on[blink]=1
          elif ((n == 7)); then on[reverse]=1
          elif ((n == 22)); then unset 'on[bold]' 'on[dim]'
          elif ((n == 24)); then unset 'on[underline]'
          elif ((n == 25)); then unset 'on[blink]'
          elif ((n == 27)); then unset 'on[reverse]'
          elif ((n >= 30 && n <= 37)); then fg=$((n - 30))
          elif ((n >= 90 && n <= 97)); then fg=$((n - 82))
          elif ((n == 39)); then fg=-1
          elif ((n >= 40 && n <= 47)); then bg=$((n - 40))
          elif ((n >= 100 && n <= 107)); then bg=$((n - 92))
          elif ((n == 49)); then bg=-1
          elif ((n == 38 || n == 48)) && [[ ${params[p + 1]:-} == 5 ]]; then
            if ((n == 38)); then fg=${params[p + 2]:-0}; else bg=${params[p + 2]:-0}; fi
            p=$((p + 2))
          fi
        done
        i=$((i + ${#BASH_REMATCH[0]}))
        continue
      fi
      col=$((col + 1))
      if ((r == want_row && col == want_col)); then
        echo "$fg $bg $(IFS=,; echo "${!on[*]}")"
        return
      fi
      i=$((i + 1))
    done
    if ((r == want_row)); then
      echo "$fg $bg $(IFS=,; echo "${!on[*]}")"  # past the end of what the row shows
      return
    fi
  done < <(pane_colors)
  fail "row $want_row is not on the pane"
}

# The column (1-based) at which text first appears in row n, 0 when it does not.
column_of() {
  local line prefix
  line=$(row "$1")
  [[ "$line" == *"$2"* ]] || { echo 0; return; }
  prefix=${line%%"$2"*}
  echo $((${#prefix} + 1))
}

# The pane's shell execs the program (through env), so its id is the program's; a child
# is looked for in case a wrapper runs the program instead.
gridsage_pid() {
  local wrapper
  wrapper=$(cat "$E2E_TMP/pid")
  local child
  child=$(cat "/proc/$wrapper/task/$wrapper/children" 2>/dev/null | awk '{print $1}')
  echo "${child:-$wrapper}"
}

# The terminal as the shell had it: the normal screen, no mouse reports, the cursor shown.
expect_restored() {
  expect_eq "$(pane_format '#{alternate_on}')" 0 "$1: back on the normal screen"
  expect_eq "$(pane_format '#{mouse_any_flag}#{mouse_button_flag}#{mouse_standard_flag}')" 000 \
    "$1: mouse reports off"
  expect_eq "$(pane_format '#{cursor_flag}')" 1 "$1: the cursor shown"
}

# A tmux format (such as #{cursor_flag}) as the pane has it.
pane_format() { tmux -L "$E2E_SOCKET" display-message -p -t gs "$1"; }

expect_eq() {
  [[ "$1" == "$2" ]] || fail "$3: expected [$2], got [$1]"
}

expect_contains() {
  [[ "$1" == *"$2"* ]] || fail "$3: [$2] not in [$1]"
}

# Run rather than sourced (the test list runs every script here): check the harness
# itself, the fixed date and the pane's size, so that a failing program test is the
# program's fault.
if [[ "${BASH_SOURCE[0]}" == "$0" ]]; then
  e2e_init "$@"
  tmux -L "$E2E_SOCKET" -f /dev/null new-session -d -x 80 -y 25 -s gs \
    "LD_PRELOAD=$E2E_FAKETIME_LIB FAKETIME='@$E2E_FAKE_DATE' date '+date %Y-%m-%d'; stty size; echo done; exec sleep 3600"
  wait_for done
  expect_contains "$(pane)" "date 1996-09-06" "faketime date"
  expect_contains "$(pane)" "25 80" "pane size"
  for f in SCHED96C.DAT STATS95C.DAT GSG.IDX GSG_OPN.DAT TEAMS96C.DAT GSG.TXT; do
    [[ -s "$E2E_TMP/season/$f" ]] || fail "the built season lacks $f"
  done
  echo "e2e harness ok"
fi
