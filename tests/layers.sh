#!/usr/bin/env bash
# One direction of the layering, checked by folder: bash tests/layers.sh RULE (from the source root).
# Each rule covers every folder below its own, so a new folder is checked with no change here.
set -euo pipefail

# Prints each include of the sources below the folders that matches the pattern and not the exception,
# as file:line:"path" (or <path>); fails when there is any.
forbid() {
  local pattern=$1 exception=$2
  shift 2
  local found
  found=$(grep -rnoE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*("[^"]*"|<[^>]*>)' "$@" |
          sed -E 's/:[[:space:]]*#[[:space:]]*include[[:space:]]*/:/' |
          awk -F: -v pattern="$pattern" -v exception="$exception" \
              '{ path = substr($3, 2, length($3) - 2) } path ~ pattern && (exception == "" || path !~ exception)' || true)
  [ -z "$found" ] && return
  echo "$found"
  return 1
}

layers='^(platform|toolkit|game|app)/'
case "${1:-}" in
  # The engine core includes nothing above it, the shared rendering data nothing but the core.
  core) forbid "$layers" '^platform/core/' platform/core ;;
  render) forbid "$layers" '^platform/(core|render)/' platform/render ;;
  # The toolkit and the game know the scene, never the renderer's data or a backend.
  toolkit) forbid '^(game|app|platform/backends|platform/render)/' '' toolkit ;;
  game) forbid '^(app|platform/backends|platform/render)/' '' game ;;
  # Inside the game, from the top: screens, meta, flow, cleaning; services stand apart.
  meta) forbid '^game/screens/' '' game/meta ;;
  flow) forbid '^game/(meta|screens)/' '' game/flow ;;
  cleaning) forbid '^game/(flow|meta)/' '' game/cleaning ;;
  # Definitions are the bottom of the game: they know the item types they price and reward, no more
  # of the record.
  definitions) forbid '^game/(cleaning|flow|meta|screens|services)/' '^game/meta/SavedData(TU|TUType|TUCategory|TUList|Inventory)\.h$' game/definitions ;;
  services) forbid '^game/(cleaning|definitions|flow|meta|screens)/' '' game/services ;;
  # Benchmarks measure the game's code against their own baselines, never against test code.
  bench) forbid '^tests/' '' bench ;;
  # Each backend includes the engine layer only, never another backend.
  backends)
    status=0
    for backend in platform/backends/*/; do
      backend=${backend%/}
      forbid "^(toolkit|game|app|platform/backends)/" "^$backend/" "$backend" || status=1
    done
    exit $status ;;
  # Only the app and the backends know a window, GPU, audio or browser API.
  window) forbid '^(SDL|GLES|EGL|GL/|KHR/|emscripten)' '' $(ls -d platform/*/ | grep -v '^platform/backends/') toolkit game ;;
  # A relative include ("../meta/X.h") would slip past the rules above.
  rooted)
    found=$(grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' platform toolkit game app |
            grep -vE '#[[:space:]]*include[[:space:]]*"(platform|toolkit|game|app)/' || true)
    [ -z "$found" ] || { echo "$found"; exit 1; } ;;
  # Services belong to a runtime, reached through a scene: no process-wide accessor of one
  # (a static Current() or Instance(), a static Install taking a service, the current scene).
  statics)
    found=$(grep -rnE --include='*.h' --include='*.cpp' \
              -e 'static[^;(=]*[[:space:]*&](Current|Instance)[[:space:]]*\([[:space:]]*\)' \
              -e 'static[[:space:]]+void[[:space:]]+Install[[:space:]]*\([^)]' \
              -e 'Scene::Current[[:space:]]*\(' platform toolkit game app || true)
    [ -z "$found" ] || { echo "$found"; exit 1; } ;;
  *) echo "usage: bash tests/layers.sh core|render|toolkit|game|meta|flow|cleaning|definitions|services|bench|backends|window|rooted|statics" >&2; exit 2 ;;
esac
