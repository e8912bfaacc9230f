#!/usr/bin/env bash
# Regenerates the README's screenshots: registers a fighter on a fresh local server, then
# photographs the register panel, the main menu, the shop, the training ground, a ranked battle,
# the craft page, the equipment screen, volleys in flight, companions beside a shielded fighter,
# the reward chest, the hero page, the raid board, a player found by name and the Mine.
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
click ShopMenu
wait text RecipeOffer1Name recipe
frames 5
screenshot $out/shop.png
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
"$game" --headless --seed 7 --data-dir "$data/game" --script "$script"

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
"$game" --headless --seed 7 --data-dir "$data/game" --script "$script"

# The forge's craft page with helmet 1 opened, and the equipment screen with armour 1 chosen.
cat > "$script" <<SCRIPT
wait scene MainMenu
wait text PlayerName Rowan
frames 60
click ForgeMenu
click ForgeMenuCraft
click CraftHelmets
click Helmet1
wait text HelmetsName Basic bucket
frames 5
screenshot $out/crafting.png
click EquipMenu
click EnableArmors
click EquipArmor1
wait text ArmorToEquipName Basic clothes
frames 5
screenshot $out/equipment.png
quit
SCRIPT
"$game" --headless --seed 7 --data-dir "$data/game" --script "$script"

# Volleys in flight on the training ground: the same fighter with volleys in its slots, quick
# mana and a short cooldown, casting four of them one after another.
"$game" --data-dir "$data/game" prefs set Stats "005,010,005,010,005,010,999,250"
"$game" --data-dir "$data/game" prefs set Skills "015,004,018,003,012,001"
cat > "$script" <<SCRIPT
frames 120
key 1
frames 40
key 2
frames 32
key 3
frames 32
key 4
frames 14
screenshot $out/volley.png
quit
SCRIPT
"$game" --headless --seed 7 --data-dir "$data/game" --scene Training --script "$script"

# A companion and a shield on the training ground: the wombat and the egg fairy beside the
# fighter, the ultrashield round it.
"$game" --data-dir "$data/game" prefs set Skills "023,009,084,000,000,000"
cat > "$script" <<SCRIPT
frames 120
key 1
frames 90
key 2
frames 90
key 3
frames 60
screenshot $out/companion-shield.png
quit
SCRIPT
"$game" --headless --seed 7 --data-dir "$data/game" --scene Training --script "$script"

# The hero page: the list, locked above the fighter's level, and the chosen hero.
cat > "$script" <<SCRIPT
wait scene MainMenu
wait text PlayerName Rowan
frames 60
click FightMenu
frames 5
click HeroMenu
frames 5
screenshot $out/heroes.png
click FightMenu
frames 5
click RaidMenu
wait text timeBossFightText fight
frames 5
screenshot $out/raid-board.png
quit
SCRIPT
"$game" --headless --seed 7 --data-dir "$data/game" --script "$script"

# The daily chest of a level 25 fighter, its first reward shown.
for kv in "Level 25" "Result BountyDaily"; do "$game" --data-dir "$data/game" prefs set $kv; done
cat > "$script" <<SCRIPT
frames 10
click Chest
wait active ShowNext
frames 5
screenshot $out/reward-chest.png
quit
SCRIPT
"$game" --headless --seed 3 --data-dir "$data/game" --scene BountyDaily --script "$script"
# The Mine, opened at level 1, once its first rock has turned up.
"$game" --data-dir "$data/game" prefs set PlaceLevels "1,0,0,0"
cat > "$script" <<SCRIPT
wait active Material
frames 2
screenshot $out/mine.png
quit
SCRIPT
"$game" --headless --seed 7 --data-dir "$data/game" --scene Mine --script "$script"
