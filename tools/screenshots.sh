#!/usr/bin/env bash
# Regenerates the README's screenshots: registers a fighter on a fresh local server, then
# photographs the register panel, the main menu and the training ground.
set -euo pipefail
cd "$(dirname "$0")/.."
game=./build/default/app/skirmish
out=docs/screenshots
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
script="$data/script.txt"
cat > "$script" <<SCRIPT
wait scene Login
click StartSwapLeft
frames 2
type namePlayer2 Rowan
type password2 secret
type verifyPassword secret
click NextClass
click NextClass
frames 2
screenshot $out/register.png
click StartInsertDatabaseStart
wait scene MainMenu
wait text PlayerName Rowan
frames 120
screenshot $out/main-menu.png
click FightMenu
frames 5
click GoToTraining
wait scene Training
frames 600
key 1
frames 20
screenshot $out/training.png
quit
SCRIPT
"$game" --headless --seed 7 --data-dir "$data/game" --frames 200000 --script "$script"

# A second start logs in by itself; the ranked battle, a few seconds after "Battle!".
cat > "$script" <<SCRIPT
wait scene MainMenu
wait text PlayerName Rowan
frames 60
click FightMenu
frames 5
click GoToBattle
wait scene Battle
wait text Count Battle!
frames 660
key 1
frames 45
screenshot $out/battle.png
quit
SCRIPT
"$game" --headless --seed 7 --data-dir "$data/game" --frames 200000 --script "$script"
