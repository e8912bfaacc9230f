#!/usr/bin/env bash
# Sets up the machine, builds the game and plays it (on the built-in local server unless
# --server URL is given). Extra arguments go to the game. Without a display it plays a script
# headless (--script FILE), or says how to.
set -euo pipefail
cd "$(dirname "$0")/.."
extra=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  scripted=no
  for arg in "$@"; do
    case "$arg" in --script | --script=* | --headless) scripted=yes ;; esac
  done
  if [ "$scripted" = no ]; then
    cat >&2 <<'TEXT'
No display found (DISPLAY and WAYLAND_DISPLAY are both unset), so there is no window to play in.
  To play in a window: run tools/play.sh in a desktop session (or over ssh -X).
  To play headless: hand the game a script of commands, for example
      tools/play.sh --data-dir "$(mktemp -d)" --script docs/examples/first-visit.script
    which signs up, opens the training ground and writes pictures of what it saw.
  docs/SCRIPTING.md lists the commands and the names of the main buttons.
TEXT
    exit 2
  fi
  extra=(--headless)
fi
bash tools/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "${JOBS:-$(nproc)}" --target skirmish
exec ./build/default/app/skirmish "${extra[@]}" "$@"
