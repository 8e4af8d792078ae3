#!/usr/bin/env bash
# Every data tool command that README.md and data/README.md show, run as written from the
# top of a built project (build/season there, as the build leaves it), must succeed.
# Commands with placeholders in capitals (DIR, SOURCES FOLDER) are forms, not commands.
# $1 the gridsage binary, $2 the gridsage-data binary, $3 the data sources.
source "$(dirname "$0")/lib_tool.sh"
tool_init readme "$@"
root=$(realpath "$(dirname "$0")/../..")

# A project top as the build leaves it: the data tool and the built season in build/, a
# copy of the sources in data/ (a command may write there).
mkdir -p "$tmp/build"
ln -s "$DATA_TOOL" "$tmp/build/gridsage-data"
cp -r "$SOURCES" "$tmp/data"
"$DATA_TOOL" build "$SOURCES" "$tmp/build/season" >/dev/null
export PATH="$tmp/build:$PATH"

commands=()
for doc in README.md data/README.md; do
  while IFS= read -r line; do
    commands+=("$line")
  done < <(
    {
      grep -o '`[^`]*gridsage-data [^`]*`' "$root/$doc" | tr -d '`'
      grep -E '^    (build/)?gridsage-data ' "$root/$doc" | sed 's/^    //'
    } | grep -Ev '[A-Z]{3,}|\[' | grep -E '^(build/)?gridsage-data [a-z]+ ' || true
  )
done
((${#commands[@]} >= 3)) || fail "found only ${#commands[@]} commands in the READMEs"

for command in "${commands[@]}"; do
  read -r -a words <<<"$command"
  if ! out=$(cd "$tmp" && "${words[@]}" 2>&1 >/dev/null); then
    fail "\`$command\` fails: $out"
  fi
done
echo "ran ${#commands[@]} commands: ${commands[*]}"
