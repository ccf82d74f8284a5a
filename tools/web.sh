#!/usr/bin/env bash
# The browser build (WebAssembly + WebGL, with Debian's emscripten).
#   bash tools/web.sh build                       build into build-web/app/web
#   bash tools/web.sh serve [PORT]                build, then serve it on this machine's network
#   bash tools/web.sh test [SCREENSHOT_FOLDER]    build, then wash a wall and resume in headless chromium
#   bash tools/web.sh size                        build, then what arrives before the first frame, gzipped
#   bash tools/web.sh frametime [FRAMES]          the bot's game logic per frame: browser against desktop
#                                                 (the desktop's build/ must be built)
set -euo pipefail
cd "$(dirname "$0")/.."
# Debian's emscripten optimiser finds its JavaScript parser (acorn) only there.
export NODE_PATH=/usr/share/nodejs
page=build-web/app/web

build() {
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
  cmake --build build-web --target spotless_web
}

# What must arrive before the first frame (the page, the program, the start package), gzipped as a
# server would send it, against the budget; the later cities come after.
size() {
  local total=0 bytes
  for file in index.html spotless.js spotless.wasm spotless.data; do
    bytes=$(gzip -9 -c "$page/$file" | wc -c)
    total=$((total + bytes))
    printf '  %-14s %6.2f MB gzipped\n' "$file" "$(awk -v b="$bytes" 'BEGIN { print b / 1e6 }')"
  done
  awk -v b="$total" 'BEGIN { printf "before the first frame: %.2f MB gzipped (budget 12 MB)\n", b / 1e6 }'
  echo "later cities, fetched in the background: $(ls "$page"/cities | wc -l) packages, $(du -sh "$page/cities" | cut -f1)"
  [ "$total" -lt 12000000 ]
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
  frametime)
    frames="${1:-1200}"
    data=$(mktemp -d)
    trap 'rm -rf "$data"' EXIT
    # Two headless desktop runs, 60 frames and 60 + FRAMES, so that the start-up cancels out.
    run() {
      local start
      start=$(date +%s%N)
      build/app/spotless --headless --autoplay --frames "$1" --seed 1 --data-dir "$data/$1" > /dev/null 2>&1
      echo $(($(date +%s%N) - start))
    }
    short=$(run 60)
    long=$(run $((60 + frames)))
    native=$(awk -v ns=$((long - short)) -v n="$frames" 'BEGIN { printf "%.4f", ns / n / 1e6 }')
    echo "desktop: $native ms per frame over $frames frames (headless)"
    (cd tools/webtest && npm ci --no-audit --no-fund --silent)
    browser=$(node tools/webtest/frametime.mjs "$page" "$frames" | grep '^browser:')
    echo "$browser"
    awk -v b="$(echo "$browser" | awk '{ print $2 }')" -v d="$native" 'BEGIN { printf "browser / desktop: %.2f\n", b / d }'
    ;;
  *) echo "usage: bash tools/web.sh build|serve [PORT]|test [SCREENSHOT_FOLDER]|size|frametime [FRAMES]" >&2; exit 2 ;;
esac
