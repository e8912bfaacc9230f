/*
 * Fills the engine with the game's art, templates, effects and scenes in a single pass. Most
 * subsystems register straight on the engine, but the main menu is assembled in steps: a local set
 * of panels starts from the standard ones, is handed to each folder that adds its own, and goes to
 * the menu's registration at the end.
 */
#include "app/game.h"

#include <utility>

#include "battle/battle_scenes.h"
#include "battle/training_scene.h"
#include "engine/core/engine.h"
#include "equipment/equipment_panels.h"
#include "gear/figure_builders.h"
#include "gear/gear_art.h"
#include "menu/account_scenes.h"
#include "menu/mainmenu/main_menu_scene.h"
#include "places/gathering_scene.h"
#include "places/places_panel.h"
#include "rewards/bounty_scenes.h"
#include "rewards/hero_selection.h"
#include "rewards/player_search.h"
#include "rewards/raid_board.h"
#include "rewards/ranking.h"
#include "shop/shop_panel.h"
#include "skills/effects/effect_templates.h"
#include "skills/shots/shot_templates.h"
#include "skills/shots/volley_templates.h"

namespace skirmish {

void RegisterGame(engine::Engine& engine) {
  gear::RegisterGearArt(engine);
  gear::RegisterFigureTemplates(engine);
  battle::RegisterTraining(engine);
  battle::RegisterBattles(engine);
  // The skill effects, family by family, into the engine's effect registry.
  shots::RegisterShots(engine);
  shots::RegisterVolleys(engine);
  effects::RegisterEffects(engine);
  menu::RegisterAccountScenes(engine);
  rewards::RegisterRewards(engine);
  // The main menu's panels: each folder that brings one sets it here.
  menu::MenuPanels panels = menu::StandardMenuPanels();
  // Equipment, rewards and places each need two calls, one on the engine and one on the panels;
  // the shop has only the panel call.
  equipment::RegisterEquipmentArt(engine);
  equipment::AddEquipmentPanels(panels);
  rewards::AddHeroSelection(panels);
  rewards::AddRanking(panels);
  rewards::AddPlayerSearch(panels);
  rewards::AddRaidBoard(panels);
  shop::AddShopPanel(panels);
  places::AddPlacesPanel(panels);
  places::RegisterPlaceScenes(engine);
  // Must stay after every panel call: the set is moved away here, so a panel added later would not
  // reach the menu.
  menu::RegisterMainMenu(engine, std::move(panels));
}

}  // namespace skirmish
