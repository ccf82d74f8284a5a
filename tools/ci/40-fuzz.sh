#!/usr/bin/env bash
# Each fuzz target of the sanitizer step's build, for 30 s from its committed seeds, as many at once
# as there are cores. FUZZ_SECONDS sets another time (10 minutes for a release check).
set -euo pipefail
seconds=${FUZZ_SECONDS:-30}
# The readers take files: a memory-backed scratch folder keeps the writes of each input cheap.
[ -w /dev/shm ] && export TMPDIR=/dev/shm
work=$(mktemp -d "${TMPDIR:-/tmp}/spotless-fuzz-run.XXXXXX")
trap 'rm -rf "$work"' EXIT

fuzz_one() {
  local name=$1 seconds=$2 work=$3
  mkdir -p "$work/$name"
  if ./build-sanitize/fuzz/fuzz_"$name" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
       -artifact_prefix="$work/$name-" "$work/$name" "fuzz/corpus/$name" > "$work/$name.log" 2>&1; then
    echo "fuzz_$name: $(grep -E '^#[0-9]+[[:space:]]+DONE' "$work/$name.log" | tail -1)"
  else
    echo "fuzz_$name FAILED:"
    tail -40 "$work/$name.log"
    return 1
  fi
}
export -f fuzz_one

names=$(for source in fuzz/*.cpp; do basename "$source" .cpp; done)
printf '%s\n' $names | xargs -P "$(nproc)" -I{} bash -c 'fuzz_one "$@"' _ {} "$seconds" "$work"
