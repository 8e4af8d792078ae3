#!/usr/bin/env bash
# The installed programs: cmake --install puts gridsage, gridsage-data, their manual pages
# and the sample season's sources under the prefix; the installed gridsage, started in a
# folder without a season, says how to build one and fails; the commands it gives build
# a season that the installed gridsage starts on.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
prefix="$E2E_TMP/prefix"
cmake --install "$(dirname "$GRIDSAGE")" --prefix "$prefix" >"$E2E_TMP/install.log" 2>&1 || {
  cat "$E2E_TMP/install.log" >&2
  fail "cmake --install failed"
}
for f in bin/gridsage bin/gridsage-data share/man/man1/gridsage.1 share/man/man1/gridsage-data.1; do
  [[ -s "$prefix/$f" ]] || fail "not installed: $f"
done
for f in "$DATA_SOURCES"/*.csv "$DATA_SOURCES"/help.txt "$DATA_SOURCES"/opening.txt; do
  cmp -s "$f" "$prefix/share/gridsage/sample/$(basename "$f")" ||
    fail "the sample source $(basename "$f") is not installed as it is"
done
# The manual pages format without a warning and name what they must.
for page in gridsage gridsage-data; do
  warnings=$(groff -man -Tutf8 -ww -z "$prefix/share/man/man1/$page.1" 2>&1)
  [[ -z "$warnings" ]] || fail "$page.1: $warnings"
done
page_text() { groff -man -Tutf8 -P-cbu "$prefix/share/man/man1/$1.1" 2>/dev/null; }
text=$(page_text gridsage)
for section in KEYS MENUS FILES ENVIRONMENT "EXIT STATUS"; do
  expect_contains "$text" "$section" "gridsage(1)"
done
text=$(page_text gridsage-data)
for command in build check dump sample "import results" "import lines" backtest export; do
  expect_contains "$text" "$command" "gridsage-data(1)"
done

# A folder without a season.
mkdir "$E2E_TMP/empty"
status=0
out=$(cd "$E2E_TMP/empty" && "$prefix/bin/gridsage" </dev/null 2>&1) || status=$?
((status != 0)) || fail "the installed gridsage started without a season"
expect_contains "$out" "$prefix/bin/gridsage-data build \\"$'\n'"        $prefix/share/gridsage/sample" \
  "the way to build a season"
[[ -z "$(ls -A "$E2E_TMP/empty")" ]] || fail "the folder without a season was written to"

# The commands it gives (with another folder for the season) work.
"$prefix/bin/gridsage-data" build "$prefix/share/gridsage/sample" "$E2E_TMP/built" \
  >"$E2E_TMP/build.log" 2>&1 || fail "the installed sources do not build: $(cat "$E2E_TMP/build.log")"
GRIDSAGE="$prefix/bin/gridsage"
start_gridsage "$E2E_TMP/built"
wait_for "F10=Quit"
send_keys F10
wait_for "Exit Program? (Y/N)"
send_keys y
expect_eq "$(wait_exit)" 0 "the installed gridsage's exit status"
echo "install ok"
