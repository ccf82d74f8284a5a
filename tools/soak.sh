#!/usr/bin/env bash
# Long-run checks, run by hand (minutes to hours, so not in CI):
#   bash tools/soak.sh days [N]    headless autoplay over N game days (default 7) on a scratch data
#                                  folder; prints the peak memory after a minute and at the end
#   bash tools/soak.sh kills [N]   N kills (default 200) at random moments of headless autoplay; after
#                                  each, the record must be whole JSON and the game must read it
#   bash tools/soak.sh copies [N]  two copies started at once on one data folder, N times (default
#                                  100), both killed (-9) at a random moment: one plays, the other is
#                                  refused naming it; the record parses every time and never goes back
#   bash tools/soak.sh fulldisk    (as root) the data folder on a small tmpfs filled up while the
#                                  game plays, then freed: the record comes first, the run says it
#                                  could not save, and saves again once there is room
# SPOTLESS names the executable (default build/app/spotless).
set -euo pipefail
spotless=${SPOTLESS:-build/app/spotless}
[ -x "$spotless" ] || { echo "soak: no executable at $spotless (build first, or set SPOTLESS)"; exit 2; }
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

peak_kb() { awk '/^VmHWM:/ {print $2}' "/proc/$1/status" 2>/dev/null || true; }

days() {
  local days=${1:-7} start="" last="" now
  "$spotless" --headless --autoplay --minutes $((days * 24 * 60)) --data-dir "$data" > "$data/run.log" 2>&1 &
  local pid=$! elapsed=0
  while kill -0 "$pid" 2>/dev/null; do
    sleep 5
    elapsed=$((elapsed + 5))
    now=$(peak_kb "$pid")
    [ -n "$now" ] || continue
    last=$now
    if [ -z "$start" ] && [ "$elapsed" -ge 60 ]; then start=$now; echo "soak: peak memory after a minute: $start KB"; fi
    if [ $((elapsed % 600)) -eq 0 ]; then echo "soak: peak memory after $elapsed s: $now KB"; fi
  done
  wait "$pid" || { tail -5 "$data/run.log"; echo "soak: the run failed"; exit 1; }
  tail -1 "$data/run.log"
  echo "soak: peak memory at the end: $last KB (after a minute: ${start:-n/a} KB), $elapsed s of real time"
}

kills() {
  local count=${1:-200} i
  for ((i = 1; i <= count; i++)); do
    "$spotless" --headless --autoplay --minutes 60 --data-dir "$data" > /dev/null 2>&1 &
    local pid=$!
    sleep "$(awk -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.3f", 0.02 + rand() * 1.5 }')"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    local record="$data/savedData.json"
    if [ -e "$record" ] && ! python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$record"; then
      echo "soak: kill $i left a broken record"; exit 1
    fi
    if ! "$spotless" --headless --frames 1 --data-dir "$data" > "$data/check.log" 2>&1 || ls "$data" | grep -q unreadable; then
      cat "$data/check.log"; echo "soak: kill $i left a record the game cannot read"; exit 1
    fi
  done
  echo "soak: $count kills, the record read back whole every time ($(wc -c < "$data/savedData.json") bytes at the end)"
}

