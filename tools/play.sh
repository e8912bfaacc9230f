#!/usr/bin/env bash
# Sets up the machine, builds the game and plays it (on the built-in local server unless
# --server URL is given). Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "${JOBS:-$(nproc)}" --target skirmish
extra=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "no display found: running headless for 600 frames" >&2
  extra=(--headless --frames 600)
fi
exec ./build/default/app/skirmish "${extra[@]}" "$@"
