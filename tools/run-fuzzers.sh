#!/usr/bin/env bash
# Runs every fuzz target in a build folder for a short, bounded time each, starting from its seed
# inputs (fuzz/seeds/<target>/), and reports how many inputs each one ran. Fails when a target
# has no seeds, finds a crash or ran nothing.
#   tools/run-fuzzers.sh build/fuzz [seconds]
set -euo pipefail
build="${1:-build/fuzz}"
seconds="${2:-${FUZZ_SECONDS:-15}}"
seeds_root="$(cd "$(dirname "$0")/.." && pwd)/fuzz/seeds"
found=0
failed=0
for target in "$build"/fuzz/*_fuzz; do
  [ -x "$target" ] || continue
  found=1
  name="$(basename "$target")"
  corpus="$build/fuzz/corpus/$name"
  log="$build/fuzz/$name.log"
  seeds="$seeds_root/$name"
  mkdir -p "$corpus"
  if [ ! -d "$seeds" ] || [ -z "$(ls -A "$seeds")" ]; then
    echo "$name FAILED: no seed inputs in $seeds" >&2
    failed=1
    continue
  fi
  echo "fuzzing $name for ${seconds}s"
  status=0
  # New inputs go to the first folder, the build's corpus; the seeds are only read.
  "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -print_final_stats=1 "$corpus" \
    "$seeds" >"$log" 2>&1 || status=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)"
  rate="$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)"
  inputs="$(find "$corpus" -type f | wc -l)"
  echo "$name: ${runs:-0} executions (${rate:-0}/s), $inputs inputs in the corpus"
  if [ "$status" -ne 0 ] || [ "${runs:-0}" -eq 0 ]; then
    echo "$name FAILED (exit $status); the end of its log, $log:" >&2
    tail -n 30 "$log" >&2
    failed=1
  fi
done
[ "$found" = 1 ] || { echo "no fuzz targets in $build/fuzz" >&2; exit 1; }
exit "$failed"
