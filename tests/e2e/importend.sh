#!/usr/bin/env bash
# The program ended while Data > Import Data reads a long file: SIGTERM, SIGHUP and a
# terminal that goes away each end it through its exit sequence (CONFIG.DAT written) while
# the window shows how far the reading has come, with nothing imported and no staging
# folder left behind.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

sums() { (cd "$1" && md5sum SCHED96C.DAT STATS95C.DAT TEAMS96C.DAT); }
gone() { ! kill -0 "$1" 2>/dev/null; }

for how in TERM HUP closed; do
  dir=$(new_season "importend-$how")
  rm -f "$dir/CONFIG.DAT"
  # Week 6: Clemson at NC State, a sound game; a long column that the import passes over
  # makes the file take a while to read.
  notes=$(head -c 20000000 /dev/zero | tr '\0' n)
  {
    echo "season,week,school,home_away,points,rushing_yards,net_passing_yards,turnovers,notes"
    echo "1996,6,Clemson,away,21,150,220,2,$notes"
    echo "1996,6,NC State U,home,24,130,240,1,$notes"
  } >"$dir/IMPORT.CSV"
  unset notes
  before=$(sums "$dir")
  start_gridsage "$dir"
  wait_for "F10=Quit"
  send_keys M-d
  wait_for "Data Entry..."
  send_keys End Enter
  wait_for "Reading IMPORT.CSV: "
  pid=$(gridsage_pid)
  case $how in
    closed) tmux -L "$E2E_SOCKET" kill-server ;;
    *) kill -s "$how" "$pid" ;;
  esac
  poll "$E2E_WAIT" gone "$pid" || fail "$how: the program did not end"
  [[ $(stat -c %s "$dir/CONFIG.DAT" 2>/dev/null) == 10 ]] ||
    fail "$how: CONFIG.DAT was not written: the exit sequence did not run"
  [[ "$(sums "$dir")" == "$before" ]] || fail "$how: the season's files changed"
  ls -A "$dir" | grep -q '^\.gridsage-data-' && fail "$how: a staging folder was left behind"
done
echo "importend: ok"
