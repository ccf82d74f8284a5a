#!/usr/bin/env bash
# The browser build (WebAssembly + WebGL, with Debian's emscripten).
#   bash tools/web.sh build                       build into build-web/app/web
#   bash tools/web.sh serve [PORT]                build, then serve it on this machine's network
#   bash tools/web.sh test [SCREENSHOT_FOLDER]    build, then wash a wall and resume in headless chromium
#   bash tools/web.sh size                        build, then what arrives before the first frame, gzipped
#   bash tools/web.sh firstframe                  build, then when the first frame comes on a slow and a
#                                                 typical 4G link
#   bash tools/web.sh frametime [FRAMES]          the bot's game logic per frame at the same phone screen:
#                                                 the page against the native offscreen run (needs build/),
#                                                 and the percentiles of the frames on both sides
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emscripten optimiser finds its JavaScript parser (acorn) only there.
export NODE_PATH=/usr/share/nodejs
page=build-web/app/web

build() {
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
  cmake --build build-web --target spotless_web_page
}

# What must arrive before the first frame (the page, the program, the start package), gzipped as a
# server would send it, against the budget; the packages come after.
size() {
  local total=0 bytes
  for file in index.html page.js spotless.js spotless.wasm spotless.data; do
    bytes=$(gzip -9 -c "$page/$file" | wc -c)
    total=$((total + bytes))
    printf '  %-14s %6.2f MB gzipped\n' "$file" "$(awk -v b="$bytes" 'BEGIN { print b / 1e6 }')"
  done
  awk -v b="$total" 'BEGIN { printf "before the first frame: %.2f MB gzipped (budget 3 MB)\n", b / 1e6 }'
  echo "after it: $(ls "$page"/packages | wc -l) packages, $(du -sh "$page/packages" | cut -f1)"
  [ "$total" -lt 3000000 ]
}

command="${1:-serve}"
shift || true
build
case "$command" in
  build) ;;
  size) size ;;
  serve)
    port="${1:-8080}"
    echo "Open http://localhost:$port/ here, or on a phone on the same network:"
    for address in $(hostname -I 2>/dev/null); do echo "  http://$address:$port/"; done
    exec python3 -m http.server "$port" --bind 0.0.0.0 --directory "$page"
    ;;
  test)
    size
    (cd tools/webtest && npm ci --no-audit --no-fund --silent)
    exec node tools/webtest/play.mjs "$page" "$@"
    ;;
  firstframe)
    (cd tools/webtest && npm ci --no-audit --no-fund --silent)
    exec node tools/webtest/firstframe.mjs "$page"
    ;;
  frametime)
    # The same fresh game, the bot playing, on the same phone screen: offscreen on this machine
    # against the page in headless chromium (both drawing with software GL).
    frames="${1:-1200}"
    cmake --build build --target bench_phone_logic > /dev/null
    native=$(build/bench/bench_phone_logic "$frames")
    echo "$native"
    (cd tools/webtest && npm ci --no-audit --no-fund --silent)
    browser=$(node tools/webtest/frametime.mjs "$page" "$frames" | grep '^browser')
    echo "$browser"
    awk -v b="$(echo "$browser" | awk '/^browser:/ { print $2 }')" -v n="$(echo "$native" | awk '/^native:/ { print $2 }')" \
      'BEGIN { printf "browser / native game logic per frame: %.2f (goal: at most 3)\n", b / n }'
    ;;
  *) echo "usage: bash tools/web.sh build|serve [PORT]|test [SCREENSHOT_FOLDER]|size|firstframe|frametime [FRAMES]" >&2; exit 2 ;;
esac
