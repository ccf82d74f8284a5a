#!/usr/bin/env bash
# Clang 14, the browser build's compiler too: an optimised build, warnings as errors, every test.
set -euo pipefail
bash tools/dev.sh install clang-14
CC=clang-14 CXX=clang++-14 cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=Release -DSPOTLESS_WERROR=ON \
  -DSPOTLESS_BENCH=OFF > /dev/null
cmake --build build-clang
ctest --test-dir build-clang --output-on-failure -j "$(nproc)"
