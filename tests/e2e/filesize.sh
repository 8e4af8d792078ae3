#!/usr/bin/env bash
# The data tool over the file-size limit (ulimit -f): a write beyond it is a failed write
# that the tool reports, ending with status 1 and the season's files as they were, rather
# than being killed by SIGXFSZ without a word.
# $1 the gridsage binary (unused), $2 the gridsage-data binary, $3 the data sources.
source "$(dirname "$0")/lib_tool.sh"
tool_init filesize "$@"

"$DATA_TOOL" build "$SOURCES" "$tmp/season" >/dev/null
season_sum() { (cd "$tmp/season" && md5sum ./* | md5sum); }
before=$(season_sum)
awk -F, 'NR == 2 { print "season,week,home_team,away_team,spread,over_under"
                   print "1996," $1 "," $3 "," $2 ",-10.5,51.5" }' "$SOURCES/schedule.csv" \
  >"$tmp/lines.csv"

# Runs the tool with a file-size limit of one kilobyte, its output to out.txt: fails
# unless it ends with status 1 and says that something cannot be written.
limited() {
  local status=0
  (ulimit -f 1 && exec "$DATA_TOOL" "$@") >"$tmp/out.txt" 2>"$tmp/err.txt" || status=$?
  [[ $status == 1 ]] || fail "$1: status $status over the file-size limit, not 1"
  grep -q "cannot be written" "$tmp/err.txt" || fail "$1: not reported: $(cat "$tmp/err.txt")"
}

# The new files of an import are written into a staging folder first.
limited import lines "$tmp/lines.csv" "$tmp/season"
[[ "$(season_sum)" == "$before" ]] || fail "the season's files changed"
ls -A "$tmp/season" | grep -q '^\.gridsage-data-' && fail "a staging folder was left behind"
# A file the tool writes where it is told to, and its standard output sent to a file.
limited backtest "$tmp/season" --csv "$tmp/backtest.csv"
limited backtest "$tmp/season"

# Without the limit the same import goes through.
"$DATA_TOOL" import lines "$tmp/lines.csv" "$tmp/season" >"$tmp/out.txt" ||
  fail "the import without a limit: $(cat "$tmp/out.txt")"
[[ "$(season_sum)" != "$before" ]] || fail "the import without a limit changed nothing"
echo "filesize: ok"
