#!/usr/bin/env bash
# A minute of the soak stream (gridsage-soak --tmux: random keys with F1, F10 and Ctrl+C
# and their answers, Alt and the titles' letters, numbers typed into fields, clicks,
# double clicks, drags and presses released elsewhere) through the real program in a
# terminal, on a copy of the sample season. Whenever the stream ends the program through
# the exit question, it must have ended well (status 0, the terminal restored, CONFIG.DAT
# written) and is started again. At the end Esc and F10 must still reach the exit
# question, and the season must have kept its files' lengths and check clean.
#   E2E_SOAK_SECONDS (default 60) and E2E_SOAK_SEED (default 1) change the run.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
soak="$(dirname "$GRIDSAGE")/gridsage-soak"
[[ -x "$soak" ]] || fail "gridsage-soak is not built beside gridsage"
seconds=${E2E_SOAK_SECONDS:-60}
seed=${E2E_SOAK_SEED:-1}

# DOS Access hands the terminal to $SHELL: here a shell that returns at once, so that the
# random keys never reach a real one.
real=$GRIDSAGE
GRIDSAGE="$E2E_TMP/gridsage"
printf '#!/bin/sh\nSHELL=/bin/true exec %q "$@"\n' "$real" >"$GRIDSAGE"
chmod +x "$GRIDSAGE"

dir=$(new_season soak)
fixed=(SCHED96C.DAT STATS95C.DAT TEAMS96C.DAT GSG.TXT GSG.IDX GSG_OPN.DAT)
lengths() { (cd "$dir" && stat -c '%n %s' "${fixed[@]}"); }
lengths_before=$(lengths)

# The season after the program ended: the lengths kept, CONFIG.DAT the five settings, the
# picks and bets whole records.
expect_season_sound() {
  expect_eq "$(lengths)" "$lengths_before" "$1: the lengths of the data files"
  expect_eq "$(stat -c %s "$dir/CONFIG.DAT")" 10 "$1: the length of CONFIG.DAT"
  local f size
  for f in PICKS96C.DAT:20 BETS96C.DAT:22; do
    [[ -f "$dir/${f%:*}" ]] || continue
    size=$(stat -c %s "$dir/${f%:*}")
    ((size % ${f#*:} == 0)) || fail "$1: ${f%:*} is $size bytes long"
  done
}

# The program ended: it must have ended well.
expect_ended_well() {
  expect_eq "$(wait_exit)" 0 "$1: the exit status"
  expect_restored "$1"
  expect_season_sound "$1"
}

# Bytes of input that the program has not read yet (0 when it is not running).
input_pending() {
  python3 - "$(gridsage_pid)" <<'PY'
import fcntl, os, struct, sys, termios
try:
    fd = os.open(f"/proc/{sys.argv[1]}/fd/0", os.O_RDONLY | os.O_NONBLOCK | os.O_NOCTTY)
    print(struct.unpack("i", fcntl.ioctl(fd, termios.FIONREAD, b"\0\0\0\0"))[0])
except OSError:
    print(0)
PY
}
input_read() { (($(input_pending) <= 32)); }
# What the program was doing, for a failure: whether it runs, its scheduler state, where it
# waits in the kernel, its CPU time in ticks and the input it has not read.
program_state() {
  local pid stat
  pid=$(gridsage_pid 2>/dev/null) || true
  stat=$(cat "/proc/$pid/stat" 2>/dev/null) || { echo "the program is not running"; return; }
  read -r -a fields <<<"${stat##*) }"
  echo "the program (pid $pid): state ${fields[0]}, waiting in $(cat "/proc/$pid/wchan" 2>/dev/null)," \
    "CPU ${fields[11]}+${fields[12]} ticks, $(input_pending) bytes of input unread"
}
# The stream keeps pace with the program: a program that stops reading its input within
# E2E_WAIT seconds has hung.
keep_pace() {
  [[ -f "$E2E_TMP/status" ]] || poll "$E2E_WAIT" input_read ||
    fail "the program stopped reading its input; $(program_state)"
}

"$soak" --tmux --events 1000000 "$seed" >"$E2E_TMP/stream"
start_gridsage "$dir"
wait_for "F10=Quit"
starts=1 events=0
end=$((SECONDS + seconds))
# A mouse report as hex bytes: Esc [ M, the button code plus 32, the column and the row.
# A press (code 0 or 2) holds its button until a release (code 3); a drag (32 and up)
# keeps it held.
held=0 at=""
send_mouse() {
  send_keys -l -- "$(printf "$(sed 's/../\\x&/g' <<<"$1")")"
  case ${1:6:2} in
    20 | 22) held=1 ;;
    23) held=0 ;;
  esac
  at=${1:8:4}
}
# Keys go to tmux a few at a time; a mouse report or a pause sends those waiting first.
keys=()
flush_keys() {
  ((${#keys[@]} == 0)) || send_keys -- "${keys[@]}"
  keys=()
}
while ((SECONDS < end)) && read -r kind arg; do
  if [[ -f "$E2E_TMP/status" ]]; then
    keys=()
    expect_ended_well "exit $starts (after $events events)"
    start_gridsage "$dir"
    wait_for "F10=Quit"
    starts=$((starts + 1))
    held=0
  fi
  case $kind in
    key)
      keys+=("$arg")
      ((${#keys[@]} < 6)) || flush_keys
      ;;
    mouse)
      flush_keys
      send_mouse "$arg"
      ;;
    pause)
      flush_keys
      sleep "0.0$arg"
      ;;
  esac
  events=$((events + 1))
  ((events % 30)) || keep_pace
done <"$E2E_TMP/stream"
flush_keys
# The stream ends where the time runs out, perhaps between a press and its release: the
# button is let go where it is, as a hand would, for the menu bar waits for the right
# button to go up before it takes another key.
((held == 0)) || send_mouse "1b5b4d23$at"
keep_pace

# Back to the main menu and out through the exit question.
for _ in 1 2 3 4 5 6; do
  [[ -f "$E2E_TMP/status" ]] && break
  send_keys Escape
  sleep 0.2
done
if [[ -f "$E2E_TMP/status" ]]; then
  expect_ended_well "the last exit"
else
  # F10 alone, after the Escapes have been read; asked again should a loaded machine let
  # the program take it together with an earlier key.
  asked=0
  for _ in 1 2 3; do
    sleep 1
    send_keys F10
    if poll 20 pane_shows "Exit Program? (Y/N)"; then
      asked=1
      break
    fi
  done
  ((asked)) || fail "the pane never showed: Exit Program? (Y/N); $(program_state)"
  send_keys y
  expect_ended_well "the end"
fi
"$GRIDSAGE_DATA" check "$dir" >"$E2E_TMP/check" 2>&1 || {
  cat "$E2E_TMP/check" >&2
  fail "the season does not check clean after the run"
}
echo "soak ok: $events events, $starts starts"
