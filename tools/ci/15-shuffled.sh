#!/usr/bin/env bash
# Each test program of the first step's build run whole, in one process, its tests in a shuffled
# order: state that outlives a test shows here (ctest runs every test in a process of its own).
# SHUFFLE_SEED repeats a run; a failure prints the command that repeats it.
set -euo pipefail
seed=${SHUFFLE_SEED:-$(( (RANDOM << 15 | RANDOM) % 99999 + 1 ))}
echo "shuffle seed $seed"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_one() {
  local program=$1 seed=$2 work=$3 name
  name=$(basename "$program")
  if "$program" --gtest_shuffle --gtest_random_seed="$seed" > "$work/$name.log" 2>&1; then
    echo "$name: $(grep -E '^\[  PASSED  \]' "$work/$name.log")"
  else
    echo "$name FAILED (repeat: $program --gtest_shuffle --gtest_random_seed=$seed):"
    grep -E '^\[  FAILED  \]|Failure$' "$work/$name.log" | head -20
    return 1
  fi
}
export -f run_one

ls build/tests/tests_* | grep -v '\.cmake$' | xargs -P "$(nproc)" -I{} bash -c 'run_one "$@"' _ {} "$seed" "$work"
