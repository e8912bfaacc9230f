#!/usr/bin/env bash
# Runs every fuzz target in a build folder for a short, bounded time each.
#   tools/run-fuzzers.sh build/fuzz [seconds]
set -euo pipefail
build="${1:-build/fuzz}"
seconds="${2:-${FUZZ_SECONDS:-20}}"
found=0
for target in "$build"/fuzz/*_fuzz; do
  [ -x "$target" ] || continue
  found=1
  name="$(basename "$target")"
  corpus="$build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  echo "fuzzing $name for ${seconds}s"
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "$corpus" 2>&1 | tail -n 3
done
[ "$found" = 1 ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 1; }
