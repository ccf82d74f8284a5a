#!/usr/bin/env bash
# The test names of one test program read the same in every build: bash tests/test_names.sh PROGRAM.
# A parameterised case is named by what it is, not numbered, and its parameter prints as words, not
# as the bytes of a struct (which hold padding and pointers that differ from build to build).
set -euo pipefail
listed=$("$1" --gtest_list_tests)
bad=$(echo "$listed" | grep -E -e '-byte object' -e '^  [^ #]+/[0-9]+( |$)' || true)
[ -z "$bad" ] && exit 0
echo "Test names that are numbered or print raw bytes (give the cases a name and a PrintTo):"
echo "$bad"
exit 1
