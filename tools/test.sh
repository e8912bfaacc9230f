#!/usr/bin/env bash
# Sets up the machine, builds everything and runs every test.
#   tools/test.sh           release build (with debug info) and its tests
#   tools/test.sh asan      the same under AddressSanitizer and UndefinedBehaviorSanitizer
#   tools/test.sh fuzz      builds the fuzz targets with clang and runs each for a short while
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
jobs="${JOBS:-$(nproc)}"

bash tools/setup.sh
cmake --preset "$preset"
if [ "$preset" = fuzz ]; then
  cmake --build --preset fuzz -j "$jobs" --target fuzzers
  exec bash tools/run-fuzzers.sh build/fuzz
fi
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
