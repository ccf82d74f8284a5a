#!/usr/bin/env bash
# The browser build (emscripten), then the page in headless chromium: a finger washes a wall, a
# reload resumes the save. About 2 min to build on 2 cores and 1-2 min to play, after the installs.
set -euo pipefail
bash tools/dev.sh install emscripten python3 chromium
# A node from elsewhere brings its own npm (Debian's npm package would clash with it).
command -v npm > /dev/null || bash tools/dev.sh install nodejs npm
bash tools/web.sh test