copies() {
  local count=${1:-100} i last=0
  for ((i = 1; i <= count; i++)); do
    "$spotless" --headless --autoplay --minutes 600 --data-dir "$data" > "$data/a.log" 2>&1 &
    local a=$!
    "$spotless" --headless --autoplay --minutes 600 --data-dir "$data" > "$data/b.log" 2>&1 &
    local b=$!
    sleep "$(awk -v seed="$RANDOM" 'BEGIN { srand(seed); printf "%.3f", 0.5 + rand() * 1.5 }')"
    kill -9 "$a" "$b" 2>/dev/null || true
    local statusA=0 statusB=0
    wait "$a" 2>/dev/null || statusA=$?
    wait "$b" 2>/dev/null || statusB=$?
    # One copy was refused (it names the other); the one that played was killed (exit status 137).
    local refused
    refused=$(grep -l "is in use by " "$data/a.log" "$data/b.log" | wc -l)
    if [ "$refused" -ne 1 ]; then
      echo "soak: start $i: $refused copies were refused (exit statuses $statusA and $statusB)"; tail -3 "$data/a.log" "$data/b.log"; exit 1
    fi
    local record="$data/savedData.json" progress
    if ! progress=$(python3 -c '
import json, sys
record = json.load(open(sys.argv[1]))
held = dict(zip((key["type"] for key in record["inventory"]["keys"]), record["inventory"]["values"]))
print(held.get(11, 0) * 1000000 + held.get(12, 0))' "$record"); then
      echo "soak: start $i left a record that does not parse"; exit 1
    fi
    if [ "$progress" -lt "$last" ]; then
      echo "soak: start $i went back from $last to $progress (level * 1000000 + section)"; exit 1
    fi
    last=$progress
  done
  echo "soak: $count double starts with kills: one copy played each time, the record parsed every time and never went back (level $((last / 1000000)), section $((last % 1000000)) at the end)"
}

# Progress held by the record in folder $1: "level L, section S, C coins".
progress_of() {
  python3 -c '
import json, sys
record = json.load(open(sys.argv[1]))
held = dict(zip((key["type"] for key in record["inventory"]["keys"]), record["inventory"]["values"]))
print(f"level {held.get(11, 0)}, section {held.get(12, 0)}, {held.get(0, 0)} coins")' "$1/savedData.json"
}

fulldisk() {
  [ "$(id -u)" -eq 0 ] || { echo "soak: fulldisk mounts a tmpfs, which needs root"; exit 2; }
  local disk="$data/disk" game="$data/disk/game" status
  mkdir -p "$disk"
  mount -t tmpfs -o size=1m tmpfs "$disk"
  trap "umount '$disk' 2>/dev/null; rm -rf '$data'" EXIT
  fill() { head -c 2M /dev/zero > "$disk/filler" 2>/dev/null || true; }
  "$spotless" --headless --autoplay --minutes 2 --seed 9 --data-dir "$game" > /dev/null 2>&1
  local before
  before=$(progress_of "$game")
  echo "soak: a game of two minutes on a 1 MB disk: $before"

  # Full before it starts: a headless run refuses to play, a drawn one says it is not saving.
  fill
  status=0
  "$spotless" --headless --frames 5 --data-dir "$game" > /dev/null 2> "$data/full.err" || status=$?
  [ "$status" -eq 1 ] && grep -q "No space left on device" "$data/full.err" || { cat "$data/full.err"; exit 1; }
  status=0
  "$spotless" --offscreen --frames 5 --screenshot "$data/full.png" --data-dir "$game" > /dev/null 2> "$data/drawn.err" || status=$?
  [ "$status" -eq 1 ] || { cat "$data/drawn.err"; echo "soak: a drawn run on a full disk exited $status"; exit 1; }
  [ -z "${KEEP:-}" ] || cp "$data/full.png" "$KEEP"
  [ "$(progress_of "$game")" = "$before" ] || { echo "soak: the record changed on a full disk"; exit 1; }
  echo "soak: full at start: headless refused (exit 1), drawn played saying so (exit 1), the record whole at $before"
  rm -f "$disk/filler"

  # Filled while it plays: the log and the analytics stand still; freed, the record goes first.
  for freed in yes no; do
    rm -f "$game/spotless.log"
    "$spotless" --headless --autoplay --minutes 6000 --seed 9 --data-dir "$game" > "$data/play.out" 2> "$data/play.err" &
    local pid=$!
    sleep 1
    fill
    sleep 1
    local logBytes analyticsBytes
    logBytes=$(stat -c %s "$game/spotless.log")
    analyticsBytes=$(stat -c %s "$game/analytics.jsonl")
    sleep 1
    [ "$(stat -c %s "$game/spotless.log")" = "$logBytes" ] && [ "$(stat -c %s "$game/analytics.jsonl")" = "$analyticsBytes" ] ||
      { echo "soak: the log or the analytics grew on a full disk"; exit 1; }
    [ "$freed" = no ] || { rm -f "$disk/filler"; sleep 1; }
    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    rm -f "$disk/filler"
    progress_of "$game" > /dev/null || { echo "soak: the record does not parse"; exit 1; }
    if [ "$freed" = no ]; then
      [ "$status" -eq 1 ] && grep -q "progress could not be saved: .*No space left on device" "$data/play.err" ||
        { tail -3 "$data/play.err"; echo "soak: a run ended on a full disk exited $status"; exit 1; }
      echo "soak: filled while playing: the log and the analytics stood still, the run ended with exit status 1 ('$(grep -o 'progress could not be saved' "$data/play.err")'), the record whole at $(progress_of "$game")"
      continue
    fi
    [ "$status" -eq 0 ] || { tail -3 "$data/play.err"; echo "soak: the run freed of its full disk exited $status"; exit 1; }
    grep -q "is saved again: the log and the analytics write again" "$game/spotless.log" || { echo "soak: nothing said the record was saved again"; exit 1; }
    local after ended
    after=$(progress_of "$game")
    ended=$(grep -o "saved at the end of the run: player level [0-9]*, section [0-9]*, [0-9]* coins" "$game/spotless.log" | tail -1 |
            sed 's/saved at the end of the run: player //')
    [ "$after" = "$ended" ] || { echo "soak: the record holds $after, the run ended at $ended"; exit 1; }
    echo "soak: filled while playing, then freed: the log and the analytics stood still while full ($(grep -o "[0-9]* analytics lines were left out" "$game/spotless.log" | tail -1)), the record at the end $after"
  done
}

case "${1:-}" in
  days) days "${2:-7}" ;;
  kills) kills "${2:-200}" ;;
  copies) copies "${2:-100}" ;;
  fulldisk) fulldisk ;;
  *) sed -n '2,13p' "$0"; exit 2 ;;
esac
