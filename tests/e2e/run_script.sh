#!/usr/bin/env bash
# The run command's working season: made from the built sample on the first start, used
# again (with what was changed in it) on the next, started over by --fresh with the old one
# kept as a dated backup; its place is printed before the program starts; and the run
# command builds only what starting needs.
# $1 the gridsage binary, $2 the gridsage-data binary, $3 the data sources.
source "$(dirname "$0")/lib_tool.sh"
tool_init run "$@"
RUN_SEASON=$(realpath "$(dirname "$0")/../../scripts/run-season")
expect_in() {
  [[ "$1" == *"$2"* ]] || fail "$3: [$2] not in [$1]"
}

# A build folder with the sample season and, in place of the program, a stand-in that
# notes where it runs and with which arguments, and changes the season as a user would.
build=$tmp/build
mkdir -p "$build"
"$DATA_TOOL" build "$SOURCES" "$build/season" >/dev/null
cat >"$build/gridsage" <<'STANDIN'
#!/usr/bin/env bash
echo "program in $PWD with [$*]"
echo "settings of start $((1 + $(cat starts 2>/dev/null || echo 0)))" >CONFIG.DAT
echo $((1 + $(cat starts 2>/dev/null || echo 0))) >starts
STANDIN
chmod +x "$build/gridsage"
season=$tmp/run/season

first=$(bash "$RUN_SEASON" "$build" "$tmp/run" /B)
expect_in "$first" "A new season from the sample: $season" "first start"
expect_in "$first" "The season lives in $season" "first start"
expect_in "$first" "program in $season with [/B]" "first start"
[[ "${first%%program in*}" == *"lives in $season"* ]] || fail "the place is printed first"
cmp -s "$build/season/SCHED96C.DAT" "$season/SCHED96C.DAT" || fail "the sample was not copied"

second=$(bash "$RUN_SEASON" "$build" "$tmp/run")
[[ "$second" != *"A new season"* ]] || fail "the second start made a new season"
expect_in "$second" "program in $season with []" "second start"
[[ $(cat "$season/starts") == 2 ]] || fail "the second start did not find the first one's changes"
[[ -z $(find "$tmp/run" -mindepth 1 -maxdepth 1 ! -name season) ]] || fail "folders pile up"

# --fresh keeps the old season as a dated backup, asking nothing; twice in one second keeps
# both.
for _ in 1 2; do
  fresh=$(bash "$RUN_SEASON" "$build" "$tmp/run" --fresh /M </dev/null)
  expect_in "$fresh" "--fresh: replacing the season in $season" "--fresh"
  expect_in "$fresh" "program in $season with [/M]" "--fresh"
  [[ $(cat "$season/starts") == 1 ]] || fail "--fresh kept the old season"
  [[ -e "$season/GSG.IDX" ]] || fail "--fresh left no season"
done
backups=("$tmp"/run/season.backup-*)
((${#backups[@]} == 2)) || fail "--fresh twice kept ${#backups[@]} backups: ${backups[*]}"
expect_in "$fresh" "the old one (its settings, results, picks and bets) is kept in ${backups[1]}" \
  "--fresh names the backup"
[[ $(cat "${backups[0]}/starts") == 2 ]] || fail "the first backup is not the season before --fresh"
[[ $(cat "${backups[1]}/starts") == 1 ]] || fail "the second backup is not the first fresh season"

# The run command builds only what starting needs: the programs and the season. It runs
# here in a copy of its scripts, with a cmake on the PATH that notes what it is asked and
# builds the stand-in's folder.
tree=$tmp/tree
mkdir -p "$tree/scripts" "$tmp/bin"
cp "$(dirname "$RUN_SEASON")/run" "$RUN_SEASON" "$tree/scripts/"
echo 'exit 0' >"$tree/scripts/setup"
cat >"$tmp/bin/cmake" <<FAKE
#!/usr/bin/env bash
echo "cmake \$*" >>"$tmp/cmake.log"
[[ "\$1" == --build ]] && cp -r "$build" "$tree/build"
exit 0
FAKE
chmod +x "$tmp/bin/cmake"
PATH="$tmp/bin:$PATH" bash "$tree/scripts/run" >/dev/null
built=$(grep -- '--build' "$tmp/cmake.log")
for target in gridsage gridsage-data season; do
  [[ " $built " == *" $target "* ]] || fail "the run command does not build $target: $built"
done
[[ " $built " == *" --target "* ]] || fail "the run command builds every target: $built"
echo "run_script: ok"
