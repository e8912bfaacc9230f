// The "MainMenu" scene: the hub of the menus (top bar, navigation bar, loading screen) over the
// panels of a registry, and today's panels (the character sheet with its class menu, the stand-in
// places and shop frames, forge, equipment, social, fight, skills and credits).
#pragma once

#include "menu/mainmenu/menu_panels.h"

namespace engine {
class Engine;
}

namespace skirmish::profile {

// Today's panels under the names "CharacterSheet", "Places", "Shop", "Forge", "Social", "Fight",
// "Equipment", "Skills", "Credits", in the order they are built.
MenuPanels StandardMenuPanels();

void BuildMainMenuScene(engine::Engine& engine, const MenuPanels& panels);

// Registers the "MainMenu" scene with `panels` and the "Skills/..." icons it shows.
void RegisterMainMenu(engine::Engine& engine, MenuPanels panels);

}  // namespace skirmish::profile
