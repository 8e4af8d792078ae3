#!/usr/bin/env bash
# The layers hold: every project include of a source file and every library link of a
# CMakeLists.txt is one that the tables below allow. Anything else is named with its file
# and line, and the check fails.
#   bash tests/structure-check.sh [source tree, default the project]
set -uo pipefail
root=${1:-"$(dirname "$0")/.."}
cd "$root" || exit 2

# What the sources of each folder may include: a folder (any header in it) or one header.
declare -A includes=(
  [core]="core"
  [console]="console core"
  [platform]="platform core console/Terminal.h console/Keys.h"
  [database]="database core"
  [analysis]="analysis database core"
  [reports]="reports analysis database core"
  [imports]="imports analysis database core"
  [tools]="tools console core"
  [commands]="commands tools console imports reports analysis database core"
  [app]="app commands tools console imports reports analysis database core platform"
  [datatool]="datatool imports reports analysis database core"
)

# The libraries each target may link (other than outside ones such as ncursesw).
declare -A links=(
  [gs_core]=""
  [gs_console]="gs_core"
  [gs_terminal]=""
  [gs_headless]="gs_terminal gs_core"
  [gs_term_style]=""
  [gs_curses]="gs_terminal gs_core gs_term_style"
  [gs_database]="gs_core"
  [gs_analysis]="gs_database gs_core"
  [gs_reports]="gs_analysis gs_database gs_core"
  [gs_imports]="gs_analysis gs_database gs_core"
  [gs_tools]="gs_console gs_core"
  [gs_commands]="gs_tools gs_console gs_imports gs_reports gs_analysis gs_database gs_core"
  [gs_app]="gs_commands gs_tools gs_console gs_imports gs_reports gs_analysis gs_database gs_core"
  [gridsage]="gs_app gs_curses"
  [gs_datatool_lib]="gs_imports gs_reports gs_analysis gs_database gs_core"
  [gridsage-data]="gs_datatool_lib"
)

faults=0
fault() {
  echo "$1"
  faults=$((faults + 1))
}

allows() {  # allows "<allowed list>" <folder> <header path>
  local entry
  for entry in $1; do
    [ "$entry" = "$2" ] || [ "$entry" = "$3" ] && return 0
  done
  return 1
}

folder_of() {  # the folder of the table a source file belongs to, or nothing
  case $1 in
    src/*/*) local rest=${1#src/}; echo "${rest%%/*}" ;;
    datatool/*) echo datatool ;;
  esac
}

# ---- includes
while IFS= read -r file; do
  folder=$(folder_of "$file")
  [ -n "$folder" ] || continue
  if [ -z "${includes[$folder]+set}" ]; then
    fault "$file: the folder $folder is not in the table of layers"
    continue
  fi
  while IFS=: read -r line text; do
    header=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$text")
    [[ $header == */* ]] || continue  # a header beside the file
    target=${header%%/*}
    allows "${includes[$folder]}" "$target" "$header" && continue
    fault "$file:$line: includes \"$header\"; $folder/ may include only: ${includes[$folder]}"
  done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file")
done < <(find src datatool -type f \( -name '*.cpp' -o -name '*.h' \) | sort)

# ---- library links
# Prints "line<TAB>command<TAB>arguments" for each gs_library / target_link_libraries call,
# a call spread over several lines joined into one.
calls() {
  awk '
    !open && /^[[:space:]]*(gs_library|target_link_libraries)[[:space:]]*\(/ {
      open = 1; start = NR; text = ""
    }
    open { text = text " " $0 }
    open && /\)/ {
      open = 0
      sub(/^[[:space:]]*/, "", text)
      name = text; sub(/[[:space:]]*\(.*/, "", name)
      args = text; sub(/^[^(]*\(/, "", args); sub(/\).*/, "", args)
      printf "%d\t%s\t%s\n", start, name, args
    }
  ' "$1"
}

while IFS= read -r cmake; do
  while IFS=$'\t' read -r line command args; do
    read -r -a words <<<"$args"
    target=${words[0]}
    if [ -z "${links[$target]+set}" ]; then
      fault "$cmake:$line: $target is not in the table of libraries"
      continue
    fi
    for dep in "${words[@]:1}"; do
      case $dep in PUBLIC | PRIVATE | INTERFACE) continue ;; esac
      [[ $dep == gs_* || -n "${links[$dep]+set}" ]] || continue  # an outside library
      allows "${links[$target]}" "$dep" "" && continue
      fault "$cmake:$line: $target links $dep; it may link only: ${links[$target]:-nothing}"
    done
  done < <(calls "$cmake")
done < <(find src datatool -name CMakeLists.txt | sort)

if [ "$faults" -gt 0 ]; then
  echo "$faults include(s) or link(s) break the layers"
  exit 1
fi
echo "the includes and links keep to the layers"
