#!/usr/bin/env bash
# The README's test command: installs the packages, builds with GCC (warnings as errors), runs every test.
set -euo pipefail
bash tools/dev.sh test
