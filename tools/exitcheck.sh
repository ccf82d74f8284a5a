#!/usr/bin/env bash
# Black-box checks of every way out of the game, run by hand (about three minutes):
#   bash tools/exitcheck.sh
# Each way ends a run of the bot on a record three game minutes in, whose idle earnings of two
# hours wait: the window closed as a window manager closes it, the window minimised (the record on
# disk is read while it is, then the process is sent SIGTERM), and SIGTERM, SIGINT and SIGHUP sent to
# a windowed, an offscreen and a headless run. After each, the exit status must be 0 and the record
# must hold the level, section and coins of the run's last moment, as its log names them.
# Installs xvfb, xdotool and twm when missing. SPOTLESS names the executable.
set -euo pipefail
spotless=$(realpath "${SPOTLESS:-build/app/spotless}")
[ -x "$spotless" ] || { echo "exitcheck: no executable at $spotless (build first, or set SPOTLESS)"; exit 2; }
command -v Xvfb > /dev/null && command -v xdotool > /dev/null && command -v twm > /dev/null ||
  bash "$(dirname "$0")/dev.sh" install xvfb xdotool twm
work=$(mktemp -d)
display=":$((200 + RANDOM % 500))"
Xvfb "$display" -screen 0 1280x1024x24 > "$work/xvfb.log" 2>&1 &
xvfb=$!
trap 'kill $xvfb $wm 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
DISPLAY=$display twm > "$work/twm.log" 2>&1 &
wm=$!
sleep 1
export DISPLAY=$display

# Asks a window to close as a window manager does: a WM_DELETE_WINDOW message (SDL_QUIT in SDL).
close_window() {
  python3 - "$1" <<'PY'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
display = x.XOpenDisplay(None)
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 24)]
event = ClientMessage()
event.type = 33  # ClientMessage
event.window = int(sys.argv[1])
event.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.format = 32
event.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XSendEvent(display, event.window, 0, 0, ctypes.byref(event))
x.XFlush.argtypes = [ctypes.c_void_p]
x.XFlush(display)
PY
}

# A record (file $1) against the last words of the run on folder $2: "level L, section S, C coins".
check_record() {
  python3 - "$1" "$2/spotless.log" <<'PY'
import json, re, sys
record = json.load(open(sys.argv[1]))
held = dict(zip((key["type"] for key in record["inventory"]["keys"]), record["inventory"]["values"]))
last = re.findall(r"saved at the end of the run: player level (\d+), section (\d+), (\d+) coins", open(sys.argv[2]).read())
if not last:
    sys.exit("the run did not say what it saved")
level, section, coins = map(int, last[-1])
saved = (held.get(11, 0), held.get(12, 0), held.get(0, 0))
if saved != (level, section, coins):
    sys.exit(f"the record holds level {saved[0]}, section {saved[1]}, {saved[2]} coins; the run ended at level {level}, section {section}, {coins} coins")
print(f"level {level}, section {section}, {coins} coins")
PY
}

# The record every run starts from.
template="$work/template"
"$spotless" --headless --autoplay --minutes 3 --seed 7 --data-dir "$template" > "$work/template.out" 2>&1
python3 - "$template/savedData.json" <<'PY'
import json, sys
record = json.load(open(sys.argv[1]))
record["lastIdleGetTime"] -= 2 * 3600 * 10**7
json.dump(record, open(sys.argv[1], "w"), separators=(",", ":"))
PY
rm -f "$template/spotless.log"

failures=0
# way: close | minimise | SIGTERM | SIGINT | SIGHUP; backend: --window | --offscreen | --headless
check() {
  local way=$1 backend=$2 data="$work/data-$1-${2#--}"
  cp -r "$template" "$data"
  local flags=(--autoplay --minutes 600 --seed 7 --data-dir "$data")
  "$spotless" "$backend" "${flags[@]}" > "$data.out" 2>&1 &
  local pid=$!
  # Long enough to take the idle earnings and wash; the headless bot is far ahead by then.
  sleep $((8 + RANDOM % 5))
  case $way in
    close | minimise)
      local window
      window=$(xdotool search --sync --pid "$pid" --name "Spotless City" | head -1)
      if [ "$way" = close ]; then
        close_window "$window"
      else
        xdotool windowminimize --sync "$window"
        sleep 1
        cp "$data/savedData.json" "$data.minimised.json"
        kill -TERM "$pid"
      fi ;;
    *) kill "-$way" "$pid" ;;
  esac
  local status=0
  wait "$pid" || status=$?
  local result
  if [ "$status" -ne 0 ]; then
    result="exit status $status: $(tail -2 "$data.out" | tr '\n' ' ')"
  elif ! result=$(check_record "$data/savedData.json" "$data" 2>&1); then
    status=1
  elif [ "$way" = minimise ] && ! grep -q "The window is minimised" "$data/spotless.log"; then
    result="the game did not see the window minimised"
    status=1
  elif [ "$way" = minimise ] && ! result="while minimised: $(check_record "$data.minimised.json" "$data" 2>&1)"; then
    status=1
  fi
  printf 'exitcheck: %-9s %-12s %s %s\n' "$way" "$backend" "$([ "$status" -eq 0 ] && echo ok || echo FAILED)" "$result"
  [ "$status" -eq 0 ] || failures=$((failures + 1))
}

check close --window
check minimise --window
for signal in SIGTERM SIGINT SIGHUP; do
  for backend in --window --offscreen --headless; do check "$signal" "$backend"; done
done
[ "$failures" -eq 0 ] || { echo "exitcheck: $failures ways out lost the record"; exit 1; }
echo "exitcheck: every way out saved the record"
