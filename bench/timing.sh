# Sourced by the data tool's benchmarks: the timing of a command as the fastest of five runs.

# Seconds of the fastest of five runs of a command; before each run, $1 (a function or
# command, ":" for none) sets up, outside the time.
best_of_five() {
  local prepare=$1 best="" t start end
  shift
  for _ in 1 2 3 4 5; do
    "$prepare"
    start=$(date +%s.%N)
    "$@" >/dev/null
    end=$(date +%s.%N)
    t=$(echo "$end - $start" | bc)
    if [[ -z "$best" ]] || (($(echo "$t < $best" | bc))); then best=$t; fi
  done
  echo "$best"
}
