#!/usr/bin/env bash
# Sets up a Debian machine, builds, then plays the game or runs the tests.
#   bash tools/dev.sh play [game flags...]   build and start the game
#   bash tools/dev.sh test                   build and run every test
#   bash tools/dev.sh web [PORT]             build the browser version and serve it (tools/web.sh)
#   bash tools/dev.sh install [package...]   only install what is missing, and the packages named
set -euo pipefail
# The game runs from the caller's folder, so relative paths in its flags mean what the user typed.
caller=$PWD
cd "$(dirname "$0")/.."
top=$PWD

packages=(build-essential cmake ninja-build pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          nlohmann-json3-dev libstb-dev libsdl2-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
          fonts-dejavu-core fonts-comfortaa fonts-noto-core fonts-noto-cjk python3-fonttools
          libharfbuzz-dev libfreetype-dev libfribidi-dev
          libavformat-dev libavcodec-dev libswscale-dev libwebp-dev)

install_missing() {
  local missing=()
  for package in "${packages[@]}" "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {
  # Warnings are errors in our own builds; a plain cmake build only shows them.
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPOTLESS_WERROR=ON > /dev/null
  cmake --build build
}

command="${1:-play}"
shift || true
if [ "$command" = install ]; then
  install_missing "$@"
  exit 0
fi
if [ "$command" = web ]; then
  install_missing emscripten python3 webp dpkg-dev
  exec bash tools/web.sh serve "$@"
fi
install_missing
build
case "$command" in
  play) cd "$caller" && exec "$top/build/app/spotless" "$@" ;;
  test) ctest --test-dir build --output-on-failure -j "$(nproc)" ;;
  *) echo "usage: bash tools/dev.sh play|test|web|install" >&2; exit 2 ;;
esac
