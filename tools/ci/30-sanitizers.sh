#!/usr/bin/env bash
# CI's Clang build (Clang 14, the browser build's compiler too, warnings as errors): every test under
# AddressSanitizer and UndefinedBehaviorSanitizer, in the build that also holds the fuzz targets for
# the next step (its coverage counters cost the tests little).
set -euo pipefail
bash tools/dev.sh install clang-14 libclang-rt-14-dev
CC=clang-14 CXX=clang++-14 cmake -S . -B build-sanitize -G Ninja -DSPOTLESS_FUZZ=ON -DSPOTLESS_WERROR=ON \
  -DSPOTLESS_BENCH=OFF > /dev/null
cmake --build build-sanitize

# Mesa unloads its GL driver with the last window, and what the driver's globals held then reads as
# leaked, from frames no module can name any more. Loaded ahead for the whole run, the driver stays:
# its memory stays reachable, and whatever it still leaks is named and matched by gl-driver.supp,
# which names the driver's files and nothing of ours.
arch=$(gcc -dumpmachine)
driver=()
for library in libEGL.so.1 libEGL_mesa.so.0 dri/swrast_dri.so; do
  [ -e "/usr/lib/$arch/$library" ] && driver+=("/usr/lib/$arch/$library")
done
LD_PRELOAD="${driver[*]}" \
LSAN_OPTIONS="suppressions=$PWD/tools/ci/gl-driver.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1" \
  ctest --test-dir build-sanitize --output-on-failure -j "$(nproc)" --timeout 900
