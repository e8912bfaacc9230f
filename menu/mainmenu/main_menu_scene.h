// The "MainMenu" scene: the hub of the menus (top bar, navigation bar, loading screen) over the
// panels of a registry, and today's panels (the character sheet with its class menu, the stand-in
// places and shop frames, forge, equipment, social, fight, skills and credits).
#pragma once

#include <string_view>

#include "menu/mainmenu/menu_panels.h"

namespace engine {
class Engine;
}

namespace skirmish::menu {

// Today's panels under the names "CharacterSheet", "Places", "Shop", "Forge", "Social", "Fight",
// "Equipment", "Skills", "Credits", in the order they are built.
MenuPanels StandardMenuPanels();

void BuildMainMenuScene(engine::Engine& engine, const MenuPanels& panels);

// The menu's currency markers: the Gold coin (as on the top bar) and the Gem.
inline constexpr std::string_view kCoinSprite = "Menu/Coin";
inline constexpr std::string_view kGemSprite = "Menu/Gem";

// Registers the "MainMenu" scene with `panels`, the "Skills/..." icons and the currency markers it
// shows.
void RegisterMainMenu(engine::Engine& engine, MenuPanels panels);

}  // namespace skirmish::menu
