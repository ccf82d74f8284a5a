#!/usr/bin/env bash
# The browser build (emscripten), then the page in headless chromium: a finger washes a wall until
# it pays, the next city arrives in the background after a failed fetch, a reload resumes the save,
# and a tab closed for two hours pays its idle coins. About 2 min to build on 2 cores and 2-3 min to
# play, after the installs.
set -euo pipefail
bash tools/dev.sh install emscripten python3 chromium webp dpkg-dev
# A node from elsewhere brings its own npm (Debian's npm package would clash with it).
command -v npm > /dev/null || bash tools/dev.sh install nodejs npm
bash tools/web.sh test
