// Test helper: the main menu test world with one of this folder's panels plugged in.
//
//   PanelWorld world(AddRanking);
//   world.EnterMenu();
#pragma once

#include <utility>

#include "menu/mainmenu/menu_panels.h"
#include "menu/testing/main_menu_world.h"

namespace skirmish::rewards::testing {

class PanelWorld : public menu::testing::MainMenuWorld {
 public:
  explicit PanelWorld(void (*addPanel)(menu::MenuPanels&)) {
    menu::MenuPanels panels = menu::StandardMenuPanels();
    addPanel(panels);
    menu::RegisterMainMenu(engine, std::move(panels));
  }
};

}  // namespace skirmish::rewards::testing
